// Boards from one source after another in one window: Random Board (by its
// button or Ctrl+N), a board file given at start-up or dropped on the board or
// the memo, a paste (Ctrl+V or Shift+Insert, of a board or of the window's own
// copy), Reset, and Ctrl+Z, which takes back the path's changes and, with none
// left, brings back the board before as it was. After each step the test
// checks what the user sees against what the rules say it must be: the board
// number panel ("Board N" for a dealt board only), the whole of Ctrl+C's text
// ("# Board N" first for a dealt board only, the board, the result list, the
// player's path), the play panel and the result list. The board a number
// deals and each board's longest path come from the command-line solver.
#include "BoardTexts.h"
#include "ChildProcess.h"
#include "GridGeometry.h"
#include "TApplication.h"
#include "U_Dravoshpaths.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A third board, counting down from 25 row by row.
const std::string CountdownBoard = "25 24 23 22 21 20 19 18\n"
                                   "17 16 15 14 13 12 11 10\n"
                                   " 9  8  7  6  5  4  3  2\n"
                                   " 1  0 25 24 23 22 21 20\n"
                                   "19 18 17 16 15 14 13 12\n"
                                   "11 10  9  8  7  6  5  4\n"
                                   " 3  2  1  0 25 24 23 22\n"
                                   "21 20 19 18 17 16 15 14\n";

// The solver's answers: the board number N deals, and a board's final
// record as the list shows it (empty when the board has no path of two).
std::string DealtBoardText(uint32_t Number)
{
    const TProcessResult dealt = RunProcess(DRAVOSH_SOLVER, {"--random", "--seed", std::to_string(Number), "--final"});
    EXPECT_EQ(dealt.Status, 0) << dealt.Err;
    // The board first, then an empty line.
    return dealt.Out.substr(0, dealt.Out.find("\n\n") + 1);
}

std::vector<std::string> FinalRecordLines(const std::string& Board)
{
    TProcessOptions options;
    options.StdinData = Board;
    // On one thread: the plainest search there is.
    const TProcessResult solved = RunProcess(DRAVOSH_SOLVER, {"--final", "--jobs", "1", "-"}, options);
    EXPECT_EQ(solved.Status, 0) << solved.Err;
    std::vector<std::string> lines;
    std::istringstream out(solved.Out);
    for (std::string line; std::getline(out, line) && !line.empty();)
        lines.push_back(line);
    return lines;
}

// The squares of the longest path: the record's lines but its header; one
// square where there is no path of two.
int LongestSquares(const std::string& Board)
{
    const std::size_t lines = FinalRecordLines(Board).size();
    return lines > 1 ? static_cast<int>(lines - 1) : 1;
}

std::string Squares(int Count) { return Count == 1 ? "1 square" : std::to_string(Count) + " squares"; }

// Where the window starts.
enum class TStart { BuiltIn, File, Number };

// What the user does.
enum class TDo {
    Deal,              // clicks Random Board
    DealByKey,         // Ctrl+N
    Paste,             // Ctrl+V with Text on the clipboard
    PasteByShiftInsert,
    PasteTheCopy,      // Ctrl+C, then Ctrl+V of what it copied
    DropOnBoard,       // a file holding Text dropped on the board
    DropOnMemo,        // ... on the memo
    Reset,             // clicks Reset
    Undo,              // Ctrl+Z
    Redo,              // Ctrl+Y
    RedoByShiftZ,      // Ctrl+Shift+Z
    Play,              // clicks two neighbouring squares of different numbers
    Search,            // clicks Search and waits for its end
};

struct TStep {
    TDo Do;
    std::string Text; // the board text, for a paste or a drop
};

struct TSequence {
    const char* Name;
    TStart Start;
    uint32_t Number;       // for TStart::Number
    std::string StartFile; // for TStart::File
    std::vector<TStep> Steps;
};

void PrintTo(const TSequence& Sequence, std::ostream* Out) { *Out << Sequence.Name; }

TStep Step(TDo Do, std::string Text = {}) { return {Do, std::move(Text)}; }

