// The processors a search takes, and the priority of a search in the
// background, as the kernel tells them.
#include "CraftedBoard.h"
#include "Cpus.h"
#include "ParallelSearch.h"
#include "SearchThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct TQuotaCase {
    const char* Text;
    std::optional<int> Cpus;
};

// cgroup v2's cpu.max: "QUOTA PERIOD" in microseconds, or "max PERIOD".
TEST(CpusTest, AQuotaAllowsItsShareOfProcessorsRoundedUp)
{
    const TQuotaCase cases[] = {
        {"max 100000", std::nullopt}, {"100000 100000", 1}, {"150000 100000", 2}, {"50000 100000", 1},
        {"400000 100000\n", 4},       {"1 100000", 1},       {"0 100000", std::nullopt},
        {"-5 100000", std::nullopt},  {"junk", std::nullopt}, {"100000", std::nullopt},
        {"100000 0", std::nullopt},   {"12x 100000", std::nullopt},
    };
    for (const TQuotaCase& c : cases)
        EXPECT_EQ(QuotaCpus(c.Text), c.Cpus) << c.Text;
}

#ifdef __linux__
// How many processors a list of ranges names ("0-14", "0,2-5").
int ProcessorsIn(const std::string& List)
{
    std::istringstream ranges(List);
    int count = 0;
    for (std::string range; std::getline(ranges, range, ',');) {
        const std::size_t dash = range.find('-');
        const int first = std::stoi(range.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        count += last - first + 1;
    }
    return count;
}

std::string StatusLine(const std::filesystem::path& Status, const std::string& Name)
{
    std::ifstream in(Status);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(Name + ":", 0) == 0)
            return line.substr(line.find_first_not_of(" \t", Name.size() + 1));
    return {};
}

// With no quota on the test's control group (none here), the processors of
// its affinity: the kernel's own count.
TEST(CpusTest, ASearchTakesTheProcessorsOfTheAffinity)
{
    const int allowed = ProcessorsIn(StatusLine("/proc/self/status", "Cpus_allowed_list"));
    ASSERT_GT(allowed, 0);
    EXPECT_EQ(UsableCpus(), allowed);
    EXPECT_EQ(JobsForCores(1000), allowed);
    EXPECT_EQ(JobsForCores(1), 1);
}

// The scheduling policy of each of the process's threads, as the kernel
// says in /proc/self/task/TID/sched ("policy : 5" is SCHED_IDLE).
int Threads()
{
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

int IdleThreads()
{
    int idle = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream sched(task.path() / "sched");
        for (std::string line; std::getline(sched, line);)
            if (line.rfind("policy", 0) == 0 && line.substr(line.find(':') + 1).find('5') != std::string::npos)
                ++idle;
    }
    return idle;
}

// A search in the background: its thread and each of its workers at the
// lowest priority; a search in the foreground: none of them.
TEST(CpusTest, ABackgroundSearchRunsEveryThreadAtTheLowestPriority)
{
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "background" : "foreground");
        const int before = Threads();
        TSearchThread search(background);
        search.Start(CraftedBoard(), 3, false, nullptr, nullptr);
        // The search thread and its three workers, once they have started
        // (and set their priority, first thing).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Threads() < before + 4 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(Threads(), before + 4);
        EXPECT_EQ(IdleThreads(), background ? 4 : 0);
        search.Stop();
    }
}
#endif

} // namespace
