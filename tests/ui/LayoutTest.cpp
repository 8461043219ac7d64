// The window as it first appears: layout, fixed texts, fonts, start-up.
#include "BuiltInRecords.h"
#include "GridGeometry.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QAccessible>
#include <QTest>
#include <QTextBlock>

namespace {

using Layout::Controls;
using Layout::TPlacement;

// Compares the running window with the placement table in Layout and the built-in board, then
// disturbs it by typing, pasting, resizing, reactivation, a large system font or a reversed
// layout, and checks what must stay the same. The tests find controls by object name through the
// fixture. Positions go through this helper, which maps a control's corner into the form, because
// a widget's own geometry is relative to its parent. Colours and drawn text are read from grabbed
// images. Where a change takes effect through posted events, a zero wait lets them run before
// anything is measured.
QRect InClientArea(const QWidget& form, const QWidget& control)
{
    return QRect(control.mapTo(&form, QPoint(0, 0)), control.size());
}

} // namespace

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    EXPECT_EQ(Form.windowTitle(), WindowCaption);
    EXPECT_EQ(Form.size(), QSize(Layout::ClientWidth, Layout::ClientHeight));
    // The menu bar at the top, the controls' area below it, as large as the
    // whole client area was before the window had a menu bar.
    QWidget* menuBar = Control<QWidget>("MenuBar1");
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(InClientArea(Form, *menuBar), Layout::MenuBar);
    EXPECT_EQ(menuBar->height(), 18);
    EXPECT_EQ(Form.centralWidget()->geometry(), QRect(0, 18, 649, 434));
    for (const TPlacement& p : Controls) {
        QWidget* control = Control<QWidget>(p.Name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(InClientArea(Form, *control), p.Geometry) << p.Name;
        EXPECT_EQ(QRect(control->mapTo(Form.centralWidget(), QPoint(0, 0)), control->size()),
                  p.Geometry.translated(0, -Layout::MenuBarHeight))
            << p.Name;
        EXPECT_TRUE(control->isVisible()) << p.Name;
        if (p.Caption) {
            EXPECT_EQ(static_cast<QPushButton*>(control)->text(), p.Caption);
        }
    }
    QStatusBar* status = Control<QStatusBar>("StatusBar1");
    EXPECT_EQ(InClientArea(Form, *status), Layout::StatusBar);
    EXPECT_TRUE(status->isSizeGripEnabled());
    // The player's panel at the left, the credit in the rest.
    QLabel* play = Control<QLabel>("PlayPanel");
    EXPECT_LE(play->x(), 4);
    QLabel* panel = Control<QLabel>("StatusPanel");
    EXPECT_TRUE(panel->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(panel->text(), StatusText);
    EXPECT_GT(panel->x(), play->geometry().right());
    EXPECT_GE(panel->geometry().right(), status->width() - 30) << "the panel reaches the size grip";

    EXPECT_EQ(Grid()->DefaultColWidth(), ScreenGrid.Cell);
    EXPECT_EQ(Grid()->DefaultRowHeight(), ScreenGrid.Cell);
    EXPECT_EQ(List()->count(), 0);
}

TEST_F(WindowTest, TabOrderRunsGridSearchListMemoRandomResetPrint)
{
    // The grid stands at both ends to show that Tab wraps round from PrintBtn. Memo1 in the middle
    // shows that the memo hands Tab on: a text editor that took it as input would keep the focus,
    // and the check for NewBtn would fail.
    const char* order[] = {"StringGrid1", "SearchBtn", "ListBox1", "Memo1", "NewBtn", "ResetBtn", "PrintBtn",
                           "StringGrid1"};
    Grid()->setFocus(Qt::TabFocusReason);
    for (const char* name : order) {
        // Without an active window there is no focus widget, and the key click would have no
        // target.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(WindowTest, ColoursAndFonts)
{
    const QImage window = Form.grab().toImage();
    // pixelColor counts image pixels, so these points match widget coordinates at a device pixel
    // ratio of 1. Both must lie clear of controls and letters.
    EXPECT_EQ(window.pixelColor(300, 420), QColor(240, 240, 240)) << "window background";
    const QImage memo = Control<QWidget>("Memo1")->grab().toImage();
    EXPECT_EQ(memo.pixelColor(200, 380), QColor(255, 255, 0)) << "memo background";

    for (const TPlacement& p : Controls) {
        QWidget* control = Control<QWidget>(p.Name);
        EXPECT_EQ(control->font().pixelSize(), 11) << p.Name;
        // QFontInfo tells the family really used after font matching; the font itself would only
        // repeat the family asked for.
        const QString family = QFontInfo(control->font()).family();
        EXPECT_TRUE(family == "Liberation Sans" || family == "Microsoft Sans Serif" || family == "Arial")
            << p.Name << " is drawn in " << family.toStdString();
        if (p.Caption) {
            // More than 12 pixels of the button's width must remain beside the caption.
            EXPECT_LT(control->fontMetrics().horizontalAdvance(QString::fromLatin1(p.Caption)), Layout::ButtonWidth - 12)
                << p.Caption << " is clipped";
        }
    }
}

// With a large system font (a desktop's 18 points, say), the status bar keeps
// the window's own font like the controls above it, and its credit is not
// clipped.
TEST_F(WindowTest, TheStatusBarKeepsTheWindowsFontUnderALargeSystemFont)
{
    const QFont system = QApplication::font();
    QFont large = system;
    large.setPointSize(18);
    QApplication::setFont(large);
    QTest::qWait(0);
    auto* panel = Control<QLabel>("StatusPanel");
    EXPECT_EQ(panel->font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(panel->font()).family(), QFontInfo(Control<QWidget>("SearchBtn")->font()).family());
    // Where the credit does not fit, it ends in an ellipsis: screen readers
    // and the tooltip still have all of it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name).toStdString(), StatusText);
    EXPECT_LE(panel->fontMetrics().height(), panel->contentsRect().height()) << "the credit is cut at the bottom";
    QApplication::setFont(system);
}

// Under a right-to-left layout (Qt's -reverse), the result lines are data:
// each is drawn left to right from the list's left edge, its parts in order.
TEST_F(WindowTest, ResultLinesStayLeftToRightInAReversedLayout)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QTest::qWait(0);
    Click("SearchBtn");
    QListWidget* list = List();
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->item(1)->text().toStdString(), " 1  - ( 5, 5),  3");
    // The viewport is grabbed, not the list, because visualItemRect gives viewport coordinates.
    const QImage shot = list->viewport()->grab().toImage();
    const QRect line = list->visualItemRect(list->item(1));
    // The first and last dark pixels of the line: the "1" at the left, the
    // "5" of the value near the middle, not at the right edge.
    int first = -1, last = -1;
    // Columns form the outer loop, so the first dark pixel met is the leftmost and the last one
    // met is the rightmost. With no dark pixel both stay -1, which would pass the two upper limits
    // below; the check for first >= 0 catches that.
    for (int x = 0; x < shot.width(); ++x)
        for (int y = line.top(); y <= line.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_GE(first, 0) << "no text";
    EXPECT_LT(first, 20) << "the line does not start at the left";
    EXPECT_LT(last, shot.width() / 2) << "the line reaches over to the right";
    EXPECT_EQ(list->layoutDirection(), Qt::LeftToRight);
}

TEST_F(WindowTest, MemoHasItsThreeBlocksWithoutWrappedLines)
{
    auto* memo = Control<QPlainTextEdit>("Memo1");
    EXPECT_FALSE(memo->isReadOnly());
    QTextDocument* text = memo->document();
    ASSERT_EQ(text->blockCount(), 25);
    for (int line = 1; line <= 25; ++line) {
        const QTextBlock block = text->findBlockByNumber(line - 1);
        const bool empty = line == 5 || line == 15 || line == 20;
        EXPECT_EQ(block.text().isEmpty(), empty) << "line " << line;
        // An empty line still counts as one laid-out line; a wrapped one counts two or more.
        EXPECT_EQ(block.layout()->lineCount(), 1) << "line " << line << " wraps: " << block.text().toStdString();
    }
    EXPECT_TRUE(text->findBlockByNumber(5).text().startsWith('"'));
    EXPECT_TRUE(text->findBlockByNumber(18).text().endsWith('"'));
    EXPECT_TRUE(text->findBlockByNumber(20).text().contains("Search"));
    EXPECT_TRUE(memo->toPlainText().contains("Print Grid"));
}

// The memo takes what the user types and pastes, and a paste from an empty
// clipboard (by key or, on X11, the middle button's selection) changes nothing.
TEST_F(WindowTest, MemoTakesTypingAndPastingAndAnEmptyClipboardDoesNoHarm)
{
    auto* memo = Control<QPlainTextEdit>("Memo1");
    const QString before = memo->toPlainText();
    memo->setFocus();
    // Typing at the very start lets the expected text be a plain prefix to the old one.
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, "ab");
    EXPECT_EQ(memo->toPlainText(), "ab" + before);

    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTest::keySequence(memo, QKeySequence::Paste);
    QTest::mouseClick(memo->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(memo->toPlainText(), "ab" + before);

    QGuiApplication::clipboard()->setText("cd");
    // The middle click may have moved the cursor, so it returns to the start before the real
    // paste.
    memo->moveCursor(QTextCursor::Start);
    QTest::keySequence(memo, QKeySequence::Paste);
    EXPECT_EQ(memo->toPlainText(), "cdab" + before);
}

TEST_F(WindowTest, StartUpShowsTheBuiltInBoardWithNoHighlight)
{
    // CellText takes the column first: (i, 0) runs along the top row and (0, i) down the left
    // column.
    for (int i = 0; i < BoardSize; ++i) {
        EXPECT_EQ(Grid()->CellText(i, 0), BuiltInTopRow[i]);
        EXPECT_EQ(Grid()->CellText(0, i), BuiltInLeftColumn[i]);
    }
    EXPECT_TRUE(SilverCells().empty());
}

TEST_F(WindowTest, ActivationLoadsTheBoardOnlyOnce)
{
    // The built-in board holds 13 in this cell, so a second load on activation would overwrite the
    // 9 and show.
    Grid()->SetCellText(3, 3, "9");
    QWidget other;
    other.show();
    other.activateWindow();
    // The form must really lose activation first, or activating it again would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    EXPECT_EQ(Grid()->CellText(3, 3), "9");
}

TEST_F(WindowTest, ResizingMovesOnlyTheStatusBar)
{
    Form.resize(800, 600);
    QTest::qWait(0);
    for (const TPlacement& p : Controls)
        EXPECT_EQ(InClientArea(Form, *Control<QWidget>(p.Name)), p.Geometry) << p.Name;
    // The bar keeps its height of 19 at the bottom edge, 600 - 19 = 581, and takes the full new
    // width.
    EXPECT_EQ(InClientArea(Form, *Control<QStatusBar>("StatusBar1")), QRect(0, 581, 800, 19));
}

// The play panel shows its text whole, however long (the invitation to the
// first move is the longest in English), and so does the board's number
// with its grade; the credit gives way (it elides what does not fit) and
// keeps its whole text.
TEST_F(WindowTest, TheStatusBarsPanelsShowTheirTextsWhole)
{
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return Control<QLabel>("PlayPanel")->text() ==
                   QStringLiteral("Longest path: 20 squares. Click a square to start your path");
        },
        20000));
    HandlePendingEvents();
    for (const char* name : {"PlayPanel", "BoardPanel"}) {
        QLabel* panel = Control<QLabel>(name);
        const int needed = QFontMetrics(panel->font()).horizontalAdvance(panel->text());
        EXPECT_GE(panel->contentsRect().width(), needed) << name << ": " << panel->text().toStdString();
    }
    EXPECT_EQ(Form.size(), QSize(Layout::ClientWidth, Layout::ClientHeight)) << "the window keeps its size";
    EXPECT_EQ(Control<QLabel>("StatusPanel")->text(), StatusText);
}
