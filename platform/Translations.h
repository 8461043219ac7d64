// The program in the user's language: its own translations and Qt's, and the
// window's controls mirrored for a language written from right to left.
#pragma once

#include <QString>

class QCoreApplication;
class QWidget;

// Installs on the application the translations for the first of the user's
// languages that the program has them for (QLocale's list: on Unix from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, on Windows the display language),
// its own (dravoshpaths_LANG.qm) and Qt's (qtbase_LANG.qm), so that Qt's
// dialogs and message boxes speak the same language. English, or the C
// locale, before any such language keeps every text as it is written in the
// program. Where the translation says so (QGuiApplication's
// QT_LAYOUT_DIRECTION "RTL"), the layout runs from right to left. Returns the
// language loaded ("de", "pt_BR", ...), or "" for none.
//
// The program's files are looked for in "translations" beside the program
// (Windows, the build folder) and in TranslationsBesideProgram (a path from
// the program's folder, ../share/dravoshpaths/translations where it is
// installed on Linux); Qt's there as well, then in Qt's own folder.
QString InstallTranslations(QCoreApplication& Application, const QString& TranslationsBesideProgram);

// The controls placed at fixed spots in Area (whose width is Width) mirrored
// from left to right, when Area runs from right to left; else nothing. A
// layout would mirror them itself; the window's stored layout has fixed
// positions.
void MirrorFixedControls(QWidget& Area, int Width);
