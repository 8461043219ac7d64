// The print tests' side of the private CUPS server.
#include "PrintServer.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <string>
#include <vector>

// Runs a program through RunProcess and repackages the result in Qt types. ExitCode is assigned
// only when the program started, ended in time and did not crash; otherwise it keeps TRunResult's
// initial value, so callers that compare it with 0 depend on that initial value.
TRunResult RunProgram(const QString& Program, const QStringList& Arguments, int TimeoutMs)
{
    std::vector<std::string> args;
    for (const QString& argument : Arguments)
        args.push_back(argument.toStdString());
    TProcessOptions options;
    options.TimeoutMs = TimeoutMs;
    const TProcessResult run = RunProcess(Program.toStdString(), args, options);
    TRunResult result;
    result.Output = QString::fromStdString(run.Out);
    result.Errors = QString::fromStdString(run.Err);
    // The first two cases replace whatever was captured from standard error with a message of
    // their own, for example "lpstat did not finish within 500 ms". After a crash the captured
    // text stays, as it may tell the cause.
    if (!run.Started)
        result.Errors = QStringLiteral("%1 could not be started").arg(Program);
    else if (run.TimedOut)
        result.Errors = QStringLiteral("%1 did not finish within %2 ms").arg(Program).arg(TimeoutMs);
    else if (!run.Crashed)
        result.ExitCode = run.Status;
    return result;
}

// Unset variables become empty strings here without complaint; MakeDefault() and Usable() turn
// them into test failures. The standard queue's name is read for every kind, because the
// destructor needs it to put the default destination back.
TPrintServer::TPrintServer(TQueueKind Kind)
    : FKind(Kind),
      FSocket(qEnvironmentVariable("CUPS_SERVER")),
      FDir(qEnvironmentVariable("DRAVOSH_CUPS_DIR")),
      FStandardQueue(qEnvironmentVariable("DRAVOSH_CUPS_QUEUE"))
{
    // Each kind sets either FOutput, one file, or FOutputDir, a folder with a file per job.
    // JobOutput() and WaitForNewJob() tell the two apart by whether FOutputDir is empty, so a new
    // kind must set just one of them.
    switch (Kind) {
    case TQueueKind::Standard:
        FQueue = FStandardQueue;
        FOutput = qEnvironmentVariable("DRAVOSH_CUPS_OUTPUT");
        break;
    case TQueueKind::Letter:
        FQueue = qEnvironmentVariable("DRAVOSH_CUPS_LETTER_QUEUE");
        FOutput = qEnvironmentVariable("DRAVOSH_CUPS_LETTER_OUTPUT");
        break;
    case TQueueKind::Margins:
        FQueue = qEnvironmentVariable("DRAVOSH_CUPS_MARGINS_QUEUE");
        FOutput = qEnvironmentVariable("DRAVOSH_CUPS_MARGINS_OUTPUT");
        break;
    case TQueueKind::Pdf:
        FQueue = qEnvironmentVariable("DRAVOSH_CUPS_PDF_QUEUE");
        FOutputDir = qEnvironmentVariable("DRAVOSH_CUPS_PDF_DIR");
        break;
    case TQueueKind::Ipp:
        FQueue = qEnvironmentVariable("DRAVOSH_CUPS_IPP_QUEUE");
        FOutputDir = qEnvironmentVariable("DRAVOSH_CUPS_IPP_DIR");
        break;
    }
}

QString AdminProgram(const QString& Name)
{
    // The administration programs often lie outside an ordinary user's PATH, hence the fallback:
    // "lpadmin" becomes "/usr/sbin/lpadmin". That path is not checked here; if nothing is there,
    // RunProgram reports that it could not be started.
    const QString found = QStandardPaths::findExecutable(Name);
    return found.isEmpty() ? QStringLiteral("/usr/sbin/") + Name : found;
}