// What the rules say the window shows: its board, the board's number, the
// player's path, the paths before it (the changes an undo takes back) and
// after it (those a redo makes again), the result list and the longest
// length; and whether the panel says a search's end.
struct TShown {
    std::string Board;
    std::optional<uint32_t> Number;
    std::vector<std::pair<int, int>> Path; // (column, row) from 1
    std::vector<std::vector<std::pair<int, int>>> Earlier, Later;
    std::vector<std::string> List;
    int Longest = 0;
    bool SearchEnded = false;
};

class BoardSequenceTest : public testing::TestWithParam<TSequence> {
protected:
    void SetUp() override
    {
        App().ErrorDisplay = [this](const QString& Message) { Errors.push_back(Message.toStdString()); };
        // No second's hold after each record: the search runs on at once.
        App().Pause = [this](unsigned, std::function<void()> Then) {
            QTimer::singleShot(0, Window.get(), std::move(Then));
        };
    }
    void TearDown() override
    {
        Window.reset();
        App().ErrorDisplay = nullptr;
        App().Pause = nullptr;
    }
    static TApplication& App() { return TApplication::Instance(); }

    void Open(const TSequence& Sequence)
    {
        Window = std::make_unique<TForm1>();
        Shown = {};
        switch (Sequence.Start) {
        case TStart::BuiltIn:
            Shown.Board = BuiltInBoardText;
            break;
        case TStart::File:
            Window->SetStartBoardFile(QFile::encodeName(WriteFile("start.txt", Sequence.StartFile)));
            Shown.Board = Sequence.StartFile;
            break;
        case TStart::Number:
            Window->SetStartSeed(Sequence.Number);
            Shown.Board = DealtBoardText(Sequence.Number);
            Shown.Number = Sequence.Number;
            break;
        }
        Shown.Longest = LongestSquares(Shown.Board);
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Settle();
    }

    template <class T>
    T* Control(const char* Name)
    {
        T* control = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    TStringGrid* Grid() { return Control<TStringGrid>("StringGrid1"); }
    std::string Text(const char* Label) { return Control<QLabel>(Label)->text().toStdString(); }

    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
    {
        Grid()->setFocus();
        QTest::keyClick(Grid(), Key, Modifiers);
        Settle();
    }
    void ClickButton(const char* Name)
    {
        QTest::mouseClick(Control<QPushButton>(Name), Qt::LeftButton);
        Settle();
    }
    void ClickSquare(std::pair<int, int> Square)
    {
        const QPoint at(ScreenGrid.CellStart(Square.first - 1) + ScreenGrid.Cell / 2,
                        ScreenGrid.CellStart(Square.second - 1) + ScreenGrid.Cell / 2);
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    std::string Copied()
    {
        QGuiApplication::clipboard()->clear();
        Key(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text().toStdString();
    }
    std::vector<std::string> ListLines()
    {
        auto* list = Control<QListWidget>("ListBox1");
        std::vector<std::string> lines;
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(list->item(i)->text().toStdString());
        return lines;
    }

    QString WriteFile(const QString& Name, const std::string& Text)
    {
        const QString path = Files.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text.data(), static_cast<qint64>(Text.size()));
        return path;
    }

    // The file dropped on the widget, as the window system delivers a drop:
    // to the widget there that takes drops, else its nearest parent that does.
    void Drop(QWidget* On, const QString& File)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(File)});
        QWidget* target = On;
        while (!target->isWindow() && !target->acceptDrops())
            target = target->parentWidget();
        const QPoint at = On->mapTo(target, On->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the drop was refused";
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // The window opens the file once the drop has returned.
        Settle();
        Settle();
    }

    // A new board from outside: the one before is kept for Ctrl+Z.
    void NewBoard(std::string Board, std::optional<uint32_t> Number)
    {
        Before.push_back(Shown);
        Shown = {};
        Shown.Board = std::move(Board);
        Shown.Number = Number;
        Shown.Longest = LongestSquares(Shown.Board);
    }

