// The error display's message box with messages of every shape: each fits
// inside the box, however long its words (a long file name has no spaces),
// and the box shows all of the message, as it was, on the screen.
#include "TApplication.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TBoxCase {
    const char* Name;
    QString Message;
};

} // namespace

TEST(ErrorBoxTest, EveryMessageFitsInsideTheBoxAndIsShownWhole)
{
    const TBoxCase cases[] = {
        {"ShortMessage", QStringLiteral("There is no default printer currently selected")},
        // A 244-character file name, as a board file's message names it.
        {"LongFileName",
         QStringLiteral("/home/user/") + QStringLiteral("board").repeated(46) +
             QStringLiteral(".txt: line 3: 'x' is not a valid integer value")},
        // A long word of characters outside the first plane (two UTF-16 units
        // each) and of letters with combining accents.
        {"LongWordOfWideCharacters", QStringLiteral("\U0001d11e").repeated(120)},
        {"LongWordWithCombiningMarks", QStringLiteral("e\u0301").repeated(150)},
        // Markup is shown as the characters it is made of.
        {"LooksLikeMarkup", QStringLiteral("<b>board</b>.txt: cannot open: No such file or directory")},
    };
    for (const TBoxCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            EXPECT_NE(label, nullptr);
            if (label) {
                // The text needs no more width than the label has: nothing of
                // it runs past the label's (and the box's) right edge.
                EXPECT_LE(label->minimumSizeHint().width(), label->width());
                EXPECT_LE(label->geometry().right(), box->rect().right());
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                // All of it, as it was, but for the invisible places to break.
                QString shown = label->text();
                shown.remove(QChar(0x200b));
                EXPECT_EQ(shown, c.Message);
            }
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_LE(box->frameGeometry().width(), screen.width()) << "the box is wider than the screen";
            box->accept();
        });
        watch.start();
        ShowErrorBox(c.Message);
        EXPECT_TRUE(seen) << "no message box";
    }
}
