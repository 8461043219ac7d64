// The statistics' window as the user meets it: the boards solved, the runs
// of days, the best time of each board in a table, the last solve times as
// bars (read back from the pixels painted) and as a table that screen
// readers read as one; opened from the main window with what is kept, and
// closed with its Close button.
#include "GameStore.h"
#include "StatisticsWindow.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The last 30 solve times, the oldest first, and as the clock shows them.
const std::vector<int64_t> Times = {45000,  83000,  30000, 120000, 65000, 95000,  20000,  150000, 75000, 60000,
                                    110000, 40000,  135000, 55000, 90000, 25000,  100000, 70000,  125000, 35000,
                                    80000,  145000, 50000,  115000, 85000, 105000, 140000, 62000,  78000, 47000};
const char* const TimeTexts[30] = {"0:45", "1:23", "0:30", "2:00", "1:05", "1:35", "0:20", "2:30", "1:15", "1:00",
                                   "1:50", "0:40", "2:15", "0:55", "1:30", "0:25", "1:40", "1:10", "2:05", "0:35",
                                   "1:20", "2:25", "0:50", "1:55", "1:25", "1:45", "2:20", "1:02", "1:18", "0:47"};
constexpr int64_t LongestTime = 150000;

// 57 boards solved; the board of the day last solved on day 20822 (4
// January 2027), the third day in a row; nine days in a row at most.
TStats Literal()
{
    TStats stats;
    stats.Solved = 57;
    stats.Bests = {{7, {47000, 2}}, {12, {83000, 0}}, {20270104, {3725000, 1}}};
    stats.LastTimes = Times;
    stats.LastDailyDay = 20822;
    stats.DailyRun = 3;
    stats.LongestDailyRun = 9;
    return stats;
}

std::string LabelText(QWidget& Window, const char* Name)
{
    const auto* label = Window.findChild<QLabel*>(QString::fromLatin1(Name));
    return label ? label->text().toStdString() : "(no " + std::string(Name) + ")";
}

std::vector<std::vector<std::string>> TableRows(QWidget& Window, const char* Name)
{
    std::vector<std::vector<std::string>> rows;
    const auto* table = Window.findChild<QTableWidget*>(QString::fromLatin1(Name));
    if (!table) {
        ADD_FAILURE() << "no " << Name;
        return rows;
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        rows.emplace_back();
        for (int col = 0; col < table->columnCount(); ++col)
            rows.back().push_back(table->item(row, col) ? table->item(row, col)->text().toStdString() : "");
    }
    return rows;
}

// A bar of the chart as painted: its columns of pixels and its height.
struct TBar {
    int Left = 0, Right = 0;
    int Top = 0, Bottom = 0;
    int Height() const { return Bottom - Top + 1; }
};

