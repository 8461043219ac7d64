// The main of the tests that work with the window or the printer: they run
// inside the program's application object, on the offscreen platform, so
// that they need no display.
#include "TApplication.h"
#include "TestSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    const TTestSettings settings;
    return RUN_ALL_TESTS();
}
