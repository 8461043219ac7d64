// The print tests' side of the private CUPS server that scripts/lib/cups.sh
// starts: which queue and output file it has, its jobs, waiting for a job to
// be printed, and turning the printed PostScript into page images.
#pragma once

#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <exception>
#include <string>

// A program's run: its exit code (-1 when it did not finish in time or could
// not be started) and what it wrote.
struct TRunResult {
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// Runs the program and waits for it, at most TimeoutMs milliseconds.
TRunResult RunProgram(const QString& Program, const QStringList& Arguments, int TimeoutMs = 30000);

// A CUPS administration program (lpadmin, cupsreject, ...): they live in
// sbin, which need not be on the PATH.
QString AdminProgram(const QString& Name);

// A queue held, for as long as this lives or until Release: refusing jobs
// (cupsreject, cupsaccept again) or stopped, taking jobs and keeping them
// (cupsdisable, cupsenable again), with the reason the service gives.
enum class THold { Refuse, Stop };

class THeldQueue {
public:
    THeldQueue(const QString& Queue, THold Hold, const QString& Reason);
    // Releases the queue unless Release did.
    ~THeldQueue();
    THeldQueue(const THeldQueue&) = delete;
    THeldQueue& operator=(const THeldQueue&) = delete;

    // Success when the queue was held; otherwise why not.
    ::testing::AssertionResult Made() const;
    // Lets the queue take (or print) jobs again; success when that worked.
    ::testing::AssertionResult Release();

private:
    QString FQueue;
    THold FHold;
    bool FMade = false;
    bool FReleased = false;
    std::string FErrors;
};

// The private server's queues: the default one (generic PostScript on A4),
// the same printer on Letter paper, the same on A4 with a margin of its own
// on each side, the PDF printer (cups-pdf) and the driverless queue of an IPP
// Everywhere printer (ippeveprinter).
enum class TQueueKind { Standard, Letter, Margins, Pdf, Ipp };

class TPrintServer {
public:
    // Reads the server's whereabouts and the queue's from the environment
    // (CUPS_SERVER, DRAVOSH_CUPS_DIR, DRAVOSH_CUPS_QUEUE, DRAVOSH_CUPS_OUTPUT,
    // DRAVOSH_CUPS_LETTER_*, DRAVOSH_CUPS_MARGINS_*, DRAVOSH_CUPS_PDF_*,
    // DRAVOSH_CUPS_IPP_*).
    explicit TPrintServer(TQueueKind Kind = TQueueKind::Standard);
    // Makes the standard queue the default again if MakeDefault changed it.
    ~TPrintServer();
    TPrintServer(const TPrintServer&) = delete;
    TPrintServer& operator=(const TPrintServer&) = delete;

    // Makes this queue the server's default destination, for as long as this
    // object lives.
    ::testing::AssertionResult MakeDefault();

    // Success when the private server answers, this queue is the default
    // destination and prints where expected; otherwise why not. Nothing is
    // ever printed unless this holds, so that no test job can go to a real
    // printer.
    ::testing::AssertionResult Usable() const;

    const QString& Queue() const { return FQueue; }
    // The file that each job of a file queue overwrites (empty for the PDF
    // printer and the IPP printer, which write a file a job into OutputDir).
    const QString& OutputFile() const { return FOutput; }
    const QString& OutputDir() const { return FOutputDir; }
    // Removes what earlier jobs printed where the next job's output cannot
    // be told apart from theirs (the file queues, the IPP printer).
    void ClearOutput() const;
    // Where the job's printed output is.
    QString JobOutput(int Job) const;

    // The numbers of the queue's jobs: all of them, or those not finished.
    QSet<int> AllJobs() const;
    QSet<int> PendingJobs() const;

    // Waits until exactly one job not in Before has been printed and no job
    // is left in the queue, at most TimeoutMs milliseconds; sets Job to its
    // number. Fails when the job was aborted or more than one new job came.
    ::testing::AssertionResult WaitForNewJob(const QSet<int>& Before, int& Job, int TimeoutMs = 90000) const;

    // The document the program submitted for the job (kept in the spool).
    QString SubmittedFile(int Job) const;
    // The pages that the scheduler's log counted for the job, -1 if none.
    int LoggedPages(int Job) const;
    // The last lines of the scheduler's log, to explain a failure.
    QString LogTail(int Lines = 40) const;

private:
    QSet<int> Jobs(const QString& Which) const;

    TQueueKind FKind;
    QString FSocket;
    QString FDir;
    QString FStandardQueue;
    QString FQueue;
    QString FOutput;
    QString FOutputDir;
    bool FChangedDefault = false;
};

// Renders every page of a PostScript or PDF file with Ghostscript at the
// given resolution into Directory/page-N.png and loads them, first page first.
::testing::AssertionResult RenderPages(const QString& File, int Dpi, const QString& Directory,
                                       QList<QImage>& Pages);

// What the call raised, or a note that it raised nothing.
template <typename TCall>
std::string RaisedBy(TCall Call)
{
    try {
        Call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing raised)";
}