// The bars in Image: runs of columns with pixels of the colour Bar, left to
// right; each one's top and bottom read in its middle column.
std::vector<TBar> BarsIn(const QImage& Image, QColor Bar)
{
    const auto isBar = [&](int X, int Y) { return Image.pixel(X, Y) == Bar.rgba(); };
    std::vector<TBar> bars;
    bool inBar = false;
    for (int x = 0; x < Image.width(); ++x) {
        bool any = false;
        for (int y = 0; y < Image.height() && !any; ++y)
            any = isBar(x, y);
        if (any && !inBar)
            bars.push_back({x, x, 0, 0});
        if (any)
            bars.back().Right = x;
        inBar = any;
    }
    for (TBar& bar : bars) {
        const int x = (bar.Left + bar.Right) / 2;
        int top = -1, bottom = -1;
        for (int y = 0; y < Image.height(); ++y)
            if (isBar(x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        bar.Top = top;
        bar.Bottom = bottom;
        // A bar is solid: no gap between its top and its bottom.
        for (int y = top; y <= bottom; ++y)
            EXPECT_TRUE(isBar(x, y)) << "a gap in the bar at " << x << "," << y;
    }
    return bars;
}

class StatisticsWindowTest : public testing::Test {
protected:
    // The window for the literal statistics on day Today.
    void Open(int64_t Today)
    {
        Window = std::make_unique<TStatisticsWindow>(Literal(), Today);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    std::unique_ptr<TStatisticsWindow> Window;
};

} // namespace

TEST_F(StatisticsWindowTest, TheLabelsSayTheNumbers)
{
    Open(20823);
    EXPECT_EQ(Window->windowTitle().toStdString(), "Statistics");
    EXPECT_EQ(LabelText(*Window, "SolvedLabel"), "Boards solved: 57");
    EXPECT_EQ(LabelText(*Window, "CurrentRunLabel"), "Current run of days with the board of the day solved: 3");
    EXPECT_EQ(LabelText(*Window, "LongestRunLabel"), "Longest run of days with the board of the day solved: 9");
}

TEST_F(StatisticsWindowTest, ARunWithADayMissedIsOver)
{
    // Solved last on the 4th: on that day and the next the run goes on,
    // on the 6th no longer.
    Open(20822);
    EXPECT_EQ(LabelText(*Window, "CurrentRunLabel"), "Current run of days with the board of the day solved: 3");
    Window.reset();
    Open(20824);
    EXPECT_EQ(LabelText(*Window, "CurrentRunLabel"), "Current run of days with the board of the day solved: 0");
    EXPECT_EQ(LabelText(*Window, "LongestRunLabel"), "Longest run of days with the board of the day solved: 9");
}

TEST_F(StatisticsWindowTest, TheBestTimesByBoardNumber)
{
    Open(20823);
    EXPECT_EQ(TableRows(*Window, "BestsTable"),
              (std::vector<std::vector<std::string>>{{"7", "0:47", "2"}, {"12", "1:23", "0"}, {"20270104", "1:02:05", "1"}}));
    const auto* table = Window->findChild<QTableWidget*>(QStringLiteral("BestsTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text().toStdString(), "Board");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text().toStdString(), "Best time");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text().toStdString(), "Hints");
}

TEST_F(StatisticsWindowTest, TheLastTimesInATableInOrder)
{
    Open(20823);
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 30; ++i)
        expected.push_back({std::to_string(i + 1), TimeTexts[i]});
    EXPECT_EQ(TableRows(*Window, "TimesTable"), expected);
    const auto* table = Window->findChild<QTableWidget*>(QStringLiteral("TimesTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text().toStdString(), "Solve");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text().toStdString(), "Time");
}

TEST_F(StatisticsWindowTest, TheChartPaintsABarForEachTimeAsHighAsItIsLong)
{
    Open(20823);
    auto* chart = Window->findChild<QWidget*>(QStringLiteral("TimesChart"));
    ASSERT_NE(chart, nullptr);
    const QImage image = chart->grab().toImage();
    const std::vector<TBar> bars = BarsIn(image, chart->palette().color(QPalette::Highlight));
    ASSERT_EQ(bars.size(), Times.size());
    const int tallest = std::max_element(bars.begin(), bars.end(), [](const TBar& A, const TBar& B) {
                            return A.Height() < B.Height();
                        })->Height();
    EXPECT_GE(tallest, 50) << "too small a chart to read";
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE("solve " + std::to_string(i + 1));
        // Standing on one line, left to right in the order of the times.
        EXPECT_EQ(bars[i].Bottom, bars[0].Bottom);
        if (i > 0) {
            EXPECT_GT(bars[i].Left, bars[i - 1].Right + 1) << "no gap between two bars";
        }
        const double expected = static_cast<double>(Times[i]) * tallest / LongestTime;
        EXPECT_LE(std::abs(bars[i].Height() - expected), 1.0) << bars[i].Height() << " pixels, not " << expected;
    }
}

TEST_F(StatisticsWindowTest, ScreenReadersReadTheTimesAsATable)
{
    Open(20823);
    auto* table = Window->findChild<QTableWidget*>(QStringLiteral("TimesTable"));
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Last solve times");
    QAccessibleTableInterface* cells = face->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 30);
    EXPECT_EQ(cells->columnCount(), 2);
    EXPECT_EQ(cells->columnDescription(1).toStdString(), "Time");
    QAccessibleInterface* last = cells->cellAt(29, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(QAccessible::Name).toStdString(), "0:47");

    // The chart is named for what it shows.
    auto* chart = Window->findChild<QWidget*>(QStringLiteral("TimesChart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name).toStdString(),
              "Last solve times as bars");

    // And the best times.
    auto* bests = Window->findChild<QTableWidget*>(QStringLiteral("BestsTable"));
    ASSERT_NE(bests, nullptr);
    QAccessibleInterface* bestsFace = QAccessible::queryAccessibleInterface(bests);
    EXPECT_EQ(bestsFace->text(QAccessible::Name).toStdString(), "Best times by board");
    ASSERT_NE(bestsFace->tableInterface(), nullptr);
    EXPECT_EQ(bestsFace->tableInterface()->rowCount(), 3);
    EXPECT_EQ(bestsFace->tableInterface()->columnCount(), 3);
}

TEST_F(StatisticsWindowTest, NoTimesYetNoBars)
{
    Window = std::make_unique<TStatisticsWindow>(TStats{}, 20823);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    EXPECT_EQ(LabelText(*Window, "SolvedLabel"), "Boards solved: 0");
    EXPECT_EQ(LabelText(*Window, "CurrentRunLabel"), "Current run of days with the board of the day solved: 0");
    EXPECT_TRUE(TableRows(*Window, "TimesTable").empty());
    EXPECT_TRUE(TableRows(*Window, "BestsTable").empty());
    auto* chart = Window->findChild<QWidget*>(QStringLiteral("TimesChart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(BarsIn(chart->grab().toImage(), chart->palette().color(QPalette::Highlight)).empty());
}

// From the main window, with the statistics it keeps.
class StatisticsFromTheWindowTest : public WindowTest {};

TEST_F(StatisticsFromTheWindowTest, ShowStatisticsOpensTheWindowWithWhatIsKeptAndCloseClosesIt)
{
    TGameStore().KeepStats(Literal());
    Form.ShowStatistics();
    HandlePendingEvents();
    QPointer<TStatisticsWindow> window = Form.findChild<TStatisticsWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle().toStdString(), "Statistics");
    EXPECT_EQ(LabelText(*window, "SolvedLabel"), "Boards solved: 57");
    EXPECT_EQ(TableRows(*window, "TimesTable").size(), 30u);
    EXPECT_EQ(TableRows(*window, "BestsTable").size(), 3u);

    auto* buttons = window->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text().remove(QLatin1Char('&')).toStdString(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000)) << "the window stayed";
    EXPECT_TRUE(Errors.empty());
}
