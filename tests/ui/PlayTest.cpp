// Playing the puzzle in the window: a path traced by clicks, a drag and keys,
// checked by what the window shows (the status bar's panel, the line on the
// board read back from the window's pixels, what a screen reader is told),
// and the longest path's length searched beside the window, never shown for
// a board that is no longer on show. Squares are (column, row) counted from
// 1 on the built-in board, whose top rows read
//   row 1:  6  8 18 15 24 20  2 20
//   row 2:  6  2 15  2 17 15  3  7
//   row 3:  0 11 18 16 20 15  1 11
//   row 4:  6  2  6 13  4 17 20 16
#include "BoardLook.h"
#include "BoardText.h"
#include "BuiltInRecords.h"
#include "Colours.h"
#include "Contrast.h"
#include "CraftedBoard.h"
#include "GridGeometry.h"
#include "PathLine.h"
#include "TAnnouncer.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace {

using TCells = std::vector<std::pair<int, int>>; // from 1

class PlayTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The longest path of the built-in board is known once its search
        // beside the window has ended.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Panel() == "Longest path: 20 squares. Click a square to start your path"; }, 20000)) << Panel();
    }

    std::string Panel() { return Control<QLabel>("PlayPanel")->text().toStdString(); }

    QPoint Centre(int Col, int Row) const
    {
        return {ScreenGrid.CellStart(Col - 1) + ScreenGrid.Cell / 2, ScreenGrid.CellStart(Row - 1) + ScreenGrid.Cell / 2};
    }
    void ClickCell(int Col, int Row)
    {
        QTest::mouseClick(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(Col, Row));
        HandlePendingEvents();
    }
    void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
        HandlePendingEvents();
    }

    // The cells that show the player's line, as the window shows them now.
    std::set<std::pair<int, int>> LineCells() { return PathLineCells(OnScreen(*Grid()), QPoint(0, 0)); }
    static std::set<std::pair<int, int>> Set(const TCells& Cells) { return {Cells.begin(), Cells.end()}; }

    std::vector<std::string> Notices()
    {
        std::vector<std::string> texts;
        for (const TNotice* notice : Form.findChildren<TNotice*>())
            texts.push_back(QAccessible::queryAccessibleInterface(const_cast<TNotice*>(notice))
                                ->text(QAccessible::Name)
                                .toStdString());
        return texts;
    }
    std::string CellDescription(int Col, int Row)
    {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(Grid())->tableInterface()->cellAt(Row - 1, Col - 1);
        return cell->text(QAccessible::Description).toStdString();
    }

    void Paste(const std::string& Text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
        Form.PasteBoard(nullptr);
    }
};

struct TClickCase {
    const char* Name;
    TCells Clicks;
    TCells Path; // what stays on the board
    const char* Panel;
};

class PlayClicks : public PlayTest, public testing::WithParamInterface<TClickCase> {};

} // namespace

