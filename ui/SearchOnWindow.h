// A search beside the window, its reports taken on the window's thread: the
// one owner of its search thread. A report still on its way when the search
// is stopped, started anew or the object goes is dropped.
#pragma once

#include "SearchThread.h"

#include <QObject>

#include <functional>

class TSearchOnWindow final : public QObject {
    Q_OBJECT
public:
    using TOnRecord = std::function<void(const TSearchRecord& Record)>;
    using TOnEnd = std::function<void(const TSearchThread::TEnd& End)>;

    // A search in the background never takes the window's time: it runs at
    // the system's lowest priority.
    enum class TPriority { Normal, Background };
    TSearchOnWindow(QObject& Window, TPriority Priority);
    // Stops the search before the window it reports to goes.
    ~TSearchOnWindow() override;
    TSearchOnWindow(const TSearchOnWindow&) = delete;
    TSearchOnWindow& operator=(const TSearchOnWindow&) = delete;

    // Searches Board on Jobs threads; OnRecord (may be empty) and OnEnd run on
    // the window's thread, inside the application's error display. With
    // Hold the search waits after each record until Release() or Finish().
    void Start(const TBoardValues& Board, int Jobs, bool Hold, TOnRecord OnRecord, TOnEnd OnEnd);
    void Release() { FSearch.Release(); }
    void Finish() { FSearch.Finish(); }
    // Abandons the search; nothing more of it is reported.
    void Stop();

private:
    template <class TReport>
    std::function<void(const TReport&)> OnWindow(std::function<void(const TReport&)> Handler);

    TSearchThread FSearch;
    // Each search has its own number: the reports of another are dropped.
    unsigned FNumber = 0;
};
