// Where the printer's page goes: the one part of the printer that differs
// between print systems. Where there is CUPS the page is painted into a PDF
// document that the print service (PrintService) is handed; elsewhere
// (Windows) it is painted on Qt's printer for the system's default printer,
// which hands it to the system's spooler. CMake builds one of the two.
#pragma once

#include <memory>

// The resolution of the pages the program prints where it paints them itself
// (CUPS), and of the sheet it saves as a PDF file: that of the printers it
// prints on, in dots per inch.
constexpr int PrintResolution = 1200;

class QPagedPaintDevice;
class QPainter;

class TPrintTarget {
public:
    // Asks the print system nothing yet.
    TPrintTarget();
    ~TPrintTarget();
    TPrintTarget(const TPrintTarget&) = delete;
    TPrintTarget& operator=(const TPrintTarget&) = delete;

    // The default printer's printable width in its pixels; it is looked up
    // on first use (by this or Open). Raises EPrinter as TPrinter::PageWidth.
    int PageWidth();
    // Starts a job of one untitled page: the device to paint it on. Raises
    // EPrinter like PageWidth, and "Printer selected is not valid" when no
    // page can be made.
    QPagedPaintDevice& Open();
    // Ends Painter on the page and hands the page to the print system.
    // Raises EPrinter when the page cannot be finished or the print system
    // refuses it.
    void Finish(QPainter& Painter);
    // Ends Painter, if it is active, and drops the page: nothing is sent
    // where the print system allows it.
    void Drop(QPainter& Painter);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