TEST_P(PlayClicks, ClicksTraceThePathAndThePanelSaysIt)
{
    for (const auto& [col, row] : GetParam().Clicks)
        ClickCell(col, row);
    EXPECT_EQ(Panel(), GetParam().Panel);
    EXPECT_EQ(LineCells(), Set(GetParam().Path));
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayClicks,
    testing::Values(
        TClickCase{"OneSquare", {{1, 1}}, {{1, 1}}, "Your path: 1 of 20 squares"},
        TClickCase{"Three", {{1, 1}, {2, 1}, {2, 2}}, {{1, 1}, {2, 1}, {2, 2}}, "Your path: 3 of 20 squares"},
        TClickCase{"TheEndTakenBack", {{1, 1}, {2, 1}, {2, 2}, {2, 2}}, {{1, 1}, {2, 1}}, "Your path: 2 of 20 squares"},
        TClickCase{"CutBack", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 1}}, {{1, 1}, {2, 1}}, "Your path: 2 of 20 squares"},
        TClickCase{"ANumberAgain", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{1, 1}, {2, 1}, {2, 2}}, "6 is already on your path"},
        TClickCase{"ElsewhereStartsAnew", {{1, 1}, {2, 1}, {5, 5}}, {{5, 5}}, "Your path: 1 of 20 squares"},
        TClickCase{"AllTakenBack", {{1, 1}, {1, 1}}, {}, "Longest path: 20 squares. Click a square to start your path"}),
    [](const testing::TestParamInfo<TClickCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlayTest, TheBuiltInBoardsLongestPathClickedIsFound)
{
    for (const auto& [col, row] : FinalRecordSquares)
        ClickCell(col, row);
    // With the time it took on the game's clock, which ran from the first
    // click: the clicks take less than a minute.
    const std::string found = "You found a longest path: 20 squares in 0:";
    EXPECT_EQ(Panel().rfind(found, 0), 0u) << Panel();
    EXPECT_EQ(Panel().size(), found.size() + 2) << Panel();
    EXPECT_EQ(Notices().back(), Panel());
    EXPECT_EQ(LineCells().size(), FinalRecordSquareCount);
    // A screen reader hears each cell's step.
    EXPECT_EQ(CellDescription(5, 5), "column 5, row 5, on your path, step 1 of 20");
    EXPECT_EQ(CellDescription(5, 8), "column 5, row 8, on your path, step 20 of 20");
    EXPECT_EQ(CellDescription(8, 8), "column 8, row 8");

    // A box beside the window offers the next board; the player stays.
    auto* box = Form.findChild<QMessageBox*>("WinBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), Panel());
    QAbstractButton* stay = nullptr;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == "Stay")
            stay = button;
    ASSERT_NE(stay, nullptr);
    QTest::mouseClick(stay, Qt::LeftButton);
    HandlePendingEvents();
    EXPECT_EQ(Form.findChild<QMessageBox*>("WinBox"), nullptr) << "the box stayed";
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));

    // The path found stays: a stray click starts no new path, Escape clears
    // nothing; an undo takes the game up again.
    const std::string won = Panel();
    ClickCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_Escape);
    HandlePendingEvents();
    EXPECT_EQ(LineCells().size(), FinalRecordSquareCount);
    EXPECT_EQ(Panel(), won);
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    HandlePendingEvents();
    EXPECT_EQ(Panel(), "Your path: 19 of 20 squares");
    ClickCell(5, 8);
    EXPECT_EQ(LineCells().size(), FinalRecordSquareCount);
}

TEST_F(PlayTest, ADragTracesTheSquaresPassedOverUntilARefusedOne)
{
    // 6 8 2 11 0, then (1,4) holds a 6 again: the trace ends there, and
    // (1,5) after it is not taken.
    const TCells over = {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {1, 5}};
    QTest::mousePress(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(1, 1));
    for (const auto& [col, row] : over) {
        QMouseEvent move(QEvent::MouseMove, Centre(col, row), Grid()->mapToGlobal(Centre(col, row)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grid(), &move);
    }
    QTest::mouseRelease(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(1, 5));
    HandlePendingEvents();
    EXPECT_EQ(Panel(), "6 is already on your path");
    EXPECT_EQ(LineCells(), Set({{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}}));

    // A press on the end and a drag back over the square before it.
    QTest::mousePress(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(1, 3));
    QMouseEvent back(QEvent::MouseMove, Centre(2, 3), Grid()->mapToGlobal(Centre(2, 3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Grid(), &back);
    QTest::mouseRelease(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(2, 3));
    HandlePendingEvents();
    EXPECT_EQ(Panel(), "Your path: 4 of 20 squares");
}

TEST_F(PlayTest, ADragFromTheEndGoesOnAfterARefusedStep)
{
    const auto drag = [this](const TCells& Over) {
        QTest::mousePress(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(Over.front().first, Over.front().second));
        for (const auto& [col, row] : Over) {
            QMouseEvent move(QEvent::MouseMove, Centre(col, row), Grid()->mapToGlobal(Centre(col, row)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Grid(), &move);
        }
        QTest::mouseRelease(Grid(), Qt::LeftButton, Qt::NoModifier, Centre(Over.back().first, Over.back().second));
        HandlePendingEvents();
    };
    // 6 8 2, then (1,2) holds a 6 again: refused.
    drag({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    EXPECT_EQ(Panel(), "6 is already on your path");
    EXPECT_EQ(LineCells(), Set({{1, 1}, {2, 1}, {2, 2}}));
    // A press on the end and a drag on to (2,3), an 11: the path grows.
    drag({{2, 2}, {2, 3}});
    EXPECT_EQ(Panel(), "Your path: 4 of 20 squares");
    EXPECT_EQ(LineCells(), Set({{1, 1}, {2, 1}, {2, 2}, {2, 3}}));
}

TEST_F(PlayTest, TheKeysPlayAsTheMouseDoes)
{
    ASSERT_EQ(QApplication::focusWidget(), Grid());
    Key(Qt::Key_Space); // (1,1)
    Key(Qt::Key_Right, Qt::ShiftModifier); // (2,1)
    Key(Qt::Key_Down, Qt::ShiftModifier);  // (2,2)
    Key(Qt::Key_Down, Qt::ShiftModifier);  // (2,3)
    EXPECT_EQ(Panel(), "Your path: 4 of 20 squares");
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_EQ(Grid()->Row(), 2) << "the current cell follows the end";
    Key(Qt::Key_Up, Qt::ShiftModifier); // a step back
    EXPECT_EQ(Panel(), "Your path: 3 of 20 squares");
    Key(Qt::Key_Left, Qt::ShiftModifier); // (1,2): a 6 again
    EXPECT_EQ(Panel(), "6 is already on your path");
    EXPECT_EQ(Notices().back(), "6 is already on your path");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Panel(), "Your path: 2 of 20 squares");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Panel(), "Your path: 3 of 20 squares");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Panel(), "Your path: 2 of 20 squares");
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Panel(), "Your path: 2 of 20 squares");
    EXPECT_EQ(Notices().back(), "Your path: 2 squares");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Panel(), "Longest path: 20 squares. Click a square to start your path");
    EXPECT_EQ(Notices().back(), "Your path cleared");
    EXPECT_TRUE(LineCells().empty());
    // Enter at a cell starts there; the notice names the number added.
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Notices().back(), "Your path: 2 squares, 18 added");
}

