// A drag source for the desktop tests, as a file manager is one: a small
// window at the screen's top-left corner that, when the mouse is pressed in
// it, drags the files named on its command line, then prints "taken" or
// "refused" for what the drop target made of them. The drag is over for it
// before the target has asked for the files, so it stays a few seconds more
// to answer, as a file manager would, then ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

class TDragSource : public QWidget {
public:
    explicit TDragSource(QList<QUrl> Files) : FFiles(std::move(Files)) {}

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* files = new QMimeData;
        files->setUrls(FFiles);
        drag->setMimeData(files);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("%s\n", done == Qt::IgnoreAction ? "refused" : "taken");
        std::fflush(stdout);
        QTimer::singleShot(5000, qApp, &QApplication::quit);
    }

private:
    QList<QUrl> FFiles;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QList<QUrl> files;
    // A name, or a file: URL as it is, with its bytes percent-encoded (so
    // that a name which is no valid text keeps its bytes on the way here).
    for (const QString& name : QApplication::arguments().mid(1))
        files.append(name.startsWith(QLatin1String("file:")) ? QUrl::fromEncoded(name.toLatin1())
                                                             : QUrl::fromLocalFile(name));
    TDragSource source(files);
    source.setWindowTitle(QStringLiteral("drag source"));
    source.setGeometry(0, 0, 200, 120);
    source.show();
    return QApplication::exec();
}
