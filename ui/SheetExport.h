// The sheet that Print Grid prints, saved as a PDF file on the paper of the
// user's locale.
#pragma once

#include <QPageSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// The paper of the user's locale: Letter or A4.
QPageSize LocalePaper();

// Paints the sheet on a page whose printable area is PageWidth pixels wide.
using TPaintSheet = std::function<void(QPainter& Painter, int PageWidth)>;

// The sheet as one vector page of a PDF file; raises std::runtime_error when
// the file cannot be written. A file that was there stays as it was then.
void WriteSheetPdf(const QString& FileName, const TPaintSheet& Paint);

// Asks where to save the sheet, starting in the folder last saved to (the
// documents folder the first time); an empty name when the user cancels.
class TSheetFolder {
public:
    QString AskFileName(QWidget& Parent);

private:
    QString FFolder;
};
