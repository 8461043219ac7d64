// How well the window keeps up while boards are pasted one after another,
// each starting the search of its longest length beside the window: 300
// pastes of a board whose length takes seconds to search. Measured are the
// time the 300 pastes take, the longest the window's event loop was late for
// a 10 ms tick during them, and how long after the last paste the window
// answers an event. Runs on the X server that DISPLAY names (the window's
// thread then waits on X as a user's does), or another platform by
// QT_QPA_PLATFORM:
//   scripts/with-service xvfb -- build/test/bench/dravosh_storm_bench
//   scripts/with-service xvfb -- taskset -c 3 build/test/bench/dravosh_storm_bench
#include "BoardText.h"
#include "CraftedBoard.h"
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr int Pastes = 300;

// The window shown and active, and the heavy board on the clipboard; false
// (the benchmark told why) when the window did not come up.
bool ReadyForTheStorm(TForm1& Form, benchmark::State& State)
{
    Form.show();
    Form.activateWindow();
    if (!QTest::qWaitForWindowActive(&Form)) {
        State.SkipWithError("the window was not activated");
        return false;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(BoardText(CraftedBoard())));
    QTest::qWait(100);
    return true;
}

void Storm(benchmark::State& State)
{
    for (auto _ : State) {
        TForm1 form;
        if (!ReadyForTheStorm(form, State))
            return;

        // A tick every 10 ms: how late it comes is how long the window did
        // not answer.
        QElapsedTimer sinceTick;
        qint64 worstLate = 0;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            worstLate = std::max(worstLate, sinceTick.restart() - 10);
        });
        sinceTick.start();
        tick.start();

        QElapsedTimer storm;
        storm.start();
        for (int i = 0; i < Pastes; ++i) {
            QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        const qint64 stormMs = storm.elapsed();
        // The pasted board is on show.
        if (form.findChild<TStringGrid*>(QStringLiteral("StringGrid1"))->CellText(1, 0) !=
            std::to_string(CraftedValue(1, 0))) {
            State.SkipWithError("the pastes did not arrive");
            return;
        }

        // After the last paste: how long until an event posted now is handled.
        QElapsedTimer answer;
        answer.start();
        bool answered = false;
        QMetaObject::invokeMethod(&form, [&] { answered = true; }, Qt::QueuedConnection);
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const qint64 answerMs = answer.elapsed();
        tick.stop();

        State.SetIterationTime(static_cast<double>(stormMs) / 1000.0);
        State.counters["storm_ms"] = static_cast<double>(stormMs);
        State.counters["worst_late_ms"] = static_cast<double>(worstLate);
        State.counters["answer_ms"] = static_cast<double>(answerMs);
        form.close();
    }
}

BENCHMARK(Storm)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Counts the Ctrl+V presses that reach the window.
class TPasteCount : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::ShortcutOverride && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->isWindow()) {
            const auto* key = static_cast<QKeyEvent*>(Event);
            if (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier)
                ++Count;
        }
        return false;
    }
};

// The same storm as a user makes it: the keys typed on the X server as fast
// as it takes them (xdotool), the window taking them from its queue. Measured
// is how long after the last key was typed the window has taken them all.
void StormThroughX(benchmark::State& State)
{
    for (auto _ : State) {
        TForm1 form;
        if (!ReadyForTheStorm(form, State))
            return;
        TPasteCount pastes;
        qApp->installEventFilter(&pastes);
        QStringList keys;
        for (int i = 0; i < Pastes; ++i)
            keys << QStringLiteral("ctrl+v");
        QProcess typist;
        typist.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                            QStringLiteral("1")} + keys);
        QElapsedTimer storm;
        storm.start();
        while (typist.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 typedMs = storm.elapsed();
        QElapsedTimer behind;
        behind.start();
        while (pastes.Count < Pastes && behind.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 behindMs = behind.elapsed();
        qApp->removeEventFilter(&pastes);
        if (pastes.Count < Pastes) {
            State.SkipWithError("the window did not take every key");
            return;
        }
        State.SetIterationTime(static_cast<double>(typedMs + behindMs) / 1000.0);
        State.counters["typed_ms"] = static_cast<double>(typedMs);
        State.counters["behind_ms"] = static_cast<double>(behindMs);
        form.close();
    }
}

BENCHMARK(StormThroughX)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
