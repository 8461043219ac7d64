// The processors a search may use, and its priority.
#include "Cpus.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

thread_local bool Background = false;

#if defined(__linux__)
// The quota of this process's control group (cgroup v2), read where
// /proc/self/cgroup names it; none without one.
std::optional<int> ControlGroupCpus()
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        if (line.rfind("0::", 0) != 0)
            continue;
        // The group and each one above it may set a quota: the least counts.
        std::string path = line.substr(3);
        std::optional<int> least;
        for (;;) {
            std::ifstream max("/sys/fs/cgroup" + path + "/cpu.max");
            std::string text;
            if (max && std::getline(max, text)) {
                const std::optional<int> cpus = QuotaCpus(text);
                if (cpus && (!least || *cpus < *least))
                    least = cpus;
            }
            if (path.empty() || path == "/")
                break;
            path.erase(path.rfind('/'));
        }
        return least;
    }
    return std::nullopt;
}
#endif

} // namespace

std::optional<int> QuotaCpus(const std::string& CpuMax)
{
    std::istringstream in(CpuMax);
    std::string quota;
    long long period = 0;
    if (!(in >> quota >> period) || period <= 0 || quota == "max")
        return std::nullopt;
    std::size_t used = 0;
    long long microseconds = 0;
    try {
        microseconds = std::stoll(quota, &used);
    } catch (...) {
        return std::nullopt;
    }
    if (used != quota.size() || microseconds <= 0)
        return std::nullopt;
    return static_cast<int>(std::min<long long>((microseconds + period - 1) / period, 1 << 16));
}

int UsableCpus()
{
    int cpus = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cpus = CPU_COUNT(&set);
    if (const std::optional<int> quota = ControlGroupCpus())
        cpus = std::min(cpus, *quota);
#elif defined(_WIN32)
    // The mask speaks of one group of at most 64 processors: a larger
    // machine keeps the count of them all.
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (cpus <= 64 && GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        cpus = 0;
        for (; process != 0; process &= process - 1)
            ++cpus;
    }
#endif
    return std::max(cpus, 1);
}

void MakeThisThreadBackground()
{
    Background = true;
#if defined(__linux__)
    const sched_param param{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#elif defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
#endif
}

bool BackgroundThread() { return Background; }
