// The program in the user's language: its own translations and Qt's.
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {

// Each translation says which way its language runs, as Qt's own do.
const char* const LayoutDirectionKey = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The first of Folders with the translation File (without its ".qm") in it.
QString FolderWith(const QStringList& Folders, const QString& File)
{
    for (const QString& folder : Folders)
        if (QDir(folder).exists(File + QStringLiteral(".qm")))
            return folder;
    return {};
}

// A translator of the application's, for the file in one of the folders.
bool Install(QCoreApplication& Application, const QStringList& Folders, const QString& File)
{
    const QString folder = FolderWith(Folders, File);
    if (folder.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(File, folder))
        return false;
    translator->setParent(&Application);
    QCoreApplication::installTranslator(translator.release()); // owned by the application
    return true;
}

// The names a translation of the language Name may have, the closest first:
// "pt_BR" then "pt"; "zh_Hans_CN" then "zh_CN" then "zh".
QStringList Candidates(const QString& Name)
{
    const QLocale locale(Name);
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names;
    if (locale.territory() != QLocale::AnyTerritory)
        names << language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory());
    names << language;
    return names;
}

} // namespace

QString InstallTranslations(QCoreApplication& Application, const QString& TranslationsBesideProgram)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList ownFolders{programFolder.filePath(QStringLiteral("translations")),
                                 QDir::cleanPath(programFolder.filePath(TranslationsBesideProgram))};
    const QStringList qtFolders = ownFolders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& wanted : QLocale().uiLanguages()) {
        const QLocale::Language language = QLocale(wanted).language();
        // The program's own texts are English.
        if (language == QLocale::English || language == QLocale::C || wanted == QLatin1String("C") ||
            wanted == QLatin1String("POSIX"))
            return {};
        for (const QString& name : Candidates(wanted)) {
            if (!Install(Application, ownFolders, QStringLiteral("dravoshpaths_") + name))
                continue;
            // Qt's texts in the same language, where Qt has them.
            const QString languageCode = QLocale::languageToCode(QLocale(name).language());
            if (!Install(Application, qtFolders, QStringLiteral("qtbase_") + name) && languageCode != name)
                Install(Application, qtFolders, QStringLiteral("qtbase_") + languageCode);
            if (QCoreApplication::translate("QGuiApplication", LayoutDirectionKey) == QLatin1String("RTL"))
                QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            return name;
        }
    }
    return {};
}

void MirrorFixedControls(QWidget& Area, int Width)
{
    if (!Area.isRightToLeft())
        return;
    for (QWidget* child : Area.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect at = child->geometry();
        child->move(Width - at.x() - at.width(), at.y());
    }
}