    void Do(const TStep& Step)
    {
        switch (Step.Do) {
        case TDo::Deal:
        case TDo::DealByKey: {
            if (Step.Do == TDo::Deal)
                ClickButton("NewBtn");
            else
                Key(Qt::Key_N, Qt::ControlModifier);
            // The number the window dealt is the one it shows.
            const std::string shown = Text("BoardPanel");
            ASSERT_EQ(shown.rfind("Board ", 0), 0u) << "a dealt board without its number: '" << shown << "'";
            const std::string digits = shown.substr(6);
            ASSERT_TRUE(!digits.empty() && digits.size() <= 10 &&
                        digits.find_first_not_of("0123456789") == std::string::npos)
                << shown;
            const uint64_t number = std::stoull(digits);
            ASSERT_LE(number, 4294967295u) << shown;
            NewBoard(DealtBoardText(static_cast<uint32_t>(number)), static_cast<uint32_t>(number));
            break;
        }
        case TDo::Paste:
        case TDo::PasteByShiftInsert:
            QGuiApplication::clipboard()->setText(QString::fromStdString(Step.Text));
            if (Step.Do == TDo::Paste)
                Key(Qt::Key_V, Qt::ControlModifier);
            else
                Key(Qt::Key_Insert, Qt::ShiftModifier);
            NewBoard(Step.Text, std::nullopt);
            break;
        case TDo::PasteTheCopy: {
            const std::string copy = Copied();
            QGuiApplication::clipboard()->setText(QString::fromStdString(copy));
            Key(Qt::Key_V, Qt::ControlModifier);
            // The same numbers; "# Board N" in the text is a comment, and a
            // pasted board has no number.
            NewBoard(Shown.Board, std::nullopt);
            break;
        }
        case TDo::DropOnBoard:
        case TDo::DropOnMemo: {
            const QString file = WriteFile(QStringLiteral("dropped-%1.txt").arg(++FileCount), Step.Text);
            Drop(Step.Do == TDo::DropOnBoard ? static_cast<QWidget*>(Grid()) : Control<QPlainTextEdit>("Memo1"), file);
            NewBoard(Step.Text, std::nullopt);
            break;
        }
        case TDo::Reset:
            ClickButton("ResetBtn");
            // The same board with no result and no path; the board as it
            // was is kept for Ctrl+Z.
            Before.push_back(Shown);
            Shown.Path.clear();
            Shown.Earlier.clear();
            Shown.Later.clear();
            Shown.List.clear();
            Shown.SearchEnded = false;
            break;
        case TDo::Undo:
            Key(Qt::Key_Z, Qt::ControlModifier);
            if (!Shown.Earlier.empty()) {
                Shown.Later.push_back(Shown.Path);
                Shown.Path = Shown.Earlier.back();
                Shown.Earlier.pop_back();
                Shown.SearchEnded = false;
            } else if (!Before.empty()) {
                // The board before as it was, its path with its changes and
                // its list; the panel says the path's state.
                Shown = Before.back();
                Before.pop_back();
                Shown.SearchEnded = false;
            }
            break;
        case TDo::Redo:
        case TDo::RedoByShiftZ:
            if (Step.Do == TDo::Redo)
                Key(Qt::Key_Y, Qt::ControlModifier);
            else
                Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            // The path's changes only.
            if (!Shown.Later.empty()) {
                Shown.Earlier.push_back(Shown.Path);
                Shown.Path = Shown.Later.back();
                Shown.Later.pop_back();
                Shown.SearchEnded = false;
            }
            break;
        case TDo::Play: {
            ASSERT_TRUE(Shown.Path.empty()) << "the sequence plays on a board with a path";
            // The first square, in reading order, whose right-hand neighbour
            // holds another number.
            std::optional<std::pair<int, int>> first;
            for (int row = 0; row < BoardSize && !first; ++row)
                for (int col = 0; col + 1 < BoardSize && !first; ++col)
                    if (Grid()->CellText(col, row) != Grid()->CellText(col + 1, row))
                        first = std::pair{col + 1, row + 1};
            ASSERT_TRUE(first.has_value());
            const std::pair<int, int> second{first->first + 1, first->second};
            ClickSquare(*first);
            Shown.Earlier.push_back(Shown.Path);
            Shown.Path = {*first};
            ClickSquare(second);
            Shown.Earlier.push_back(Shown.Path);
            Shown.Path.push_back(second);
            // A change makes the changes undone before it no longer redone.
            Shown.Later.clear();
            Shown.SearchEnded = false;
            break;
        }
        case TDo::Search:
            ClickButton("SearchBtn");
            // While a game is under way, Search asks first.
            if (!Shown.Path.empty())
                AnswerQuestion(true);
            ASSERT_TRUE(QTest::qWaitFor([this] { return Control<QPushButton>("SearchBtn")->isEnabled(); }, 60000))
                << "the search did not end";
            Settle();
            Shown.List = FinalRecordLines(Shown.Board);
            Shown.SearchEnded = true;
            break;
        }
    }

