// At start-up the real window stands centred on the screen with the built-in
// board drawn, the yellow memo, an empty list and four usable buttons.
#include "DesktopFixture.h"
// After the fixture: the window reader's colour names come first.
#include "Colours.h"

#include <cstdlib>
#include <utility>

using namespace Layout;

TEST_F(DesktopTest, StartUpShowsTheBuiltInBoardCentred)
{
    ASSERT_TRUE(StartProgram("startup-program.log"));
    Keep(X.Screenshot(), "startup.png");
    const QImage client = Shot();
    Keep(client, "startup-window.png");

    EXPECT_EQ(X.Title(FWindow), "Dravosh Paths");

    // Centred on the screen (frame and all, when a window manager frames it),
    // with the client size the layout asks for.
    const QRect area = X.ClientRect(FWindow), frame = X.FrameRect(FWindow);
    const QSize screen = X.ScreenSize();
    EXPECT_EQ(area.size(), QSize(ClientWidth, ClientHeight));
    EXPECT_LE(std::abs(frame.x() - (screen.width() - frame.width()) / 2), 3) << "x " << frame.x();
    EXPECT_LE(std::abs(frame.y() - (screen.height() - frame.height()) / 2), 3) << "y " << frame.y();

    // Each cell white, with dark ink (its number) near its top-left corner.
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            EXPECT_EQ(CellColour(client, col, row), TCellColour::White)
                << "cell (" << col + 1 << "," << row + 1 << ") at "
                << DescribePixel(client.pixel(CellLeft(col) + 20, CellTop(row) + 20));
            EXPECT_TRUE(CellHasNumber(client, col, row)) << "cell (" << col + 1 << "," << row + 1 << ")";
        }

    // The grid's sunken frame: dark above and left, light below and right.
    const int midX = Grid.left() + Grid.width() / 2, midY = Grid.top() + Grid.height() / 2;
    const std::pair<QPoint, QColor> frameShades[] = {
        {{Grid.left(), midY}, {160, 160, 160}},  {{Grid.left() + 1, midY}, {105, 105, 105}},
        {{midX, Grid.top()}, {160, 160, 160}},   {{midX, Grid.top() + 1}, {105, 105, 105}},
        {{Grid.right(), midY}, {255, 255, 255}}, {{Grid.right() - 1, midY}, {227, 227, 227}},
        {{midX, Grid.bottom()}, {255, 255, 255}}, {{midX, Grid.bottom() - 1}, {227, 227, 227}}};
    for (const auto& [at, shade] : frameShades)
        EXPECT_TRUE(NearColour(client.pixel(at), shade, 6))
            << "frame at (" << at.x() << "," << at.y() << ") is " << DescribePixel(client.pixel(at));

    // The memo: yellow inside its border, with its text on it, and nothing
    // yellow outside it.
    const QRect inside = Memo.adjusted(1, 1, -1, -1);
    const int memoArea = inside.width() * inside.height();
    const int yellow = CountIn(client, inside, IsYellow);
    EXPECT_GT(yellow, memoArea * 8 / 10) << yellow << " of " << memoArea << " memo pixels are yellow";
    EXPECT_GT(CountIn(client, inside, IsInk), 500) << "the memo shows no text";
    for (const QPoint& corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
        EXPECT_TRUE(IsYellow(client.pixel(corner)))
            << "memo corner (" << corner.x() << "," << corner.y() << ") " << DescribePixel(client.pixel(corner));
    const QRect lowest(inside.left(), inside.bottom() - 39, inside.width(), 40);
    EXPECT_EQ(CountIn(client, lowest, IsYellow), lowest.width() * lowest.height())
        << "the memo's lowest part should be plain yellow";
    const QPoint outsides[] = {{Memo.right() + 1, Memo.top() + 100}, {Memo.left() + 100, Memo.bottom() + 1},
                               {Memo.left() - 1, Memo.top() + 100}, {Memo.left() + 100, Memo.top() - 1}};
    for (const QPoint& outside : outsides)
        EXPECT_FALSE(IsYellow(client.pixel(outside)))
            << "the memo reaches (" << outside.x() << "," << outside.y() << ")";

    // The list box: empty and white.
    EXPECT_EQ(ListMarks(client), 0) << "the list box should be empty";
    EXPECT_TRUE(IsWhite(client.pixel(List.center())));

    // All four buttons usable.
    const TWindowState s = ReadWindow(client);
    EXPECT_TRUE(s.AllButtonsEnabled()) << Describe(s);
    ExpectPlainBoard(client, "at start-up");
}
