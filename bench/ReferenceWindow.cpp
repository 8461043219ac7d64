// A plain Qt window with the same controls as the program's (a board of
// 8 x 8 cells, a yellow text panel of 25 lines, a list, four buttons and a
// status bar), for the start-up benchmark to compare the program with.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

namespace {

// Draws 8 x 8 numbered cells, as a board does.
class TBoard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 8; ++row)
                painter.drawText(QRect(2 + col * 25, 2 + row * 25, 24, 24), QString::number(col + row));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    auto* client = new QWidget(&window); // owned by the window
    window.setCentralWidget(client);
    window.resize(657, 480);
    auto* board = new TBoard(client);
    board->setGeometry(240, 8, 206, 206);
    auto* memo = new QPlainTextEdit(client);
    memo->setGeometry(8, 8, 217, 393);
    memo->setStyleSheet(QStringLiteral("background: yellow"));
    QString text;
    for (int line = 1; line <= 25; ++line)
        text += QStringLiteral("Line %1 of the text panel\n").arg(line);
    memo->setPlainText(text);
    auto* list = new QListWidget(client);
    list->setGeometry(456, 8, 185, 385);
    const char* captions[] = {"Search", "Reset", "Random Board", "Print Grid"};
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QString::fromLatin1(captions[i]), client))->setGeometry(304, 240 + 40 * i, 99, 25);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("A status text"), &window), 1);
    window.show();
    return QApplication::exec();
}
