// The statistics in a small dialog of their own: the boards solved, the
// runs of days with the board of the day solved, the best time of each
// numbered board, and the last solve times as bars painted here, with the
// same times in a table beside them for screen readers.
#pragma once

#include "GameProgress.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPaintEvent;
class TGameStore;

// The last solve times as bars, the oldest on the left, each as high as its
// time is long beside the longest one, which fills the chart's height.
class TSolveTimesChart : public QWidget {
public:
    explicit TSolveTimesChart(std::vector<int64_t> Times, QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::vector<int64_t> FTimes;
};

class TStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // Stats as they stand on day Today (DayNumber), which tells whether the
    // run of days still goes on.
    TStatisticsWindow(const TStats& Stats, int64_t Today, QWidget* Parent = nullptr);
};

// The statistics kept in Store in a window over Parent, which owns it until
// it is closed.
TStatisticsWindow* OpenStatisticsWindow(TGameStore& Store, QWidget& Parent);
