// The statistics' dialog and its chart of the last solve times.
#include "StatisticsWindow.h"

#include "GameMessage.h"
#include "GameStore.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The chart: room around the bars, a slot for each of the times kept, and
// the height of the longest bar.
constexpr int ChartMargin = 4;
constexpr int BarSlot = 8;
constexpr int BarGap = 2;
constexpr int ChartBarsHeight = 100;

// A table of read-only texts, one row for each item of Rows, under the
// column titles Columns; Name is what screen readers call it.
QTableWidget* TextTable(const QString& ObjectName, const QString& Name, const QStringList& Columns,
                        const std::vector<QStringList>& Rows, QWidget* Parent)
{
    auto* table = new QTableWidget(static_cast<int>(Rows.size()), static_cast<int>(Columns.size()),
                                   Parent); // owned by the dialog
    table->setObjectName(ObjectName);
    table->setAccessibleName(Name);
    table->setHorizontalHeaderLabels(Columns);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col) {
            auto* item = new QTableWidgetItem(Rows[static_cast<std::size_t>(row)].value(col)); // owned by the table
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, col, item);
        }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QString Clock(int64_t Ms) { return QString::fromStdString(ClockText(Ms)); }

} // namespace

TSolveTimesChart::TSolveTimesChart(std::vector<int64_t> Times, QWidget* Parent)
    : QWidget(Parent), FTimes(std::move(Times))
{
    setFixedSize(2 * ChartMargin + static_cast<int>(KeptTimes) * BarSlot, 2 * ChartMargin + ChartBarsHeight);
}

void TSolveTimesChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const int64_t longest = FTimes.empty() ? 0 : *std::max_element(FTimes.begin(), FTimes.end());
    const int bottom = ChartMargin + ChartBarsHeight;
    for (std::size_t i = 0; i < FTimes.size() && i < KeptTimes; ++i) {
        // At least a pixel, so that each time shows, however short.
        const int64_t scaled = longest > 0 ? (FTimes[i] * ChartBarsHeight + longest / 2) / longest : 0;
        const int height = std::max(1, static_cast<int>(scaled));
        const int left = ChartMargin + static_cast<int>(i) * BarSlot + BarGap / 2;
        painter.fillRect(QRect(left, bottom - height, BarSlot - BarGap, height), palette().color(QPalette::Highlight));
    }
}

TStatisticsWindow::TStatisticsWindow(const TStats& Stats, int64_t Today, QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this); // owned by the dialog, as everything below

    const auto label = [this, layout](const char* Name, const QString& Text) {
        auto* shown = new QLabel(Text, this);
        shown->setObjectName(QString::fromLatin1(Name));
        layout->addWidget(shown);
        return shown;
    };
    label("SolvedLabel", tr("Boards solved: %1").arg(Stats.Solved));
    label("CurrentRunLabel",
          tr("Current run of days with the board of the day solved: %1").arg(CurrentDailyRun(Stats, Today)));
    label("LongestRunLabel", tr("Longest run of days with the board of the day solved: %1").arg(Stats.LongestDailyRun));

    // The best game of each numbered board, in the order of their numbers.
    std::vector<QStringList> bests;
    for (const auto& [number, best] : Stats.Bests)
        bests.push_back({QString::number(number), Clock(best.Ms), QString::number(best.Hints)});
    const QString bestsName = tr("Best times by board");
    QLabel* bestsTitle = label("BestsTitle", bestsName);
    QTableWidget* bestsTable =
        TextTable(QStringLiteral("BestsTable"), bestsName, {tr("Board"), tr("Best time"), tr("Hints")}, bests, this);
    bestsTitle->setBuddy(bestsTable);
    layout->addWidget(bestsTable);

    // The last times, the oldest first: as bars, and as a table beside them.
    std::vector<QStringList> times;
    for (std::size_t i = 0; i < Stats.LastTimes.size(); ++i)
        times.push_back({QString::number(i + 1), Clock(Stats.LastTimes[i])});
    const QString timesName = tr("Last solve times");
    QLabel* timesTitle = label("TimesTitle", timesName);
    auto* timesRow = new QHBoxLayout;
    auto* chart = new TSolveTimesChart(Stats.LastTimes, this);
    chart->setObjectName(QStringLiteral("TimesChart"));
    chart->setAccessibleName(tr("Last solve times as bars"));
    chart->setAccessibleDescription(tr("The table beside the bars holds the same times"));
    timesRow->addWidget(chart, 0, Qt::AlignTop);
    QTableWidget* timesTable = TextTable(QStringLiteral("TimesTable"), timesName, {tr("Solve"), tr("Time")}, times, this);
    timesTitle->setBuddy(timesTable);
    timesRow->addWidget(timesTable, 1);
    layout->addLayout(timesRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
}

TStatisticsWindow* OpenStatisticsWindow(TGameStore& Store, QWidget& Parent)
{
    auto* window = new TStatisticsWindow(Store.Stats(), Store.TodayNumber(), &Parent); // owned by Parent until it closes
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}
