// Running another program from a test: to its end (RunProcess), or alongside
// the test while it works with it (TChildProcess). Both are QProcess inside;
// this is the one way the tests start a child process.
#pragma once

#include <QProcess>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct TProcessOptions {
    // Standard input: StdinFile when set, else StdinData written and closed.
    std::string StdinFile;
    std::string StdinData;
    // Standard output into this file instead of capturing it (e.g. /dev/full).
    std::string StdoutFile;
    // Standard error into the same place as standard output (a log file, say).
    bool MergeOutput = false;
    // Environment changes on top of the test's own environment.
    std::vector<std::pair<std::string, std::string>> SetEnv;
    std::vector<std::string> UnsetEnv;
    std::string WorkingDirectory;
    // Runs in the child between fork and exec (a resource limit, say); only
    // async-signal-safe calls belong here. The child always gets SIGKILL when
    // the test process dies, so nothing outlives a crashed test.
    std::function<void()> ChildSetup;
    // RunProcess only: how long the program may take before it is killed.
    int TimeoutMs = 60000;
};

struct TProcessResult {
    bool Started = false;
    bool TimedOut = false;
    bool Crashed = false; // ended by a signal (or killed after the time-out)
    int Status = -1;      // exit status when it exited normally
    std::string Out;      // standard output, unless it went into a file
    std::string Err;      // standard error

    // It ran to a normal exit: neither killed nor timed out.
    bool RanToItsEnd() const { return Started && !Crashed && !TimedOut; }
};

// Runs Program with Args to its end and collects what it wrote.
TProcessResult RunProcess(const std::string& Program, const std::vector<std::string>& Args,
                          const TProcessOptions& Options = {});

// A program that runs while the test works with it; killed and waited for
// when this object goes.
class TChildProcess {
public:
    TChildProcess(const std::string& Program, const std::vector<std::string>& Args,
                  const TProcessOptions& Options = {});
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    bool Started() const { return FStarted; }
    qint64 Pid() const;
    bool Running() const;
    // Waits up to Ms for the program to end; false if it still runs.
    bool WaitForExit(int Ms);
    // After it ended: its status as RunProcess reports it, with all it wrote.
    TProcessResult Result();
    // Asks it to end (SIGTERM).
    void Terminate();
    QProcess& Process() { return *FProcess; }

private:
    std::unique_ptr<QProcess> FProcess;
    bool FStarted = false;
};
