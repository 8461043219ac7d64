// How long the window program takes from its start until its window is
// mapped, beside a plain Qt window with the same controls
// (dravosh_reference_window), started in turns so that both meet the same
// machine. Needs the X server that DISPLAY names, with no window manager:
//   scripts/with-service xvfb -- build/test/bench/dravosh_startup_bench
// Reports the medians of both and their ratio. DRAVOSH_BENCH_PROGRAM and
// DRAVOSH_BENCH_REFERENCE name other programs to compare, such as a script
// that starts one of them in another way.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// The X connection that hears of every top-level window mapped.
class TMapWatch {
public:
    TMapWatch() : FConnection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(FConnection))
            throw std::runtime_error("no X server (DISPLAY)");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(FConnection);
    }
    ~TMapWatch() { xcb_disconnect(FConnection); }
    TMapWatch(const TMapWatch&) = delete;
    TMapWatch& operator=(const TMapWatch&) = delete;

    // Drops what came before.
    void Drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection))
            std::free(event);
    }
    // Waits for the next top-level window to be mapped, while Pid runs,
    // for ten seconds at most.
    void WaitForMap(pid_t Pid)
    {
        const TClock::time_point deadline = TClock::now() + std::chrono::seconds(10);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped)
                    return;
            }
            if (xcb_connection_has_error(FConnection))
                throw std::runtime_error("the X connection broke");
            int status = 0;
            if (waitpid(Pid, &status, WNOHANG) == Pid)
                throw std::runtime_error("the program ended before its window was mapped");
            if (TClock::now() > deadline)
                throw std::runtime_error("no window was mapped within ten seconds");
            pollfd ready{xcb_get_file_descriptor(FConnection), POLLIN, 0};
            poll(&ready, 1, 10);
        }
    }

private:
    xcb_connection_t* FConnection;
};

// Starts Program, waits for its window and ends it; returns the time to the
// map in milliseconds.
double MapTime(TMapWatch& Watch, const std::string& Program)
{
    Watch.Drain();
    char* argv[] = {const_cast<char*>(Program.c_str()), nullptr};
    const TClock::time_point start = TClock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, Program.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + Program);
    Watch.WaitForMap(pid);
    const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

std::string ProgramNamed(const char* Variable, const char* Default)
{
    const char* named = std::getenv(Variable);
    return named && *named ? named : Default;
}

void BM_WindowMaps(benchmark::State& State)
{
    const std::string programFile = ProgramNamed("DRAVOSH_BENCH_PROGRAM", DRAVOSH_PROGRAM);
    const std::string referenceFile = ProgramNamed("DRAVOSH_BENCH_REFERENCE", DRAVOSH_REFERENCE);
    TMapWatch watch;
    std::vector<double> program, reference;
    try {
        for (auto _ : State) {
            // In turns, the first of each pair alternating.
            if (program.size() % 2 == 0) {
                program.push_back(MapTime(watch, programFile));
                reference.push_back(MapTime(watch, referenceFile));
            } else {
                reference.push_back(MapTime(watch, referenceFile));
                program.push_back(MapTime(watch, programFile));
            }
            State.SetIterationTime(program.back() / 1000);
        }
    } catch (const std::exception& e) {
        State.SkipWithError(e.what());
        return;
    }
    const double p = Median(program), r = Median(reference);
    State.counters["program_ms"] = p;
    State.counters["reference_ms"] = r;
    State.counters["ratio"] = r > 0 ? p / r : 0;
}

} // namespace

BENCHMARK(BM_WindowMaps)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);
