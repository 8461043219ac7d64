// The real window in the desktop's colours and at its scale factor: every
// text readable on the screen in a light and a dark colour scheme (the dark
// one from the qt6ct platform theme), the board read at a glance with the
// player's path over the search's record, and even grid lines at 1, 1.25,
// 1.5 and 2.
#include "BoardLook.h"
#include "Contrast.h"
#include "DesktopFixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Layout;

namespace {

const QRect SecondLine = ListLine(1);
const QRect FourthLine = ListLine(3);

enum class TScheme { Light, Dark };

class DesktopColours : public DesktopTest, public testing::WithParamInterface<TScheme> {
protected:
    // The program in the scheme: the dark one through qt6ct with a
    // configuration of its own, the light one with no platform theme.
    TXLaunch Launch()
    {
        TXLaunch launch;
        if (GetParam() == TScheme::Light) {
            launch.UnsetEnv = {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"};
            return launch;
        }
        const std::string config = Artefact("qt6ct-dark");
        std::filesystem::create_directories(config + "/qt6ct");
        std::ofstream(config + "/qt6ct/qt6ct.conf") << "[Appearance]\n"
                                                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                                                       "custom_palette=true\n"
                                                       "style=Fusion\n";
        launch.SetEnv = {{"QT_QPA_PLATFORMTHEME", "qt6ct"}, {"XDG_CONFIG_HOME", config}};
        return launch;
    }
    std::string Name() const { return GetParam() == TScheme::Light ? "light" : "dark"; }
};

} // namespace

TEST_P(DesktopColours, EveryTextReadsOnTheScreenTheSelectedLineToo)
{
    ASSERT_TRUE(StartProgram("colours-" + Name() + ".log", Launch()));
    ClickButton(SearchTop);
    // The end of the search: the last record, and Search usable again. On a
    // dark scheme every caption has dark pixels round it, so a usable Search
    // is told by its caption standing out (greyed, it does not).
    const QRect searchCaption = ButtonInside(SearchTop);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const TWindowState s = State();
            return s.SilverCount() == static_cast<int>(FinalRecordSquareCount) && s.AllButtonsEnabled() &&
                   TextContrast(FLastShot, searchCaption) >= ReadableContrast;
        },
        30000))
        << Describe(ReadWindow(FLastShot));
    ASSERT_EQ(X.Click(FWindow, SecondLine.center()), "");
    QImage focused;
    const auto marked = [&] {
        focused = Shot();
        return MostCommon(focused, SecondLine) != MostCommon(focused, FourthLine);
    };
    ASSERT_TRUE(QTest::qWaitFor(marked, 5000)) << "the clicked line is not marked";
    Keep(focused, "colours-" + Name() + "-selected.png");

    if (GetParam() == TScheme::Dark) {
        EXPECT_LT(qGray(MostCommon(focused, QRect(300, 400, 100, 30))), 100) << "the window follows the dark scheme";
        EXPECT_LT(qGray(MostCommon(focused, FourthLine)), 100) << "the list follows the dark scheme";
    }
    EXPECT_TRUE(IsYellow(MostCommon(focused, MemoText)));

    struct Text {
        const char* What;
        QRect Area;
    };
    const Text texts[] = {
        {"memo", MemoText},
        {"status bar", StatusBarText},
        {"Search caption", searchCaption},
        {"list line", FourthLine},
        {"selected line, list focused", SecondLine},
        {"grid number", {CellLeft(0), CellTop(0), CellSize, CellSize}},
    };
    for (const Text& t : texts)
        EXPECT_GE(TextContrast(focused, t.Area), ReadableContrast) << t.What << " in the " << Name() << " scheme";

    // The list loses the focus to the memo: the line stays marked and readable.
    ASSERT_EQ(X.Click(FWindow, QPoint(Memo.left() + 100, Memo.bottom() - 20)), "");
    // The memo shows its text cursor once it has the focus; the list repaints with it.
    QTest::qWait(300);
    const QImage unfocused = Shot();
    Keep(unfocused, "colours-" + Name() + "-selected-unfocused.png");
    EXPECT_NE(MostCommon(unfocused, SecondLine), MostCommon(unfocused, FourthLine)) << "the mark is gone";
    EXPECT_GE(TextContrast(unfocused, SecondLine), ReadableContrast) << "selected line, list not focused";
}

