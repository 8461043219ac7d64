// Closing the window as a person does, through the window system's close
// request, ends the program normally.
#include "DesktopFixture.h"

#include <QTest>

TEST_F(DesktopTest, CloseRequestEndsTheProgram)
{
    ASSERT_TRUE(StartProgram("close-program.log"));
    const qint64 pid = FProgram->Pid();
    ASSERT_EQ(X.RequestClose(FWindow), "");
    ASSERT_TRUE(FProgram->Process().WaitForExit(10000)) << "the program still runs 10 s after the close request";
    const TProcessResult result = FProgram->Process().Result();
    EXPECT_FALSE(result.Crashed);
    EXPECT_EQ(result.Status, 0);
    EXPECT_TRUE(X.WindowsOf(pid).empty()) << "a window of the program is still on the screen";
}
