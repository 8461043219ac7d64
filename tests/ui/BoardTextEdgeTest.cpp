// Board texts at the edges of the form, each given every way the window
// takes a board (pasted, dropped as a file, given as the file at start-up)
// and to the solver on standard input: the last number with no line end
// after it, or a comment after it with none, or a comment glued to it; line
// ends of a lone carriage return; tabs between the numbers; a byte-order
// mark first; and what is not a board at the very end of the text. A board is
// shown (the counting board of BoardTexts.h, its result list empty) or the
// reader's message is, and the board stays as it was; the solver searches
// the same board or gives the same message.
#include "BoardTexts.h"
#include "ChildProcess.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <string>
#include <vector>

namespace {

// The counting board without its last line end.
std::string Unended() { return CountingBoard.substr(0, CountingBoard.size() - 1); }

std::string Replaced(std::string Text, char From, const std::string& To)
{
    std::string out;
    for (const char c : Text)
        out += c == From ? To : std::string(1, c);
    return out;
}

struct TEdgeCase {
    const char* Name;
    std::string Text;
    std::string Message; // empty: the counting board is shown
};

void PrintTo(const TEdgeCase& Case, std::ostream* Out) { *Out << Case.Name; }

const std::vector<TEdgeCase>& EdgeCases()
{
    static const std::vector<TEdgeCase> cases = {
        {"NoLineEndAfterTheLastNumber", Unended(), ""},
        {"ACommentAndNoLineEndAfterTheLastNumber", Unended() + " # the last row", ""},
        {"ACommentGluedToTheLastNumber", Unended() + "# the last row", ""},
        {"ACarriageReturnAloneAtTheEnd", Unended() + "\r", ""},
        {"CarriageReturnsAloneEndTheLines", Replaced(CountingBoard, '\n', "\r"), ""},
        {"TabsBetweenTheNumbers", Replaced(CountingBoard, ' ', "\t"), ""},
        {"AByteOrderMarkFirst", "\xef\xbb\xbf" + CountingBoard, ""},
        {"AWordAfterACommentOnTheLastLine", Unended() + " # the end\nx", "line 9: 'x' after the 64th number"},
        {"AWordGluedToTheLastNumber", Unended() + "x", "line 8: '12x' is not a valid integer value"},
        {"SixtyThreeNumbersAndACommentWithoutALineEnd",
         CountingBoard.substr(0, CountingBoard.size() - 4) + " # the end", "63 numbers, a board needs 64"},
        {"ACarriageReturnLineCountedOnce", Replaced(Unended(), '\n', "\r\n") + "\r\n\rx",
         "line 10: 'x' after the 64th number"},
    };
    return cases;
}

class BoardTextEdgeTest : public WindowTest, public testing::WithParamInterface<TEdgeCase> {
protected:
    std::string Board(TForm1& Window)
    {
        auto* grid = Window.findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
        std::string text;
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col) {
                const std::string value = grid->CellText(col, row);
                text += (value.size() < 2 ? " " : "") + value + (col == BoardSize - 1 ? "\n" : " ");
            }
        return text;
    }

    QString WriteFile(const std::string& Text)
    {
        const QString path = Files.filePath(QString::fromLatin1(GetParam().Name) + QStringLiteral(".txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text.data(), static_cast<qint64>(Text.size()));
        return path;
    }

    // What the user sees after the text was offered; the board before was
    // the built-in one.
    void ExpectOutcome(TForm1& Window, const std::string& Message)
    {
        if (GetParam().Message.empty()) {
            EXPECT_TRUE(Errors.empty()) << Errors.front();
            EXPECT_EQ(Board(Window), CountingBoard);
        } else {
            EXPECT_EQ(Errors, std::vector<std::string>{Message});
            EXPECT_EQ(Board(Window), BuiltInBoardText);
        }
        EXPECT_EQ(Window.findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(), 0);
    }

    QTemporaryDir Files;
};

} // namespace

TEST_P(BoardTextEdgeTest, PastedTheTextShowsTheBoardOrTheReadersMessage)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(GetParam().Text));
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    HandlePendingEvents();
    ExpectOutcome(Form, GetParam().Message);
}

TEST_P(BoardTextEdgeTest, DroppedAsAFileTheTextShowsTheBoardOrTheReadersMessage)
{
    const QString path = WriteFile(GetParam().Text);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = Grid()->rect().center();
    QDragEnterEvent enter(Grid()->mapTo(&Form, at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Form, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(Grid()->mapTo(&Form, at)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Form, &drop);
    // The window opens the file once the drop has returned.
    HandlePendingEvents();
    HandlePendingEvents();
    ExpectOutcome(Form, path.toStdString() + ": " + GetParam().Message);
}

TEST_P(BoardTextEdgeTest, GivenAtStartUpTheTextShowsTheBoardOrTheReadersMessage)
{
    const QString path = WriteFile(GetParam().Text);
    testing::internal::CaptureStderr();
    {
        TForm1 window;
        window.SetStartBoardFile(QFile::encodeName(path));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        HandlePendingEvents();
        ExpectOutcome(window, path.toStdString() + ": " + GetParam().Message);
    }
    static_cast<void>(testing::internal::GetCapturedStderr());
}

TEST_P(BoardTextEdgeTest, TheSolverReadsTheTextAsTheSameBoardOrGivesTheSameMessage)
{
    TProcessOptions text;
    text.StdinData = GetParam().Text;
    // On one thread: the reading is the point here, not the search.
    const TProcessResult solved = RunProcess(DRAVOSH_SOLVER, {"--final", "--jobs", "1", "-"}, text);
    if (GetParam().Message.empty()) {
        TProcessOptions board;
        board.StdinData = CountingBoard;
        const TProcessResult counting = RunProcess(DRAVOSH_SOLVER, {"--final", "--jobs", "1", "-"}, board);
        ASSERT_EQ(counting.Status, 0) << counting.Err;
        EXPECT_EQ(solved.Status, 0) << solved.Err;
        EXPECT_EQ(solved.Out, counting.Out);
    } else {
        EXPECT_EQ(solved.Status, 2);
        EXPECT_EQ(solved.Out, "");
        EXPECT_EQ(solved.Err, "dravoshpaths-solve: standard input: " + GetParam().Message + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, BoardTextEdgeTest, testing::ValuesIn(EdgeCases()),
                         [](const testing::TestParamInfo<TEdgeCase>& Info) { return std::string(Info.param.Name); });