namespace {

// The built-in board as the window shows it, row by row.
const int BuiltInBoard[8][8] = {{6, 8, 18, 15, 24, 20, 2, 20}, {6, 2, 15, 2, 17, 15, 3, 7},
                                {0, 11, 18, 16, 20, 15, 1, 11}, {6, 2, 6, 13, 4, 17, 20, 16},
                                {5, 12, 7, 2, 3, 5, 18, 23},    {7, 13, 3, 2, 2, 11, 4, 23},
                                {16, 23, 10, 2, 4, 12, 5, 10},  {17, 12, 10, 1, 13, 12, 6, 20}};
int NumberAt(std::pair<int, int> Square) { return BuiltInBoard[Square.second - 1][Square.first - 1]; }
bool Holds(const TSquaresFromOne& Squares, std::pair<int, int> Square)
{
    return std::find(Squares.begin(), Squares.end(), Square) != Squares.end();
}
std::string DescribePixel(QRgb Pixel)
{
    return "rgb(" + std::to_string(qRed(Pixel)) + "," + std::to_string(qGreen(Pixel)) + "," +
           std::to_string(qBlue(Pixel)) + ")";
}
std::string SquareName(std::pair<int, int> Square)
{
    return "(" + std::to_string(Square.first) + "," + std::to_string(Square.second) + ")";
}

} // namespace

// After a search, a path of the player's clicked over the end of the final
// record: on the screen the path is one line from centre to centre over the
// grid lines, a disc at its start and a ring at its end; its squares tinted,
// silver with the tint below the number where the record runs too; the
// squares it can no longer enter dimmed; every number readable on what is
// under it. The same in a dark scheme: the board's colours are its own.
TEST_P(DesktopColours, TheBoardReadsAtAGlanceWithAPathOverTheRecord)
{
    ASSERT_TRUE(StartProgram("board-look-" + Name() + ".log", Launch()));
    ClickButton(SearchTop);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const TWindowState s = State();
            return s.SilverCount() == static_cast<int>(FinalRecordSquareCount) && s.AllButtonsEnabled();
        },
        30000))
        << "the search did not end";
    // 3 4 17 20 1 11 7.
    const TSquaresFromOne path = {{5, 5}, {5, 4}, {6, 4}, {7, 4}, {7, 3}, {8, 3}, {8, 2}};
    for (const auto& [col, row] : path)
        ASSERT_EQ(X.Click(FWindow, QPoint(CellLeft(col - 1) + CellSize / 2, CellTop(row - 1) + CellSize / 2)), "");
    ASSERT_EQ(TakeFocusOffTheBoard(), "");
    const TBoardInImage board{QPointF(CellsLeft, CellsTop), double(CellPitch), double(CellSize)};
    const std::set<std::pair<int, int>> pathCells(path.begin(), path.end());
    ASSERT_TRUE(QTest::qWaitFor([&] { return PathLineCells(Shot(), Grid.topLeft()) == pathCells; }, 5000))
        << "the line is not on the path's squares";
    QTest::qWait(300); // the keyboard's frame gone with the focus
    const QImage shot = Shot();
    Keep(shot, "board-path-" + Name() + ".png");

    std::set<int> numbers;
    for (const auto& square : path)
        numbers.insert(NumberAt(square));
    int dimmed = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) {
            const bool onPath = Holds(path, {col, row});
            const bool onRecord = Holds(FinalRecordSquares, {col, row});
            const bool used = !onPath && numbers.count(NumberAt({col, row})) > 0;
            const TFill expected = onPath ? (onRecord ? TFill::SilverAndTint : TFill::Tint)
                                          : onRecord ? TFill::Silver
                                          : used     ? TFill::LightGrey
                                                     : TFill::White;
            const TFill fill = FillOf(shot, board.Inside(col, row));
            EXPECT_EQ(fill, expected) << SquareName({col, row}) << " is " << FillName(fill) << ", not "
                                      << FillName(expected);
            dimmed += used;
            const TNumberLook number = NumberLook(shot, board.NumberArea(col, row, 0.7, 0.65));
            EXPECT_TRUE(number.InkFound) << SquareName({col, row});
            EXPECT_GE(number.Contrast, ReadableContrast)
                << SquareName({col, row}) << ": " << DescribePixel(number.Ink) << " on " << DescribePixel(number.Under);
            EXPECT_FALSE(number.LineTouchesInk) << SquareName({col, row}) << ": the line touches the number";
        }
    EXPECT_GE(dimmed, 10);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto [col, row] = path[i - 1];
        const auto [nextCol, nextRow] = path[i];
        SCOPED_TRACE("from " + SquareName(path[i - 1]) + " to " + SquareName(path[i]));
        const QPointF from = board.Centre(col, row);
        QPointF to = board.Centre(nextCol, nextRow);
        if (i + 1 == path.size()) // to the ring round the end
            to -= (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * (CellSize / 3.0);
        const TLineAlong along = LineAlong(shot, from, to, 2);
        EXPECT_TRUE(along.Gaps.empty()) << along.Gaps.size() << " pixels of the way without the line";
        const QPoint crossing = Pixel(board.Crossing(col, row, nextCol, nextRow));
        EXPECT_TRUE(IsPathBlue(shot.pixel(crossing))) << "on the grid line: " << DescribePixel(shot.pixel(crossing));
    }
    int hidden = 0;
    const QPointF start = board.Centre(path.front().first, path.front().second);
    const QPointF end = board.Centre(path.back().first, path.back().second);
    EXPECT_TRUE(IsPathBlue(shot.pixel(Pixel(start)))) << "the start's disc";
    EXPECT_EQ(BlueRound(shot, end, 4, 2, hidden), 0) << "the end's ring is not open";
    EXPECT_GE(BlueRound(shot, end, 8.5, 2, hidden) + hidden, 15) << "the end's ring";
}