namespace {

QString Lpadmin() { return AdminProgram(QStringLiteral("lpadmin")); }

// A refusing queue turns new jobs away at submission, while a disabled one takes them and leaves
// them waiting. ReleaseProgram() must name the exact opposite for each value, or the queue stays
// held after the test.
QString HoldProgram(THold Hold)
{
    return Hold == THold::Refuse ? QStringLiteral("cupsreject") : QStringLiteral("cupsdisable");
}

QString ReleaseProgram(THold Hold)
{
    return Hold == THold::Refuse ? QStringLiteral("cupsaccept") : QStringLiteral("cupsenable");
}

} // namespace

// Holds the queue for the life of the object. A constructor cannot return a result, so the outcome
// is kept for Made(), which a test should check before relying on the hold.
THeldQueue::THeldQueue(const QString& Queue, THold Hold, const QString& Reason) : FQueue(Queue), FHold(Hold)
{
    const TRunResult held = RunProgram(AdminProgram(HoldProgram(Hold)), {QStringLiteral("-r"), Reason, Queue});
    FMade = held.ExitCode == 0;
    FErrors = held.Errors.toStdString();
}

THeldQueue::~THeldQueue()
{
    // Releases the queue when a test leaves early. After an explicit Release() nothing more is
    // run, even if that call failed; here the result is dropped, so a test that cares about it
    // calls Release() itself.
    if (!FReleased)
        Release();
}

::testing::AssertionResult THeldQueue::Made() const
{
    return FMade ? ::testing::AssertionSuccess()
                 : ::testing::AssertionFailure() << HoldProgram(FHold).toStdString() << ": " << FErrors;
}

::testing::AssertionResult THeldQueue::Release()
{
    // Set before the program runs, so the destructor does not try a second time after a failure
    // already reported to the caller.
    FReleased = true;
    const TRunResult released = RunProgram(AdminProgram(ReleaseProgram(FHold)), {FQueue});
    if (released.ExitCode != 0)
        return ::testing::AssertionFailure() << ReleaseProgram(FHold).toStdString() << " (exit code "
                                             << released.ExitCode << "): " << released.Errors.toStdString();
    return ::testing::AssertionSuccess();
}

TPrintServer::~TPrintServer()
{
    // The default destination belongs to the server and outlives this object, so a later test
    // would otherwise print to this test's queue.
    if (FChangedDefault)
        RunProgram(Lpadmin(), {QStringLiteral("-d"), FStandardQueue});
}

