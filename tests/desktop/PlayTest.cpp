// Playing on the real program: a whole board played to a longest path by the
// mouse alone and by the keyboard alone, and a drag that stops at a refused
// square; checked on screenshots (the blue line's cells) and by the path that
// Ctrl+C puts on the clipboard for another program to read.
#include "DesktopFixture.h"

#include "PathLine.h"

#include <QTest>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Layout;

namespace {

using TCells = std::set<std::pair<int, int>>; // from 1

// The cells of the window's grid that show the blue line.
TCells LineCells(const QImage& Client) { return PathLineCells(Client, Grid.topLeft()); }

// The comment line that Ctrl+C gives for a path of these squares.
std::string PathLine(const TSquaresFromOne& Squares)
{
    std::ostringstream line;
    line << "# Your path: " << Squares.size() << " squares:";
    for (const auto& [col, row] : Squares)
        line << " (" << col << ", " << row << ")";
    return line.str() + "\n";
}

class PlayTest : public DesktopTest {
protected:
    QPoint Centre(int Col, int Row) const { return {CellLeft(Col - 1) + CellSize / 2, CellTop(Row - 1) + CellSize / 2}; }

    // The line shows on exactly these cells (waiting for the repaint), and
    // Ctrl+C tells the path.
    void ExpectPath(const TSquaresFromOne& Squares, const char* Name)
    {
        const TCells expected(Squares.begin(), Squares.end());
        EXPECT_TRUE(QTest::qWaitFor([&] { return LineCells(Shot()) == expected; }, 5000))
            << Name << ": the line shows on " << LineCells(FLastShot).size() << " cells, not " << expected.size();
        Keep(FLastShot, std::string("play-") + Name + ".png");
        ASSERT_EQ(X.Key("ctrl+c"), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return ClipboardText().find(PathLine(Squares)) != std::string::npos; }, 5000))
            << Name << ": the clipboard holds:\n" << ClipboardText();
    }
};

} // namespace

TEST_F(PlayTest, ALongestPathByTheMouseAlone)
{
    ASSERT_TRUE(StartProgram("play-mouse.log"));
    for (const auto& [col, row] : FinalRecordSquares)
        ASSERT_EQ(X.Click(FWindow, Centre(col, row)), "");
    ExpectPath(FinalRecordSquares, "mouse");
}

TEST_F(PlayTest, ALongestPathByTheKeyboardAlone)
{
    ASSERT_TRUE(StartProgram("play-keys.log"));
    // The board has the focus from the start; to (5,5), then step by step.
    ASSERT_EQ(X.Key(KeysToSquare(FinalRecordSquares.front()) + " space"), "");
    std::string steps;
    for (std::size_t i = 1; i < FinalRecordSquares.size(); ++i)
        steps += std::string(i > 1 ? " " : "") + "shift+" + StepKey(FinalRecordSquares[i - 1], FinalRecordSquares[i]);
    ASSERT_EQ(X.Key(steps), "");
    ExpectPath(FinalRecordSquares, "keys");
    // The win: a box offers the next board and has the keys; Escape stays.
    // The path found stays until an undo takes the game up again.
    ASSERT_EQ(X.Key("Escape"), "");
    ASSERT_EQ(X.Key("BackSpace"), "");
    ExpectPath(FinalRecordSquares, "keys-kept");
    ASSERT_EQ(X.Key("ctrl+z"), "");
    TSquaresFromOne shorter(FinalRecordSquares.begin(), FinalRecordSquares.end() - 1);
    ExpectPath(shorter, "keys-undone");
    // Backspace, then Escape.
    ASSERT_EQ(X.Key("BackSpace"), "");
    TSquaresFromOne shorter2(FinalRecordSquares.begin(), FinalRecordSquares.end() - 2);
    ExpectPath(shorter2, "keys-back");
    ASSERT_EQ(X.Key("Escape"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return LineCells(Shot()).empty(); }, 5000)) << "Escape left the path";
}

TEST_F(PlayTest, ADragTracesUntilARefusedSquare)
{
    ASSERT_TRUE(StartProgram("play-drag.log"));
    // 6 8 2 11 0, then a 6 again at (1,4): the trace ends before it.
    ASSERT_EQ(X.Trace(FWindow, {Centre(1, 1), Centre(2, 1), Centre(2, 2), Centre(2, 3), Centre(1, 3), Centre(1, 4),
                                Centre(1, 5)}),
              "");
    ExpectPath({{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}}, "drag");
}
