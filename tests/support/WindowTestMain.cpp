// The main of the tests that work with the window or the printer: they run
// inside the program's application object, on the offscreen platform, so
// that they need no display.
#include "TApplication.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    TApplication::setOrganizationName(QStringLiteral("Dravosh Paths"));
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    // The window's settings in a folder of this run's own: each test starts
    // from none, and the user's are never touched.
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 2;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