::testing::AssertionResult TPrintServer::MakeDefault()
{
    // An empty name means that the queue was not made. This must come before the comparison below,
    // since two unset names would be equal and pass as success.
    if (FQueue.isEmpty())
        return ::testing::AssertionFailure()
               << "the private print server has no such queue; cups_start makes the PDF printer queue and the "
                  "driverless queue only as root with printer-driver-cups-pdf, cups-ipp-utils, dbus-daemon and "
                  "avahi-daemon installed (see its messages)";
    // The standard queue is taken to be the default already, as each object that changes the
    // default restores it on destruction. Usable() checks that this holds.
    if (FQueue == FStandardQueue)
        return ::testing::AssertionSuccess();
    // Set before lpadmin runs, so the default is restored even if the command times out or fails
    // after taking effect.
    FChangedDefault = true;
    const TRunResult made = RunProgram(Lpadmin(), {QStringLiteral("-d"), FQueue});
    if (made.ExitCode != 0)
        return ::testing::AssertionFailure() << "lpadmin -d " << FQueue.toStdString()
                                             << " failed: " << made.Errors.toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TPrintServer::Usable() const
{
    // The checks run from cheap to specific: the environment, the socket, the scheduler, the
    // default destination, the queue's device. No program is run until the socket is known to be
    // the private server's, so a wrong CUPS_SERVER never leads to questions to another server.
    // Call it after MakeDefault(), because the default must be this object's queue.
    if (FSocket.isEmpty())
        return ::testing::AssertionFailure()
               << "CUPS_SERVER is not set: the print tests need the private print server; run them "
                  "through scripts/test or scripts/with-service cups COMMAND";
    if (FDir.isEmpty() || FQueue.isEmpty() || (FOutput.isEmpty() && FOutputDir.isEmpty()))
        return ::testing::AssertionFailure()
               << "DRAVOSH_CUPS_DIR, the queue's name and its output must be set by scripts/lib/cups.sh's "
                  "cups_start (DRAVOSH_CUPS_QUEUE, DRAVOSH_CUPS_OUTPUT and the like); the PDF printer queue and "
                  "the driverless queue are made only as root";
    // The socket lies in a short folder of its own, which cups.sh names in
    // DIR/cupsd.sockets.
    QFile sockets(FDir + QStringLiteral("/cupsd.sockets"));
    // A missing or unreadable file gives an empty folder name, which fails the check below.
    // Trimming drops the line end: a file holding "/tmp/a" and a newline requires CUPS_SERVER to
    // be "/tmp/a/cups.sock".
    const QString socketDir =
        sockets.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(sockets.readAll()).trimmed() : QString();
    if (socketDir.isEmpty() || FSocket != socketDir + QStringLiteral("/cups.sock"))
        return ::testing::AssertionFailure() << "CUPS_SERVER (" << FSocket.toStdString()
                                             << ") is not the socket of the private server in "
                                             << FDir.toStdString() << " (its folder: "
                                             << socketDir.toStdString() << ")";
    const TRunResult running = RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    if (!running.Output.contains(QLatin1String("scheduler is running")))
        return ::testing::AssertionFailure() << "the private print server at " << FSocket.toStdString()
                                             << " does not answer: " << running.Output.toStdString()
                                             << running.Errors.toStdString();
    const TRunResult destination = RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-d")});
    // The whole line is compared, not just its end, so a queue whose name merely ends in this
    // one's does not pass.
    if (destination.Output.trimmed() != QStringLiteral("system default destination: %1").arg(FQueue))
        return ::testing::AssertionFailure() << "the default destination is not " << FQueue.toStdString()
                                             << ": " << destination.Output.toStdString();
    const TRunResult device = RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-v"), FQueue});
    // The device shows where the paper would go. Each kind has its own form of it, and the two
    // kinds that write into a folder must also have that folder under FDir.
    if (FKind == TQueueKind::Ipp) {
        // A printer of the test's own on this machine's loopback interface.
        static const QRegularExpression loopback(QStringLiteral(": ipp://localhost:\\d+/ipp/print$"));
        if (!device.Output.trimmed().contains(loopback) || !FOutputDir.startsWith(FDir))
            return ::testing::AssertionFailure() << FQueue.toStdString()
                                                 << " is not the IPP printer on the loopback port keeping its "
                                                    "documents under "
                                                 << FDir.toStdString() << ": " << device.Output.toStdString();
    } else if (FKind == TQueueKind::Pdf) {
        if (!device.Output.trimmed().endsWith(QLatin1String(": cups-pdf:/")) || !FOutputDir.startsWith(FDir))
            return ::testing::AssertionFailure() << FQueue.toStdString() << " is not the PDF printer writing under "
                                                 << FDir.toStdString() << ": " << device.Output.toStdString();
    } else if (!device.Output.trimmed().endsWith(FOutput))
        return ::testing::AssertionFailure() << FQueue.toStdString() << " does not print into "
                                             << FOutput.toStdString() << ": " << device.Output.toStdString();
    return ::testing::AssertionSuccess();
}

// Which is passed to lpstat's -W option and selects jobs by state. If lpstat fails without output,
// the set is empty, just as for a queue without jobs.
QSet<int> TPrintServer::Jobs(const QString& Which) const
{
    // Lines like "dravosh-test-12   root   5120   Tue Dec 22 13:49:37 2026".
    const TRunResult listed =
        RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-W"), Which, QStringLiteral("-o"), FQueue});
    const QString prefix = FQueue + QLatin1Char('-');
    QSet<int> jobs;
    for (const QString& line : listed.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString id = line.section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        // With the prefix "dravosh-test-", the id "dravosh-test-12" leaves "12" and gives job 12.
        // An id like "dravosh-test-letter-3" leaves "letter-3", which is no number, so ok stays
        // false and the line is skipped.
        const int job = id.startsWith(prefix) ? id.mid(prefix.size()).toInt(&ok) : 0;
        if (ok)
            jobs.insert(job);
    }
    return jobs;
}

QSet<int> TPrintServer::AllJobs() const { return Jobs(QStringLiteral("all")); }

QSet<int> TPrintServer::PendingJobs() const { return Jobs(QStringLiteral("not-completed")); }

QString TPrintServer::LogTail(int Lines) const
{
    QFile log(FDir + QStringLiteral("/log/error_log"));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no scheduler log at %1)").arg(log.fileName());
    // A log that ends in a newline yields an empty last element, which counts as one of the Lines.
    QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'));
    if (lines.size() > Lines)
        lines = lines.mid(lines.size() - Lines);
    return lines.join(QLatin1Char('\n'));
}

