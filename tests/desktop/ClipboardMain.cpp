// The main of the window tests that need the real X server: the program's
// application object on the X server that DISPLAY names (offscreen where no
// server is named, as when CTest lists the tests).
#include "TApplication.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    const TTestSettings settings;
    return RUN_ALL_TESTS();
}
