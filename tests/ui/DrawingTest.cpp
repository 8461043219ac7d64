// How the grid draws its cells: white, silver along the record, the number
// two pixels in from the cell's corner, silver grid lines.
#include "BuiltInRecords.h"
#include "Colours.h"
#include "GridGeometry.h"
#include "WindowFixture.h"

#include <QImage>
#include <QRect>

namespace {

// The first pixel darker than mid-grey inside the rectangle, scanning rows
// from the top and, for the leftmost, columns from the left.
QPoint FirstInk(const QImage& image, QRect area)
{
    int top = -1, left = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                if (left < 0 || x < left)
                    left = x;
            }
    return {left, top};
}

} // namespace

TEST_F(WindowTest, NumbersStandTwoPixelsInFromTheCellCorner)
{
    // Without the keyboard's frame round the current cell.
    Button("SearchBtn")->setFocus(Qt::TabFocusReason);
    const QImage image = Grid()->grab().toImage();
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const QRect cell(ScreenGrid.CellStart(col), ScreenGrid.CellStart(row), ScreenGrid.Cell, ScreenGrid.Cell);
            const QPoint ink = FirstInk(image, cell);
            ASSERT_GE(ink.x(), 0) << "no number in cell " << col << "," << row;
            // The text box starts at +2; the glyphs' own side bearing and the
            // space above the digits add a little.
            EXPECT_GE(ink.x() - cell.left(), 2);
            EXPECT_LE(ink.x() - cell.left(), 4) << "cell " << col << "," << row << " is not left-aligned";
            EXPECT_GE(ink.y() - cell.top(), 2);
            EXPECT_LE(ink.y() - cell.top(), 6) << "cell " << col << "," << row << " is not at the top";
        }
}

TEST_F(WindowTest, GridLinesAreSilverAndTheRestIsWindowColour)
{
    const QImage image = Grid()->grab().toImage();
    EXPECT_EQ(image.size(), QSize(ScreenGridSide, ScreenGridSide));
    for (int i = 0; i < BoardSize; ++i) {
        const int line = ScreenGrid.LineAfter(i);
        EXPECT_EQ(image.pixelColor(line, 15), Silver) << "vertical line " << i;
        EXPECT_EQ(image.pixelColor(15, line), Silver) << "horizontal line " << i;
    }
    // The client area's last column and row, inside the frame.
    const int beyond = ScreenGridSide - ScreenGrid.Frame - 1;
    EXPECT_EQ(image.pixelColor(beyond, 100), White) << "right of the last column";
    EXPECT_EQ(image.pixelColor(100, beyond), White) << "below the last row";
    EXPECT_NE(image.pixelColor(0, 100), White) << "the frame";
}

TEST_F(WindowTest, NoHighlightWithoutARecordWhateverTheOldPathHolds)
{
    Click("SearchBtn");
    ASSERT_EQ(SilverCells().size(), FinalRecordSquareCount);
    Click("ResetBtn");
    EXPECT_TRUE(SilverCells().empty());
}