    std::string ExpectedPanel() const
    {
        const int yours = static_cast<int>(Shown.Path.size());
        if (Shown.SearchEnded)
            return "Search found " + Squares(Shown.Longest) + (yours > 0 ? "; yours has " + std::to_string(yours) : "");
        if (yours > 0)
            return "Your path: " + std::to_string(yours) + " of " + Squares(Shown.Longest);
        return "Longest path: " + Squares(Shown.Longest) + ". Click a square to start your path";
    }

    std::string ExpectedCopy() const
    {
        std::string text = Shown.Number ? "# Board " + std::to_string(*Shown.Number) + "\n" : "";
        text += Shown.Board;
        for (const std::string& line : Shown.List)
            text += "# " + line + "\n";
        if (!Shown.Path.empty()) {
            text += "# Your path: " + Squares(static_cast<int>(Shown.Path.size())) + ":";
            for (const auto& [col, row] : Shown.Path)
                text += " (" + std::to_string(col) + ", " + std::to_string(row) + ")";
            text += "\n";
        }
        return text;
    }

    void ExpectShown(const std::string& When)
    {
        SCOPED_TRACE(When);
        // The longest length is searched beside the window.
        const std::string panel = ExpectedPanel();
        static_cast<void>(QTest::qWaitFor([&] { return Text("PlayPanel") == panel; }, 20000));
        EXPECT_EQ(Text("PlayPanel"), panel);
        EXPECT_EQ(Text("BoardPanel"), Shown.Number ? "Board " + std::to_string(*Shown.Number) : "");
        EXPECT_EQ(ListLines(), Shown.List);
        EXPECT_EQ(Copied(), ExpectedCopy());
        EXPECT_TRUE(Errors.empty()) << Errors.front();
    }

    static std::string Describe(const TStep& Step)
    {
        static const char* const names[] = {"Random Board", "Ctrl+N",        "Ctrl+V",
                                            "Shift+Insert", "Ctrl+V of the copy", "a drop on the board",
                                            "a drop on the memo", "Reset",  "Ctrl+Z",
                                            "Ctrl+Y",       "Ctrl+Shift+Z",  "two clicks",
                                            "Search"};
        return names[static_cast<int>(Step.Do)];
    }

    std::unique_ptr<TForm1> Window;
    std::vector<std::string> Errors;
    QTemporaryDir Files;
    int FileCount = 0;
    TShown Shown;
    std::vector<TShown> Before;
};

} // namespace