TEST_F(PlayTest, ResetAndANewBoardForgetThePathASearchLeavesItAlone)
{
    ClickCell(1, 1);
    ClickCell(2, 1);
    // During a search the board takes no changes, and the path stays.
    OnPause = [&] { ClickCell(3, 1); };
    Click("SearchBtn");
    AnswerSolutionQuestion(true);
    OnPause = nullptr;
    EXPECT_EQ(LineCells(), Set({{1, 1}, {2, 1}}));
    EXPECT_EQ(Notices().back(), "Search finished: the longest path has 20 squares; yours has 2");
    EXPECT_EQ(Panel(), "Search found 20 squares; yours has 2");

    // Ctrl+C tells the path after the board and the result.
    Form.CopyBoard(nullptr);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(copied.find("\n# Your path: 2 squares: (1, 1) (2, 1)\n"), std::string::npos) << copied;

    Click("ResetBtn");
    EXPECT_TRUE(LineCells().empty());
    EXPECT_EQ(Panel(), "Longest path: 20 squares. Click a square to start your path");
    ClickCell(4, 4);
    Click("NewBtn");
    EXPECT_TRUE(LineCells().empty());
}

// The longest path's length, searched beside the window for each board
// shown: a board that goes before its search ends never has its length shown.
struct TTargetCase {
    const char* Name;
    std::vector<std::string> Boards; // pasted one after the other
    int DelayMs;                     // between them
    const char* Final;               // what the panel says in the end
};

class PlayTarget : public PlayTest, public testing::WithParamInterface<TTargetCase> {};

TEST_P(PlayTarget, NoStaleLengthIsEverShown)
{
    std::vector<std::string> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (seen.empty() || seen.back() != Panel())
            seen.push_back(Panel());
    });
    watch.start(1);
    for (std::size_t i = 0; i < GetParam().Boards.size(); ++i) {
        if (i > 0)
            QTest::qWait(GetParam().DelayMs);
        seen.push_back("(board " + std::to_string(i + 1) + ")");
        Paste(GetParam().Boards[i]);
        seen.push_back(Panel());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel() == GetParam().Final; }, 60000)) << Panel();
    QTest::qWait(300);
    watch.stop();
    EXPECT_EQ(Panel(), GetParam().Final);
    // After the last board was shown: nothing but the invitation alone (the
    // length not known yet), then its own.
    const auto last = std::find(seen.begin(), seen.end(), "(board " + std::to_string(GetParam().Boards.size()) + ")");
    ASSERT_NE(last, seen.end());
    for (auto it = last + 1; it != seen.end(); ++it)
        EXPECT_TRUE(*it == "Click a square to start your path" || *it == GetParam().Final)
            << "shown after the last board: " << *it;
}

