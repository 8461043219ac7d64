// The printer in the manner of the desktop printer object: always the
// system's default printer, the printable page's size in printer pixels, and a
// job of one page painted through a QPainter between BeginDoc and EndDoc.
//
// Nothing is asked of the print system until it is needed: constructing a
// TPrinter is cheap and cannot fail; the first PageWidth() or BeginDoc() looks
// up the default printer and raises EPrinter when there is none, it cannot
// be used or the print service does not answer. EndDoc hands the page to the
// print system (see PrintTarget.h).
#pragma once

#include <QPainter>

#include <functional>
#include <memory>
#include <stdexcept>

class QPagedPaintDevice;
class TPrintTarget;

// What the printer raises; what() is the text the window shows.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPrinter {
public:
    // Starts painting on the page for BeginDoc: QPainter::begin by
    // default. A test can hand in its own to make the start fail.
    using TBeginPainter = std::function<bool(QPainter& Painter, QPagedPaintDevice& Page)>;

    TPrinter();
    explicit TPrinter(TBeginPainter BeginPainter);
    // Ends a job that is still running (see Abort).
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The printable area's width in printer pixels. Point (0, 0) of the
    // painter is the printable area's top-left corner, which lies inside the
    // paper by the page margins.
    int PageWidth();

    // Starts a job of one untitled page and the painter on it. Raises
    // EPrinter("Printer selected is not valid") when painting cannot start.
    void BeginDoc();
    // Ends the page and hands the job to the print system; raises EPrinter
    // when the print system refuses the job (with its reason), drops it at
    // once or does not answer.
    void EndDoc();
    // Ends a running job at once: nothing is sent. Does nothing when no job
    // runs.
    void Abort();
    bool Printing() const;

    // The page's painter while a job runs; throws std::logic_error otherwise.
    QPainter& Painter();

private:
    TBeginPainter FBeginPainter;
    // The default printer and the running job's page.
    std::unique_ptr<TPrintTarget> FTarget;
    QPainter FPainter;
    bool FPrinting = false;
};

// Keeps a job from being left open: BeginDoc on construction; Abort on
// destruction unless Finish (EndDoc) was called, e.g. when an exception leaves
// the drawing code.
class TPrintJob {
public:
    explicit TPrintJob(TPrinter& Printer);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    void Finish();

private:
    TPrinter& FPrinter;
    bool FOpen = true;
};
