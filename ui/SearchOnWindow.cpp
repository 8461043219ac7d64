// A search beside the window, reporting on the window's thread.
#include "SearchOnWindow.h"

#include "TApplication.h"

#include <utility>

TSearchOnWindow::TSearchOnWindow(QObject& Window, TPriority Priority)
    : QObject(&Window), FSearch(Priority == TPriority::Background)
{
}

TSearchOnWindow::~TSearchOnWindow() { FSearch.Stop(); }

template <class TReport>
std::function<void(const TReport&)> TSearchOnWindow::OnWindow(std::function<void(const TReport&)> Handler)
{
    if (!Handler)
        return nullptr;
    // The search reports on its own thread; each report is taken on this
    // object's, unless another search has come since (or this object went).
    const unsigned number = FNumber;
    return [this, number, Handler = std::move(Handler)](const TReport& Report) {
        QMetaObject::invokeMethod(
            this,
            [this, number, Handler, Report] {
                if (number == FNumber)
                    TApplication::Instance().Run([&] { Handler(Report); });
            },
            Qt::QueuedConnection);
    };
}

void TSearchOnWindow::Start(const TBoardValues& Board, int Jobs, bool Hold, TOnRecord OnRecord, TOnEnd OnEnd)
{
    ++FNumber;
    FSearch.Start(Board, Jobs, Hold, OnWindow<TSearchRecord>(std::move(OnRecord)),
                  OnWindow<TSearchThread::TEnd>([this, OnEnd = std::move(OnEnd)](const TSearchThread::TEnd& End) {
                      FSearch.Stop(); // its thread has ended: joined
                      OnEnd(End);
                  }));
}

void TSearchOnWindow::Stop()
{
    ++FNumber;
    FSearch.Stop();
}
