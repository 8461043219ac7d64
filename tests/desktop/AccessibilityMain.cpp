// The accessibility tests' main: the program's application object on the X
// server that DISPLAY names, with accessibility on, on the session bus that
// DBUS_SESSION_BUS_ADDRESS names, where the AT-SPI bus launcher runs (the
// test services xvfb and atspi). Without either the run fails.
#include "TApplication.h"
#include "TestSettings.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::cerr << "accessibility tests: no X server (DISPLAY is not set); run them with CTest or "
                     "scripts/with-service xvfb atspi -- PROGRAM\n";
        return 1;
    }
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        std::cerr << "accessibility tests: no session bus with the accessibility bus launcher "
                     "(DBUS_SESSION_BUS_ADDRESS is not set); run them with CTest or "
                     "scripts/with-service xvfb atspi -- PROGRAM\n";
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TApplication application(argc, argv);
    const TTestSettings settings;

    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        std::cerr << "accessibility tests: the window's accessibility did not come on with the bus at "
                  << bus << '\n';
        return 1;
    }
    return RUN_ALL_TESTS();
}
