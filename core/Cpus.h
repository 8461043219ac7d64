// What the machine gives this process to search with: the processors it may
// really run on, and the lowest priority for work beside a window.
#pragma once

#include <optional>
#include <string>

// The processors this process may run on: those of its CPU affinity, fewer
// where its control group's CPU quota allows fewer (Linux); the processors
// the process may use on Windows; at least 1.
int UsableCpus();

// The CPU count a control group's quota allows, from the text of its
// cgroup v2 "cpu.max" file ("max 100000", "150000 100000"): the quota over
// the period, rounded up; none without a quota or for text of another form.
std::optional<int> QuotaCpus(const std::string& CpuMax);

// Puts the calling thread at the lowest priority the system has for work
// that must never take the time of a window (SCHED_IDLE on Linux, nice 19
// where that is refused; the idle thread priority on Windows). Threads it
// starts afterwards are told so by BackgroundThread().
void MakeThisThreadBackground();
// Whether the calling thread was made a background one.
bool BackgroundThread();
