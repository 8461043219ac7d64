// The accessibility tests' main: the program's application object on the X
// server that DISPLAY names, with accessibility on and a private
// accessibility bus for the whole run. Without either the run fails.
#include "AccessibilityBus.h"
#include "TApplication.h"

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
        std::cerr << "accessibility tests: no X server (DISPLAY is not set); run them with "
                     "scripts/with-service xvfb or scripts/test\n";
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));

    TAccessibilityBus bus;
    if (!bus.Start(DRAVOSH_DESKTOP_ARTEFACTS "/accessibility-bus")) {
        std::cerr << "accessibility tests: " << bus.Error() << '\n';
        return 1;
    }
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        std::cerr << "accessibility tests: the window's accessibility did not come on with the bus at "
                  << bus.Address() << '\n';
        return 1;
    }
    return RUN_ALL_TESTS();
}
