// Under a window manager (openbox, the test service of that name): the whole
// frame, title bar included, centred on the screen, and a window larger than
// the screen with its top-left corner on it.
#include "DesktopFixture.h"

#include <QTest>

#include <cstdlib>
#include <string>

TEST_F(DesktopTest, UnderAWindowManagerTheWholeFrameIsCentred)
{
    ASSERT_TRUE(X.WindowManagerRunning()) << "no window manager runs on this X server";
    ASSERT_TRUE(StartProgram("frame-program.log"));
    const QSize screen = X.ScreenSize();
    QRect frame;
    int above = 0, below = 0, left = 0, right = 0;
    const auto centred = [&] {
        frame = X.FrameRect(FWindow);
        above = frame.top(), below = screen.height() - 1 - frame.bottom();
        left = frame.left(), right = screen.width() - 1 - frame.right();
        return std::abs(above - below) <= 1 && std::abs(left - right) <= 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(centred, 10000));
    Keep(X.Screenshot(), "frame-centred.png");
    ASSERT_GT(frame.height(), X.ClientRect(FWindow).height()) << "the window manager put no frame round the window";
    EXPECT_LE(std::abs(above - below), 1) << above << " px above the frame, " << below << " below";
    EXPECT_LE(std::abs(left - right), 1) << left << " px left of the frame, " << right << " right";
}

TEST_F(DesktopTest, UnderAWindowManagerALargerWindowKeepsItsTopLeftOnScreen)
{
    ASSERT_TRUE(X.WindowManagerRunning()) << "no window manager runs on this X server";
    // Centring leaves one pixel over when the room left is odd. At factor 2
    // the program keeps its window at whole logical pixels, two screen pixels
    // each: where the window manager puts the window at an odd pixel (its
    // title bar is as high as the machine's fonts make it: 20 px on one
    // machine, 18 on another), the program moves it by one pixel, which
    // takes one from one side and gives it to the other.
    constexpr int Factor = 2;
    constexpr int Slack = 1 + 2 * (Factor - 1);
    TXLaunch launch;
    launch.SetEnv = {{"QT_SCALE_FACTOR", std::to_string(Factor)}};
    launch.LogFile = Artefact("frame-large.log");
    FProgram.emplace(ProgramPath(), launch);
    ASSERT_TRUE(FProgram->Started());
    FWindow = X.WaitForWindowOf(FProgram->Process(), 15000);
    ASSERT_NE(FWindow, 0u) << "no window of the program appeared";
    // The frame arrives a moment after the window, which is then put in place.
    const QSize screen = X.ScreenSize();
    QRect frame;
    const auto placed = [&] {
        frame = X.FrameRect(FWindow);
        const int below = screen.height() - 1 - frame.bottom();
        return frame.height() > X.ClientRect(FWindow).height() && std::abs(frame.top() - below) <= Slack;
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 10000)) << "the frame was not put in place";
    Keep(X.Screenshot(), "frame-large.png");
    ASSERT_GT(frame.width(), screen.width());
    EXPECT_GE(frame.left(), 0);
    EXPECT_LE(frame.left(), Factor) << "the frame's left edge stays at the screen's";
    EXPECT_GE(frame.top(), 0);
    const int below = screen.height() - 1 - frame.bottom();
    EXPECT_LE(std::abs(frame.top() - below), Slack) << frame.top() << " px above, " << below << " below";
}
