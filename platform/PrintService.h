// The print service (CUPS) as the printer talks to it: which printer is the
// default one and what page it has, and handing it a finished document.
//
// Every question is asked on one connection of our own, with a bound on the
// connect and on each whole answer, counted from the question, and the
// window repaints while an answer is awaited; Qt's own printer lookups wait minutes for a service that has gone
// quiet, so they are not used. Everything CUPS-specific of the printer is
// here.
#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>
#include <string>

// The default printer as the service describes it.
struct TPrintDestination {
    std::string Name;     // the queue's name
    std::string Uri;      // the printer's URI, to address requests to
    std::string Resource; // the path part of Uri
    std::string Media;    // its default paper's keyword (empty if it names none)
    std::string StateMessage; // what it says about its state, e.g. why it refuses jobs
    bool Stopped = false; // stopped (cupsdisable): jobs wait in its queue
    QPageLayout Layout;   // its default paper with the margins it cannot print on
};

class TPrintService {
public:
    TPrintService();
    ~TPrintService();
    TPrintService(const TPrintService&) = delete;
    TPrintService& operator=(const TPrintService&) = delete;

    // The destination that LPDEST, PRINTER, the user's or the system's
    // lpoptions or else the service names as the default. Raises EPrinter:
    // "There is no default printer currently selected" when the service
    // answers and names none (or none by that name), "Printer selected is
    // not valid" when it gives no paper for it, and "The print service does
    // not answer" when it cannot be reached or does not answer in time.
    TPrintDestination DefaultDestination();

    // Sends the PDF file as a job of one document (titled Title unless that
    // is empty) to the destination. Raises EPrinter when the service refuses
    // the job, with its reason, or drops it at once (the reason in words),
    // or does not answer; and when the printer is stopped, saying that the
    // job waits in its queue.
    void Submit(const TPrintDestination& Destination, const QString& PdfFile, const std::string& Title);

private:
    struct TConnection;
    std::unique_ptr<TConnection> FConnection;
};

// The message for a print service that cannot be reached or does not answer.
extern const char PrintServiceDoesNotAnswer[];