const std::string BuiltIn = BoardText(DefaultBoard);
const std::string Crafted = BoardText(CraftedBoard());
// A board of fives: no move anywhere, so the longest path is one square.
std::string Fives()
{
    std::string text;
    for (int row = 0; row < BoardSize; ++row)
        text += "5 5 5 5 5 5 5 5\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayTarget,
    testing::Values(TTargetCase{"HeavyThenBuiltInAtOnce", {Crafted, BuiltIn}, 0, "Longest path: 20 squares. Click a square to start your path"},
                    TTargetCase{"HeavyThenBuiltInSoonAfter", {Crafted, BuiltIn}, 30, "Longest path: 20 squares. Click a square to start your path"},
                    TTargetCase{"BuiltInHeavyBuiltIn", {BuiltIn, Crafted, BuiltIn}, 10, "Longest path: 20 squares. Click a square to start your path"},
                    TTargetCase{"HeavyThenNoMoves", {Crafted, Fives()}, 5, "Longest path: 1 square. Click a square to start your path"},
                    TTargetCase{"TheHeavyOneToItsEnd", {BuiltIn, Crafted}, 0, "Longest path: 26 squares. Click a square to start your path"}),
    [](const testing::TestParamInfo<TTargetCase>& Info) { return std::string(Info.param.Name); });

TEST_F(PlayTest, F1ShowsTheRulesAndEveryKey)
{
    std::string text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = (box->text() + "\n" + box->informativeText()).toStdString();
            box->accept();
        }
    });
    Key(Qt::Key_F1);
    for (const char* key : {"Space", "Return", "Enter", "Shift+Left", "Shift+Up", "Backspace", "Esc", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y",
                            "Ctrl+F", "Ctrl+R", "Ctrl+N", "Ctrl+P", "Ctrl+C", "Ctrl+V", "Ctrl+S", "Ctrl+Q", "F1"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    EXPECT_NE(text.find("never visits two squares holding the same number"), std::string::npos) << text;
}

// The line stands out from the squares it crosses (3:1): the tinted ones of
// the path, and the silver ones of the record where the two meet, which show
// the tint too; and the numbers under and beside it still read (4.5:1), the
// line never touching their ink. In both palettes the board's colours are
// its own.
TEST_F(PlayTest, TheLineStandsOutAndTheNumbersStillRead)
{
    Click("SearchBtn"); // the final record's cells silver
    // Along the record's first squares, silver, then on to squares of the
    // path alone.
    const TCells path = {{5, 5}, {5, 4}, {6, 4}, {7, 4}, {7, 5}};
    for (const auto& [col, row] : path)
        ClickCell(col, row);
    const QImage image = OnScreen(*Grid());
    const TBoardInImage board{QPointF(ScreenGrid.Frame, ScreenGrid.Frame), double(ScreenGrid.Pitch()),
                              double(ScreenGrid.Cell)};
    // The line's own colour, where it crosses the grid line between (6,4)
    // and (7,4).
    const QRgb line = image.pixel(Pixel(board.Crossing(6, 4, 7, 4)));
    ASSERT_TRUE(IsPathBlue(line)) << DescribePixel(line);
    for (const auto& [col, row, fill] : {std::tuple{5, 4, TFill::SilverAndTint}, {7, 4, TFill::Tint}}) {
        SCOPED_TRACE("cell " + std::to_string(col) + "," + std::to_string(row));
        const QRect inside = board.Inside(col, row);
        EXPECT_EQ(FillOf(image, inside), fill) << FillName(FillOf(image, inside));
        // Every colour of the square that is no part of the line or a number.
        for (const QRgb colour : {Commonest(image, inside).first, NumberLook(image, board.NumberArea(col, row, 0.7, 0.65)).Under})
            EXPECT_GE(Contrast(line, colour), 3.0) << "the line against " << DescribePixel(colour);
        const TNumberLook number = NumberLook(image, board.NumberArea(col, row, 0.7, 0.65));
        EXPECT_GE(number.Contrast, ReadableContrast)
            << "the number: " << DescribePixel(number.Ink) << " on " << DescribePixel(number.Under);
        EXPECT_FALSE(number.LineTouchesInk) << "the line touches the number";
    }
}
