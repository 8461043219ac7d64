// Where Ctrl+S's dialog opens: the first time in the user's documents folder
// (Documents in the home folder, or the one the user's XDG user-dirs.dirs
// names), or in the home folder where there is none; after that in the
// folder the sheet was last saved to, whatever name was typed to get there.
// Each case is a window of its own in a home folder of its own, the dialog
// driven as the user fills it in: a name typed, Return pressed.
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An environment variable set for as long as this lives.
class TSetting {
public:
    TSetting(const char* AName, const QString& Value)
        : Name(AName), Had(qEnvironmentVariableIsSet(AName)), Old(qgetenv(AName))
    {
        qputenv(Name, QFile::encodeName(Value));
    }
    ~TSetting()
    {
        if (Had)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }
    TSetting(const TSetting&) = delete;
    TSetting& operator=(const TSetting&) = delete;

private:
    const char* Name;
    bool Had;
    QByteArray Old;
};

// A home folder: what it holds before the window first asks, and which
// folder the first dialog must open in (both from the home folder).
struct TFirstCase {
    const char* Name;
    std::vector<const char*> Folders; // made in the home folder
    const char* UserDirs;             // the user-dirs.dirs line, or none
    const char* First;                // the folder expected, "" for home
};

void PrintTo(const TFirstCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SheetFolderTest : public testing::TestWithParam<TFirstCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Home = Root.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(Home));
        App().ErrorDisplay = [this](const QString& Message) { Errors.push_back(Message.toStdString()); };
    }
    void TearDown() override { App().ErrorDisplay = nullptr; }
    static TApplication& App() { return TApplication::Instance(); }

    // A window of its own, shown, in the home folder Home.
    void Open()
    {
        HomeSetting = std::make_unique<TSetting>("HOME", Home);
        Config = std::make_unique<TSetting>("XDG_CONFIG_HOME", Home + QStringLiteral("/.config"));
        Window = std::make_unique<TForm1>();
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        QCoreApplication::processEvents();
    }
    void Close()
    {
        Window.reset();
        Config.reset();
        HomeSetting.reset();
    }

    // Ctrl+S as the user presses it, and in its dialog Name typed and Return
    // pressed (nothing: the dialog is cancelled). The folder the dialog
    // opened in, or "(no dialog)".
    std::string SaveAs(const QString& Name)
    {
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        QString opened = QStringLiteral("(no dialog)");
        bool seen = false, asked = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // (Each case saves into folders of its own.)
                ADD_FAILURE() << "the dialog asked: " << box->text().toStdString();
                box->reject();
                asked = true;
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog && asked) {
                dialog->reject();
                return;
            }
            if (!dialog || seen)
                return;
            seen = true;
            opened = dialog->directory().absolutePath();
            if (Name.isEmpty()) {
                dialog->reject();
                return;
            }
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(Name);
            QMetaObject::invokeMethod(
                field, [field] { QTest::keyClick(field, Qt::Key_Return); }, Qt::QueuedConnection);
        });
        watch.start();
        auto* grid = Window->findChild<QWidget*>(QStringLiteral("StringGrid1"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return opened.toStdString();
    }

    QString InHome(const QString& Path) const { return Path.isEmpty() ? Home : Home + QLatin1Char('/') + Path; }
    static std::string Text(const QString& Path) { return Path.toStdString(); }
    static bool IsPdf(const QString& File)
    {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }

    QTemporaryDir Root;
    QString Home;
    std::unique_ptr<TSetting> HomeSetting, Config;
    std::unique_ptr<TForm1> Window;
    std::vector<std::string> Errors;
};

} // namespace

TEST_P(SheetFolderTest, TheFirstDialogOpensInTheDocumentsFolderThenInTheFolderLastSavedTo)
{
    const TFirstCase& c = GetParam();
    for (const char* folder : c.Folders)
        ASSERT_TRUE(QDir().mkpath(InHome(QString::fromLatin1(folder))));
    if (c.UserDirs) {
        QFile dirs(InHome(QStringLiteral(".config/user-dirs.dirs")));
        ASSERT_TRUE(QDir().mkpath(InHome(QStringLiteral(".config"))));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(c.UserDirs);
        dirs.write("\n");
    }
    const QString elsewhere = Root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    Open();

    // The first time: the documents folder, or home.
    const QString first = InHome(QString::fromLatin1(c.First));
    EXPECT_EQ(SaveAs(QStringLiteral("first")), Text(first));
    EXPECT_TRUE(IsPdf(first + QStringLiteral("/first.pdf"))) << "the sheet was not saved where the dialog opened";
    // Then where it was saved, once more with a name alone.
    EXPECT_EQ(SaveAs(QStringLiteral("second.pdf")), Text(first));
    EXPECT_TRUE(IsPdf(first + QStringLiteral("/second.pdf")));
    // A whole path typed takes the sheet elsewhere, and the next dialog there.
    EXPECT_EQ(SaveAs(elsewhere + QStringLiteral("/third.pdf")), Text(first));
    EXPECT_TRUE(IsPdf(elsewhere + QStringLiteral("/third.pdf")));
    EXPECT_EQ(SaveAs(QString()), Text(elsewhere)) << "after a save elsewhere";
    // A cancelled dialog saved nothing: the folder stays.
    EXPECT_EQ(SaveAs(QStringLiteral("fourth")), Text(elsewhere)) << "after a cancelled dialog";
    EXPECT_TRUE(IsPdf(elsewhere + QStringLiteral("/fourth.pdf")));
    EXPECT_TRUE(Errors.empty()) << Errors.front();

    // Another window starts again where the first time does.
    Close();
    Open();
    EXPECT_EQ(SaveAs(QString()), Text(first)) << "a new window";
    Close();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SheetFolderTest,
    testing::Values(TFirstCase{"Documents", {"Documents"}, nullptr, "Documents"},
                    TFirstCase{"HomeWithoutDocuments", {}, nullptr, ""},
                    TFirstCase{"TheUsersOwnDocumentsFolder", {"Documents", "Papers"},
                               "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"", "Papers"},
                    TFirstCase{"HomeWhereTheUsersDocumentsFolderIsMissing", {"Work"}, "XDG_DOCUMENTS_DIR=\"$HOME/Work/Gone\"", ""}),
    [](const testing::TestParamInfo<TFirstCase>& Info) { return std::string(Info.param.Name); });