::testing::AssertionResult TPrintServer::WaitForNewJob(const QSet<int>& Before, int& Job, int TimeoutMs) const
{
    // Job stays 0 when no single finished job was found. Once one is found it is set, even if a
    // later check fails. Before must be taken from AllJobs() ahead of printing, or the new job
    // would be subtracted as an old one.
    Job = 0;
    const QDeadlineTimer deadline(TimeoutMs);
    QSet<int> fresh;
    while (true) {
        // AllJobs() includes completed jobs, so one that finishes between two polls is still seen.
        fresh = AllJobs() - Before;
        // Any unfinished job on the queue delays success, including one already listed in Before.
        if (fresh.size() == 1 && PendingJobs().isEmpty())
            break;
        if (fresh.size() > 1)
            return ::testing::AssertionFailure() << fresh.size() << " new jobs where one was expected";
        // Tested after the queries, so even a timeout of 0 gets one full look at the queue.
        if (deadline.hasExpired())
            return ::testing::AssertionFailure()
                   << (fresh.isEmpty() ? "no job arrived" : "the job did not finish") << " within " << TimeoutMs
                   << " ms; scheduler log:\n"
                   << LogTail().toStdString();
        QThread::msleep(50);
    }
    Job = *fresh.cbegin();

    // Finished is not printed: an aborted or cancelled job finishes too.
    QFile log(FDir + QStringLiteral("/log/error_log"));
    // The closing bracket after the number keeps job 1 from matching the entry of job 12.
    if (!log.open(QIODevice::ReadOnly) ||
        !QString::fromLocal8Bit(log.readAll()).contains(QStringLiteral("[Job %1] Job completed.").arg(Job)))
        return ::testing::AssertionFailure() << "job " << Job << " finished without being printed; scheduler log:\n"
                                             << LogTail().toStdString();
    // JobOutput() returns an empty path when it finds no file or several; isFile() is then false
    // and the job counts as having left no output.
    const QFileInfo output(JobOutput(Job));
    if (!output.isFile() || output.size() == 0)
        return ::testing::AssertionFailure() << "job " << Job << " left no output in "
                                             << (FOutputDir.isEmpty() ? FOutput : FOutputDir).toStdString();
    if (!output.isReadable())
        return ::testing::AssertionFailure() << "the job's output " << output.filePath().toStdString()
                                             << " cannot be read by this user";
    return ::testing::AssertionSuccess();
}

