// A drag source for the desktop tests, as a file manager is one: a small
// window at the screen's top-left corner that, when the mouse is pressed in
// it, drags the files named on its command line, then prints "taken" or
// "refused" for what the drop target made of them. The drag is over for it
// before the target has asked for the files, so it stays a few seconds more
// to answer, as a file manager would, then ends. With --text=BYTES it drags
// a text of that many bytes instead, as an editor does, and when it ends
// prints how many times the target fetched the text ("fetched: N").
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

// A text that counts how often its whole text is fetched.
class TCountedText : public QMimeData {
public:
    explicit TCountedText(QByteArray AText) : FText(std::move(AText)) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& Type) const override { return Type == QLatin1String("text/plain"); }
    static int& Fetched()
    {
        static int count = 0;
        return count;
    }

protected:
    QVariant retrieveData(const QString& Type, QMetaType) const override
    {
        if (Type != QLatin1String("text/plain"))
            return {};
        ++Fetched();
        return FText;
    }

private:
    QByteArray FText;
};

class TDragSource : public QWidget {
public:
    TDragSource(QList<QUrl> Files, qsizetype TextBytes) : FFiles(std::move(Files)), FTextBytes(TextBytes) {}

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        if (FTextBytes > 0) {
            QByteArray text(FTextBytes, 'x');
            for (qsizetype at = 79; at < text.size(); at += 80)
                text[at] = '\n';
            drag->setMimeData(new TCountedText(text));
        } else {
            auto* files = new QMimeData;
            files->setUrls(FFiles);
            drag->setMimeData(files);
        }
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("%s\n", done == Qt::IgnoreAction ? "refused" : "taken");
        std::fflush(stdout);
        QTimer::singleShot(5000, qApp, &QApplication::quit);
    }

private:
    QList<QUrl> FFiles;
    qsizetype FTextBytes = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QList<QUrl> files;
    qsizetype textBytes = 0;
    // A name, or a file: URL as it is, with its bytes percent-encoded (so
    // that a name which is no valid text keeps its bytes on the way here).
    for (const QString& name : QApplication::arguments().mid(1)) {
        if (name.startsWith(QLatin1String("--text=")))
            textBytes = name.mid(7).toLongLong();
        else
            files.append(name.startsWith(QLatin1String("file:")) ? QUrl::fromEncoded(name.toLatin1())
                                                                 : QUrl::fromLocalFile(name));
    }
    TDragSource source(files, textBytes);
    source.setWindowTitle(QStringLiteral("drag source"));
    source.setGeometry(0, 0, 200, 120);
    source.show();
    const int status = QApplication::exec();
    if (textBytes > 0)
        std::printf("fetched: %d\n", TCountedText::Fetched());
    return status;
}
