// Running another program from a test, on QProcess.
#include "ChildProcess.h"

#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Sets up everything that must be fixed before start; both ways of running a program go through
// it.
void Prepare(QProcess& Process, const std::string& Program, const std::vector<std::string>& Args,
             const TProcessOptions& Options)
{
    QStringList args;
    for (const std::string& arg : Args)
        args << QString::fromStdString(arg);
    Process.setProgram(QString::fromStdString(Program));
    Process.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removals come before settings, so a name in both lists ends up set: with DISPLAY unset and
    // also set to ":4711", the child sees ":4711".
    for (const std::string& name : Options.UnsetEnv)
        env.remove(QString::fromStdString(name));
    for (const auto& [name, value] : Options.SetEnv)
        env.insert(QString::fromStdString(name), QString::fromStdString(value));
    Process.setProcessEnvironment(env);
    if (!Options.WorkingDirectory.empty())
        Process.setWorkingDirectory(QString::fromStdString(Options.WorkingDirectory));
    if (!Options.StdinFile.empty())
        Process.setStandardInputFile(QString::fromStdString(Options.StdinFile));
    if (Options.MergeOutput)
        Process.setProcessChannelMode(QProcess::MergedChannels);
    if (!Options.StdoutFile.empty())
        Process.setStandardOutputFile(QString::fromStdString(Options.StdoutFile));
    std::function<void()> setup = Options.ChildSetup;
    // Runs in the child before the program is executed. The death signal is asked for first, so it
    // is in place whatever the caller's setup does; the lambda keeps its own copy of that
    // function.
    Process.setChildProcessModifier([setup] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (setup)
            setup();
    });
}

// Call only once the process has started. Closing the channel gives the child an end of input
// after the data, or at once when there is none; a program that reads to the end would otherwise
// wait for more.
void Feed(QProcess& Process, const TProcessOptions& Options)
{
    if (!Options.StdinFile.empty())
        return;
    if (!Options.StdinData.empty())
        Process.write(Options.StdinData.data(), static_cast<qint64>(Options.StdinData.size()));
    Process.closeWriteChannel();
}

// Expects a process that has ended, and adds to the Result passed in, so Started and TimedOut
// survive. After a crash Status stays at -1.
TProcessResult Collect(QProcess& Process, TProcessResult Result)
{
    // Nothing to read of what went into a file, or of standard error merged
    // into standard output.
    if (Process.isReadable()) {
        Result.Out += Process.readAllStandardOutput().toStdString();
        if (Process.processChannelMode() != QProcess::MergedChannels)
            Result.Err += Process.readAllStandardError().toStdString();
    }
    if (Process.exitStatus() == QProcess::CrashExit)
        Result.Crashed = true;
    else
        Result.Status = Process.exitCode();
    return Result;
}

} // namespace

TProcessResult RunProcess(const std::string& Program, const std::vector<std::string>& Args,
                          const TProcessOptions& Options)
{
    QProcess process;
    Prepare(process, Program, Args, Options);
    process.start();
    TProcessResult result;
    // A program that cannot be started gives the default result: Started false and Status -1.
    if (!process.waitForStarted(10000))
        return result;
    result.Started = true;
    Feed(process, Options);
    if (!process.waitForFinished(Options.TimeoutMs)) {
        result.TimedOut = true;
        process.kill();
        // Waits for the kill to take effect, so that Collect sees the final state: such a run has
        // both TimedOut and Crashed set.
        process.waitForFinished(5000);
    }
    return Collect(process, std::move(result));
}

TChildProcess::TChildProcess(const std::string& Program, const std::vector<std::string>& Args,
                             const TProcessOptions& Options)
    : FProcess(std::make_unique<QProcess>())
{
    Prepare(*FProcess, Program, Args, Options);
    FProcess->start();
    FStarted = FProcess->waitForStarted(10000);
    // A failed start is not reported here; the caller has to ask Started().
    if (FStarted)
        Feed(*FProcess, Options);
}

TChildProcess::~TChildProcess()
{
    if (FProcess->state() != QProcess::NotRunning) {
        FProcess->kill();
        FProcess->waitForFinished(5000);
    }
}

qint64 TChildProcess::Pid() const { return FProcess->processId(); }

bool TChildProcess::Running() const { return FProcess->state() == QProcess::Running; }

bool TChildProcess::WaitForExit(int Ms)
{
    // QProcess's waitForFinished returns false for a process that is no longer running, which
    // would read as "still runs" here.
    if (FProcess->state() == QProcess::NotRunning)
        return true;
    return FProcess->waitForFinished(Ms);
}

TProcessResult TChildProcess::Result()
{
    // Reading takes the output out of QProcess, so a second call does not give the same text
    // again. TimedOut stays false, as no time limit is applied here.
    TProcessResult result;
    result.Started = FStarted;
    return Collect(*FProcess, std::move(result));
}

void TChildProcess::Terminate() { FProcess->terminate(); }