INSTANTIATE_TEST_SUITE_P(Schemes, DesktopColours, testing::Values(TScheme::Light, TScheme::Dark),
                         [](const testing::TestParamInfo<TScheme>& scheme) {
                             return scheme.param == TScheme::Light ? "Light" : "Dark";
                         });

namespace {

// The lengths of the white and the silver runs along one line of the image.
struct TRuns {
    std::vector<int> White, Silver;
};

TRuns RunsAlong(const QImage& Image, int Fixed, bool Vertical)
{
    TRuns runs;
    const int length = Vertical ? Image.height() : Image.width();
    QRgb last = 0;
    int count = 0;
    auto flush = [&] {
        if (count > 0 && last == qRgb(255, 255, 255))
            runs.White.push_back(count);
        if (count > 0 && last == qRgb(192, 192, 192))
            runs.Silver.push_back(count);
    };
    for (int i = 0; i < length; ++i) {
        const QRgb c = Vertical ? Image.pixel(Fixed, i) : Image.pixel(i, Fixed);
        if (c != last || count == 0) {
            flush();
            last = c;
            count = 0;
        }
        ++count;
    }
    flush();
    return runs;
}

class DesktopScale : public DesktopTest, public testing::WithParamInterface<double> {};

} // namespace

TEST_P(DesktopScale, GridLinesAndCellsAreEven)
{
    const double scale = GetParam();
    TXLaunch launch;
    launch.SetEnv = {{"QT_SCALE_FACTOR", QString::number(scale).toStdString()}};
    launch.LogFile = Artefact("scale-" + QString::number(scale).toStdString() + ".log");
    FProgram.emplace(ProgramPath(), launch);
    ASSERT_TRUE(FProgram->Started());
    FWindow = X.WaitForWindowOf(FProgram->Process(), 15000);
    ASSERT_NE(FWindow, 0u) << "no window of the program appeared";

    // The grid in screen pixels; a line through the first row of cells and
    // one through the first column, below and right of their numbers.
    auto device = [scale](int logical) { return static_cast<int>(std::lround(logical * scale)); };
    QImage grid;
    TRuns across, down;
    const int cellWidth = static_cast<int>(CellSize * scale);
    int tabs = 0;
    const bool even = QTest::qWaitFor(
        [&] {
            const QPoint client = X.ClientRect(FWindow).topLeft();
            grid = X.GrabRect(QRect(client + QPoint(device(Grid.left()), device(Grid.top())),
                                    QSize(device(Grid.width()), device(Grid.height()))));
            if (grid.isNull())
                return false;
            across = RunsAlong(grid, device(22), false);
            down = RunsAlong(grid, device(22), true);
            if (across.Silver.size() != 8 || down.Silver.size() != 8)
                return false;
            // The board has the keyboard focus at start, and its first cell
            // the frame that goes with it: Tab takes the focus on.
            if (!across.White.empty() && across.White[0] != cellWidth && tabs < 3) {
                ++tabs;
                X.Key("Tab");
                return false;
            }
            return true;
        },
        15000);
    Keep(grid, "grid-at-" + QString::number(scale).toStdString() + ".png");
    ASSERT_TRUE(even) << "the grid was not drawn with 8 lines each way";

    const int line = std::max(1, static_cast<int>(scale)), cell = static_cast<int>(CellSize * scale);
    for (const TRuns* runs : {&across, &down}) {
        for (const int l : runs->Silver)
            EXPECT_EQ(l, line) << "at scale " << scale;
        // The cells: every white run between two lines (the last one is the
        // rest of the client area, wider).
        ASSERT_GE(runs->White.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(runs->White[i], cell) << "cell " << i << " at scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, DesktopScale, testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& factor) {
                             return "x" + std::to_string(static_cast<int>(factor.param * 100));
                         });
