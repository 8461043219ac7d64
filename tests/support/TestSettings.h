// The user's settings for a test program that works with the window in its
// own process: the program's organization and application names, as the
// program sets them, and the settings in a folder of the program's own for as
// long as this lives, so that no test reads or writes the user's own and
// tests running side by side do not meet. Made after the application object,
// before any window.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

class TTestSettings {
public:
    TTestSettings()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
        QCoreApplication::setOrganizationName(QStringLiteral("Dravosh Paths"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FFolder.path());
    }
    TTestSettings(const TTestSettings&) = delete;
    TTestSettings& operator=(const TTestSettings&) = delete;

    // Where the settings are, under which the program's file lies at
    // "Dravosh Paths/Dravosh Paths.conf" on Linux.
    QString Folder() const { return FFolder.path(); }

private:
    QTemporaryDir FFolder;
};