void TPrintServer::ClearOutput() const
{
    // The IPP folder has to be emptied before each job, since JobOutput() accepts only a single
    // file there. For the PDF printer FOutput is empty and nothing is removed: its file names
    // carry the job number.
    if (FKind == TQueueKind::Ipp) {
        QDir dir(FOutputDir);
        for (const QString& old : dir.entryList(QDir::Files))
            dir.remove(old);
    } else if (!FOutput.isEmpty())
        QFile::remove(FOutput);
}

QString TPrintServer::JobOutput(int Job) const
{
    if (FOutputDir.isEmpty())
        return FOutput;
    const QDir dir(FOutputDir);
    // cups-pdf names its file after the job's title and number; the IPP
    // printer numbers its jobs itself, so its one document since ClearOutput
    // is the job's.
    const QStringList made =
        FKind == TQueueKind::Ipp
            ? dir.entryList(QDir::Files)
            : dir.entryList({QStringLiteral("*job_%1.pdf").arg(Job), QStringLiteral("job_%1-*.pdf").arg(Job)},
                            QDir::Files);
    return made.size() == 1 ? dir.filePath(made.front()) : QString();
}

QString TPrintServer::SubmittedFile(int Job) const
{
    // The scheduler pads the job number to five digits and numbers the job's documents from 001,
    // so job 12 gives "spool/d00012-001", its first document as submitted.
    return QStringLiteral("%1/spool/d%2-001").arg(FDir).arg(Job, 5, 10, QLatin1Char('0'));
}

int TPrintServer::LoggedPages(int Job) const
{
    // "dravosh-test root 3 [22/Dec/2026:13:50:05 +0000] total 1 - localhost ..."
    QFile log(FDir + QStringLiteral("/log/page_log"));
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    // The queue's name is escaped because it may hold characters special to a regular expression.
    // The multiline option lets ^ match at each line of the log. In the line above, queue
    // "dravosh-test" and job 3 capture "1". Without a log or such a line the result is -1, which
    // differs from a logged total of 0.
    const QRegularExpression entry(QStringLiteral("^%1 \\S+ %2 \\[[^]]*\\] total (\\d+) ")
                                       .arg(QRegularExpression::escape(FQueue))
                                       .arg(Job),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = entry.match(QString::fromLocal8Bit(log.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

::testing::AssertionResult RenderPages(const QString& File, int Dpi, const QString& Directory, QList<QImage>& Pages)
{
    Pages.clear();
    QDir dir(Directory);
    if (!dir.mkpath(QStringLiteral(".")))
        return ::testing::AssertionFailure() << "cannot make " << Directory.toStdString();
    // Pages left from a longer document would otherwise be read as further pages of this one,
    // since the loop below goes on until a number is missing.
    for (const QString& old : dir.entryList({QStringLiteral("page-*.png")}, QDir::Files))
        dir.remove(old);
    // Ghostscript fills in the %d itself, counting from 1. Dpi sets the image size: a Letter page
    // at 72 dpi becomes 612 by 792 pixels. The limit is two minutes.
    const TRunResult gs = RunProgram(
        QStringLiteral("gs"),
        {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
         QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r%1").arg(Dpi), QStringLiteral("-o"),
         dir.filePath(QStringLiteral("page-%d.png")), File},
        120000);
    if (gs.ExitCode != 0)
        return ::testing::AssertionFailure() << "Ghostscript failed (" << gs.ExitCode << "): " << gs.Errors.toStdString()
                                             << gs.Output.toStdString();
    for (int page = 1;; ++page) {
        const QString name = dir.filePath(QStringLiteral("page-%1.png").arg(page));
        if (!QFileInfo::exists(name))
            break;
        QImage image(name);
        if (image.isNull())
            return ::testing::AssertionFailure() << "cannot load " << name.toStdString();
        // One pixel format for all pages lets tests compare or scan them alike, however Qt loaded
        // the PNG. If a later page cannot be loaded, the earlier ones remain in Pages.
        Pages.append(image.convertToFormat(QImage::Format_RGB32));
    }
    return ::testing::AssertionSuccess();
}