TEST_P(BoardSequenceTest, EachBoardShowsItsOwnNumberCopyPathPanelAndList)
{
    const TSequence& sequence = GetParam();
    Open(sequence);
    ExpectShown("at start-up");
    if (HasFailure())
        return;
    int n = 0;
    for (const TStep& step : sequence.Steps) {
        const std::string what = "step " + std::to_string(++n) + ": " + Describe(step);
        Do(step);
        if (HasFatalFailure())
            return;
        ExpectShown("after " + what);
        // What follows is built on what this step showed.
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BoardSequenceTest,
    testing::Values(
        // A numbered board, then a board from each of the other sources, a
        // numbered one again, and Ctrl+Z back through all of them, and once
        // more at the start, where there is nothing left to take back.
        TSequence{"EverySourceInTurnAndBackAgain", TStart::BuiltIn, 0, {},
                  {Step(TDo::Play), Step(TDo::Deal), Step(TDo::Play), Step(TDo::DropOnBoard, CountingBoard),
                   Step(TDo::Play), Step(TDo::Paste, CountdownBoard), Step(TDo::Search), Step(TDo::Play),
                   Step(TDo::DropOnMemo, BuiltInBoardText), Step(TDo::DealByKey), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Undo), Step(TDo::Undo)}},
        // The window's own copy of a numbered board pasted back: the same
        // numbers, but no number of its own.
        TSequence{"TheCopyOfANumberedBoardPastedHasNoNumber", TStart::BuiltIn, 0, {},
                  {Step(TDo::Deal), Step(TDo::Play), Step(TDo::PasteTheCopy), Step(TDo::Play), Step(TDo::Undo),
                   Step(TDo::Undo), Step(TDo::Undo)}},
        // Ctrl+Z takes the path's changes back first, one at a time, and
        // then the board.
        TSequence{"UndoTakesThePathBackBeforeTheBoard", TStart::BuiltIn, 0, {},
                  {Step(TDo::Deal), Step(TDo::Play), Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Undo)}},
        // Reset is a change of the board that Ctrl+Z takes back, with the
        // list and the path, whose own changes then come back one by one.
        TSequence{"UndoAfterResetBringsBackTheResultAndThePath", TStart::BuiltIn, 0, {},
                  {Step(TDo::Play), Step(TDo::Search), Step(TDo::Reset), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Undo), Step(TDo::Undo)}},
        TSequence{"NothingToUndoAtStartUp", TStart::BuiltIn, 0, {}, {Step(TDo::Undo), Step(TDo::Undo)}},
        // The board that comes back brings the path's changes undone on it,
        // which a redo makes again; a redo never brings a board back.
        TSequence{"TheBoardThatComesBackKeepsItsRedo", TStart::BuiltIn, 0, {},
                  {Step(TDo::Deal), Step(TDo::Play), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Paste, CountingBoard), Step(TDo::Redo), Step(TDo::Undo), Step(TDo::Redo),
                   Step(TDo::RedoByShiftZ), Step(TDo::Redo), Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo),
                   Step(TDo::Redo), Step(TDo::RedoByShiftZ)}},
        // The start-up file's board has no number; the board a paste or a
        // drop replaced comes back without one.
        TSequence{"AStartUpFileThenANumberedBoardAndBack", TStart::File, 0, CountingBoard,
                  {Step(TDo::Undo), Step(TDo::Play), Step(TDo::Deal), Step(TDo::PasteByShiftInsert, CountdownBoard),
                   Step(TDo::Undo), Step(TDo::Undo), Step(TDo::Undo)}},
        // The numbered start-up boards at both ends of the range: board 0
        // has a number too.
        TSequence{"StartUpBoardZero", TStart::Number, 0, {},
                  {Step(TDo::Undo), Step(TDo::Play), Step(TDo::Paste, CountingBoard), Step(TDo::Undo),
                   Step(TDo::Reset), Step(TDo::Undo)}},
        TSequence{"StartUpBoardAtTheTopOfTheRange", TStart::Number, 4294967295u, {},
                  {Step(TDo::Play), Step(TDo::DropOnBoard, CountdownBoard), Step(TDo::Deal), Step(TDo::Undo),
                   Step(TDo::Undo), Step(TDo::Undo)}}),
    [](const testing::TestParamInfo<TSequence>& Info) { return std::string(Info.param.Name); });

namespace {

class BoardNumberPanelTest : public BoardSequenceTest {};

} // namespace

// The board number panel shows the largest number whole, as it shows a
// short one: the text fits in the panel's room.
TEST_F(BoardNumberPanelTest, TheLargestBoardNumberFitsInItsPanel)
{
    for (const uint32_t number : {0u, 7u, 4294967295u}) {
        SCOPED_TRACE(number);
        TSequence start{"", TStart::Number, number, {}, {}};
        Open(start);
        auto* panel = Control<QLabel>("BoardPanel");
        const std::string text = "Board " + std::to_string(number);
        EXPECT_EQ(panel->text().toStdString(), text);
        const int needed = QFontMetrics(panel->font()).horizontalAdvance(panel->text());
        EXPECT_LE(needed, panel->contentsRect().width())
            << "'" << text << "' needs " << needed << " pixels, the panel has " << panel->contentsRect().width();
    }
}
