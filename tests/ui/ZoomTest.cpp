// The window's size in steps (View › Zoom In, Zoom Out, Actual Size): the
// whole layout larger, the board's squares, lines and numbers with it, and
// the step kept for the next window.
#include "Colours.h"
#include "GridGeometry.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Layout::Controls;
using Layout::TPlacement;

class ZoomTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The settings of this test alone, in a folder of its own.
        ASSERT_TRUE(FSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettings.path());
        WindowTest::SetUp();
    }

    void Key(Qt::Key Key)
    {
        QTest::keyClick(&Form, Key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // Where the control stands in the area below the menu bar.
    static QRect InArea(const TForm1& Window, const QWidget& Control)
    {
        return QRect(Control.mapTo(Window.centralWidget(), QPoint(0, 0)), Control.size());
    }

    // A rectangle of the layout table, in the area below the menu bar, at
    // twice its size.
    static QRect Twice(const QRect& InClient)
    {
        const QRect r = InClient.translated(0, -Layout::AreaTop);
        return QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height());
    }

    QTemporaryDir FSettings;
};

} // namespace

TEST_F(ZoomTest, AtTwiceTheSizeEveryPartIsTwiceAsLarge)
{
    // 125, 150, 175, 200 %.
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Equal);
    EXPECT_EQ(Form.Zoom(), 200);
    for (const TPlacement& p : Controls) {
        QWidget* control = Control<QWidget>(p.Name);
        EXPECT_EQ(InArea(Form, *control), Twice(p.Geometry)) << p.Name;
        EXPECT_EQ(control->font().pixelSize(), 22) << p.Name;
    }
    QStatusBar* status = Control<QStatusBar>("StatusBar1");
    EXPECT_EQ(status->height(), 38);
    EXPECT_EQ(status->font().pixelSize(), 22);
    EXPECT_GE(Control<QLabel>("PlayPanel")->width(), 450);
    QMenuBar* bar = Control<QMenuBar>("MenuBar1");
    EXPECT_EQ(bar->font().pixelSize(), 22);
    EXPECT_EQ(Form.size(), QSize(2 * Layout::ClientWidth, bar->height() + 2 * Layout::AreaHeight));
    EXPECT_EQ(status->geometry(), QRect(0, bar->height() + 2 * 434, 2 * Layout::ClientWidth, 38));

    // The board: squares of 48 pixels, lines and frame of two, each where
    // the grid at its own size has it, at twice the distance.
    EXPECT_EQ(Grid()->DefaultColWidth(), 2 * ScreenGrid.Cell);
    const QImage grid = Grid()->grab().toImage();
    for (int i = 0; i < BoardSize; ++i) {
        const int middle = 2 * ScreenGrid.CellStart(3) + ScreenGrid.Cell; // across the row or column 4
        for (const int d : {0, 1}) {
            EXPECT_EQ(grid.pixelColor(2 * ScreenGrid.LineAfter(i) + d, middle + 18), Silver) << "line after column " << i;
            EXPECT_EQ(grid.pixelColor(middle + 18, 2 * ScreenGrid.LineAfter(i) + d), Silver) << "line after row " << i;
        }
        EXPECT_EQ(grid.pixelColor(2 * ScreenGrid.CellStart(i), middle + 18), White) << "column " << i;
        EXPECT_EQ(grid.pixelColor(2 * ScreenGrid.CellStart(i) + 2 * ScreenGrid.Cell - 1, middle + 18), White)
            << "column " << i;
    }
    // Its numbers twice as high: the ink of the top-left one, "6", spans
    // about twice the rows it spans at 100 %.
    const auto inkRows = [](const QImage& Image, int Left, int Top, int Side) {
        int first = -1, last = -1;
        for (int y = Top; y < Top + Side; ++y)
            for (int x = Left; x < Left + Side; ++x)
                if (qGray(Image.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return first < 0 ? 0 : last - first + 1;
    };
    const int large = inkRows(grid, 2 * ScreenGrid.CellStart(0), 2 * ScreenGrid.CellStart(0), 2 * ScreenGrid.Cell);
    Key(Qt::Key_0);
    EXPECT_EQ(Form.Zoom(), 100);
    const QImage own = Grid()->grab().toImage();
    const int small = inkRows(own, ScreenGrid.CellStart(0), ScreenGrid.CellStart(0), ScreenGrid.Cell);
    EXPECT_GE(large, 2 * small - 2);
    EXPECT_LE(large, 2 * small + 2);

    // Back at its own size, every part is where the layout table has it.
    EXPECT_EQ(Form.size(), QSize(Layout::ClientWidth, Layout::ClientHeight));
    for (const TPlacement& p : Controls)
        EXPECT_EQ(QRect(Control<QWidget>(p.Name)->mapTo(&Form, QPoint(0, 0)), Control<QWidget>(p.Name)->size()),
                  p.Geometry)
            << p.Name;
    EXPECT_EQ(Grid()->DefaultColWidth(), ScreenGrid.Cell);
    EXPECT_EQ(status->height(), 19);
}

TEST_F(ZoomTest, ZoomGoesInStepsAndStopsAtEitherEnd)
{
    const std::vector<int> up = {125, 150, 175, 200, 250, 250};
    for (const int step : up) {
        Key(Qt::Key_Plus);
        EXPECT_EQ(Form.Zoom(), step);
    }
    const std::vector<int> down = {200, 175, 150, 125, 100, 100};
    for (const int step : down) {
        Key(Qt::Key_Minus);
        EXPECT_EQ(Form.Zoom(), step);
    }
}

TEST_F(ZoomTest, TheNextWindowOpensAtTheSizeLastChosen)
{
    Key(Qt::Key_Equal);
    Key(Qt::Key_Equal);
    ASSERT_EQ(Form.Zoom(), 150);
    {
        TForm1 next;
        EXPECT_EQ(next.Zoom(), 150);
        EXPECT_EQ(next.findChild<TStringGrid*>("StringGrid1")->DefaultColWidth(), 36);
        EXPECT_EQ(next.width(), 974); // 649 × 1.5, rounded
    }
    Key(Qt::Key_0);
    TForm1 again;
    EXPECT_EQ(again.Zoom(), 100);
    EXPECT_EQ(again.size(), QSize(Layout::ClientWidth, Layout::ClientHeight));
}
