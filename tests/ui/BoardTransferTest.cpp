// Boards in and out of the window as the user moves them: a board file given
// at start-up or dropped on the window, a board pasted from the clipboard or
// copied onto it, and the sheet saved as a PDF file; each of them with good
// boards and with texts that are none, and none of them during a search.
#include "BuiltInRecords.h"
#include "BoardTexts.h"
#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The final record that the window lists for the built-in board.
const std::vector<std::string> FinalRecordList = {
    "Longest path: (Column, Row), Value",
    " 1  - ( 5, 5),  3", " 2  - ( 5, 4),  4", " 3  - ( 5, 3), 20", " 4  - ( 5, 2), 17", " 5  - ( 5, 1), 24",
    " 6  - ( 4, 1), 15", " 7  - ( 3, 1), 18", " 8  - ( 2, 1),  8", " 9  - ( 2, 2),  2", "10  - ( 2, 3), 11",
    "11  - ( 1, 3),  0", "12  - ( 1, 4),  6", "13  - ( 1, 5),  5", "14  - ( 1, 6),  7", "15  - ( 1, 7), 16",
    "16  - ( 2, 7), 23", "17  - ( 2, 8), 12", "18  - ( 3, 8), 10", "19  - ( 4, 8),  1", "20  - ( 5, 8), 13"};

// The counting board (BoardTexts.h), cell by cell.
std::string CountingValue(int Col, int Row) { return std::to_string((Row * BoardSize + Col + 1) % 26); }

std::string Repeat(const std::string& Text, std::size_t Times)
{
    std::string all;
    all.reserve(Text.size() * Times);
    for (std::size_t i = 0; i < Times; ++i)
        all += Text;
    return all;
}

std::string Numbers(int Count)
{
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += (i % 8 == 7 || i == Count - 1) ? "1\n" : "1 ";
    return text;
}

// A text offered as a board, and what the user sees: the counting board, or
// the board reader's message (after the file's name, for a file).
struct TBoardCase {
    const char* Name;
    std::string Text;
    std::string Message; // empty: the counting board is shown
};

const std::vector<TBoardCase> BoardCases = {
    {"Board", CountingBoard, ""},
    {"BoardWithCommentsAndCrLf",
     "# a board from a book\r\n" + std::string(CountingBoard).replace(CountingBoard.find('\n'), 1, "\r\n") +
         "# Longest path: (Column, Row), Value\r\n",
     ""},
    {"NotANumber", " 1  2  3  4  5  6  7  8\n 9 10 11 12 13 14 15 16\n17 18 x 20 21 22 23 24\n",
     "line 3: 'x' is not a valid integer value"},
    {"OutOfRange", " 1  2  3  4  5  6  7  8\n 9 10 11 26 13 14 15 16\n",
     "line 2: The number 26 in column 4, row 2 is outside the board's values 0 to 25"},
    {"Negative", "-1", "line 1: The number -1 in column 1, row 1 is outside the board's values 0 to 25"},
    {"63Numbers", Numbers(63), "63 numbers, a board needs 64"},
    {"65Numbers", Numbers(65), "line 9: '1' after the 64th number"},
    {"Empty", "", "no numbers, a board needs 64"},
    {"OnlyComments", "# nothing here\n\n", "no numbers, a board needs 64"},
    {"Binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "line 1: '\\x7fELF\\x02\\x01\\x01\\x00\\x00\\x00' is not a valid integer value"},
    {"VeryLargeBoard", Repeat("# a comment line of a very large file\n", 100000) + CountingBoard, ""},
    {"VeryLargeNumbers", Repeat("1 2 3 4 5 6 7 8\n", 200000), "line 9: '1' after the 64th number"},
};

class BoardTransferTest : public WindowTest {
protected:
    // The built-in board with its final record on show, as after Search.
    void ShowBuiltInRecord()
    {
        LoadDefaultBoard(*Grid());
        Click("SearchBtn");
        ASSERT_EQ(ListLines(), FinalRecordList);
        Errors.clear();
    }

    // A key on the widget, with the focus there, as the user presses it.
    void Press(QWidget* Widget, Qt::Key Key, Qt::KeyboardModifiers Modifiers)
    {
        Widget->setFocus();
        QTest::keyClick(Widget, Key, Modifiers);
        QCoreApplication::processEvents();
    }

    std::string Board(TForm1& Window)
    {
        auto* grid = Window.findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
        std::string text;
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col)
                text += grid->CellText(col, row) + (col == BoardSize - 1 ? "\n" : " ");
        return text;
    }
    std::string Board() { return Board(Form); }

    // A window of its own opened with the board file given at start-up, as
    // the program opens it, and what it showed until it closed: its board,
    // whether its list was empty, and what it wrote on stderr.
    struct TStartUp {
        std::string Board;
        bool ListEmpty = false;
        std::string Err;
    };
    TStartUp OpenAtStartUp(const QByteArray& FileName)
    {
        testing::internal::CaptureStderr();
        TStartUp seen;
        {
            TForm1 window;
            window.SetStartBoardFile(FileName);
            window.show();
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            QCoreApplication::processEvents();
            seen.Board = Board(window);
            seen.ListEmpty = window.findChild<QListWidget*>(QStringLiteral("ListBox1"))->count() == 0;
        }
        seen.Err = testing::internal::GetCapturedStderr();
        return seen;
    }

    static std::string Cells(std::string (*Value)(int, int))
    {
        std::string text;
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col)
                text += Value(col, row) + (col == BoardSize - 1 ? "\n" : " ");
        return text;
    }
    static std::string BuiltInValue(int Col, int Row) { return std::to_string(DefaultBoard[Col][Row]); }

    // What the user sees after a text was offered: the counting board with
    // no record, or the message and the board and record as they were.
    void ExpectOutcome(const TBoardCase& Case, const std::string& Message)
    {
        if (Case.Message.empty()) {
            EXPECT_TRUE(Errors.empty()) << Errors.front();
            EXPECT_EQ(Board(), Cells(CountingValue));
            EXPECT_TRUE(ListLines().empty());
            EXPECT_TRUE(SilverCells().empty());
        } else {
            EXPECT_EQ(Errors, std::vector<std::string>{Message});
            EXPECT_EQ(Board(), Cells(BuiltInValue));
            EXPECT_EQ(ListLines(), FinalRecordList);
            EXPECT_EQ(SilverCells(), CellsFromOne(FinalRecordSquares));
        }
    }

    // A drop of the URLs at the point of the window, delivered as the window
    // system delivers it: to the widget there that takes drops, else its
    // nearest parent that does. True when the drop was taken.
    bool Drop(QPoint At, const QList<QUrl>& Urls)
    {
        QMimeData data;
        data.setUrls(Urls);
        QWidget* target = Form.childAt(At);
        if (!target)
            target = &Form;
        while (!target->isWindow() && !target->acceptDrops())
            target = target->parentWidget();
        if (!target->acceptDrops())
            return false;
        const QPoint local = target->mapFrom(&Form, At);
        QDragEnterEvent enter(local, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(local), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // The window opens the file once the drop has returned; then it
        // repaints.
        QCoreApplication::processEvents();
        HandlePendingEvents();
        return drop.isAccepted();
    }

    QString WriteFile(const char* Name, const std::string& Text)
    {
        const QString path = Files.filePath(QString::fromLatin1(Name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text.data(), static_cast<qint64>(Text.size()));
        return path;
    }

    QPoint GridPoint() { return Grid()->geometry().center(); }
    QPlainTextEdit* Memo() { return Control<QPlainTextEdit>("Memo1"); }

    QTemporaryDir Files;
};

} // namespace

TEST_F(BoardTransferTest, PastingShowsABoardOrTheReadersMessage)
{
    for (const TBoardCase& c : BoardCases) {
        SCOPED_TRACE(c.Name);
        ShowBuiltInRecord();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.Text));
        Press(Grid(), Qt::Key_V, Qt::ControlModifier);
        ExpectOutcome(c, c.Message);
    }
}

TEST_F(BoardTransferTest, ShiftInsertPastesToo)
{
    for (const TBoardCase& c : {BoardCases[0], BoardCases[2]}) {
        SCOPED_TRACE(c.Name);
        ShowBuiltInRecord();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.Text));
        Press(Button("SearchBtn"), Qt::Key_Insert, Qt::ShiftModifier);
        ExpectOutcome(c, c.Message);
    }
}

TEST_F(BoardTransferTest, DroppingAFileShowsItsBoardOrTheReadersMessage)
{
    for (const TBoardCase& c : BoardCases) {
        SCOPED_TRACE(c.Name);
        ShowBuiltInRecord();
        const QString path = WriteFile(c.Name, c.Text);
        EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(path)})) << "the window refused the file";
        ExpectOutcome(c, path.toStdString() + ": " + c.Message);
    }
}

TEST_F(BoardTransferTest, DroppingWhatIsNoFileOrAFileThatCannotBeReadChangesNothing)
{
    ShowBuiltInRecord();
    const QString missing = Files.filePath(QStringLiteral("missing.txt"));
    EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(missing)}));
    EXPECT_EQ(Errors, std::vector<std::string>{missing.toStdString() + ": cannot open: No such file or directory"});
    Errors.clear();
    EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(Files.path())}));
    EXPECT_EQ(Errors, std::vector<std::string>{Files.path().toStdString() + ": cannot read: Is a directory"});
    Errors.clear();
    // Two files at once, or a web address: not taken.
    const QString board = WriteFile("board.txt", CountingBoard);
    EXPECT_FALSE(Drop(GridPoint(), {QUrl::fromLocalFile(board), QUrl::fromLocalFile(board)}));
    EXPECT_FALSE(Drop(GridPoint(), {QUrl(QStringLiteral("https://example.org/board.txt"))}));
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Board(), Cells(BuiltInValue));
    EXPECT_EQ(ListLines(), FinalRecordList);
}

TEST_F(BoardTransferTest, AFileDroppedOnTheMemoIsOpenedAndTheMemoKeepsItsText)
{
    ShowBuiltInRecord();
    const QString memoText = Memo()->toPlainText();
    const QString board = WriteFile("board.txt", CountingBoard);
    EXPECT_TRUE(Drop(Memo()->geometry().center(), {QUrl::fromLocalFile(board)}));
    EXPECT_EQ(Board(), Cells(CountingValue));
    EXPECT_TRUE(ListLines().empty());
    EXPECT_EQ(Memo()->toPlainText(), memoText);
}

TEST_F(BoardTransferTest, TheFileArgumentGivesTheBoardAtStartUpOrTheMessageOnTheBuiltInBoard)
{
    for (const TBoardCase& c : BoardCases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        const QString path = WriteFile(c.Name, c.Text);
        const TStartUp seen = OpenAtStartUp(QFile::encodeName(path));
        EXPECT_TRUE(seen.ListEmpty);
        if (c.Message.empty()) {
            EXPECT_TRUE(Errors.empty()) << Errors.front();
            EXPECT_EQ(seen.Board, Cells(CountingValue));
            EXPECT_EQ(seen.Err.find("dravoshpaths:"), std::string::npos) << seen.Err;
        } else {
            const std::string message = path.toStdString() + ": " + c.Message;
            EXPECT_EQ(Errors, std::vector<std::string>{message});
            EXPECT_EQ(seen.Board, Cells(BuiltInValue));
            EXPECT_NE(seen.Err.find("dravoshpaths: " + message + "\n"), std::string::npos) << seen.Err;
        }
    }
}

TEST_F(BoardTransferTest, CopyingGivesTheBoardAndTheResultAsComments)
{
    QGuiApplication::clipboard()->clear();
    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), BuiltInBoardText) << "no result yet";

    ShowBuiltInRecord();
    std::string expected = BuiltInBoardText;
    for (const std::string& line : FinalRecordList)
        expected += "# " + line + "\n";
    // From the grid, a button and the list box alike, by either key.
    for (QWidget* focus : std::vector<QWidget*>{Grid(), Button("PrintBtn"), List()}) {
        for (const Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
            SCOPED_TRACE(focus->objectName().toStdString() + (key == Qt::Key_C ? " ctrl+c" : " ctrl+insert"));
            QGuiApplication::clipboard()->clear();
            Press(focus, key, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
        }
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(BoardTransferTest, ACopiedBoardPastesBackAsTheSameBoard)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(CountingBoard));
    Press(Grid(), Qt::Key_V, Qt::ControlModifier);
    Click("SearchBtn");
    const std::vector<std::string> result = ListLines();
    ASSERT_FALSE(result.empty());
    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    Click("NewBtn");
    ASSERT_NE(Board(), Cells(CountingValue));
    Press(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_EQ(Board(), Cells(CountingValue));
    EXPECT_TRUE(ListLines().empty()) << "the result comments are not a result";
    Click("SearchBtn");
    EXPECT_EQ(ListLines(), result);
}

TEST_F(BoardTransferTest, TheSolverGivesTheCopiedBoardTheWindowsResult)
{
    ShowBuiltInRecord();
    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    TProcessOptions options;
    options.StdinData = QGuiApplication::clipboard()->text().toStdString();
    const TProcessResult solved = RunProcess(DRAVOSH_SOLVER, {"--final", "-"}, options);
    ASSERT_EQ(solved.Status, 0) << solved.Err;
    std::string expected;
    for (const std::string& line : FinalRecordList)
        expected += line + "\n";
    EXPECT_EQ(solved.Out, expected + "\nrecords: 6, extensions: 116170\n");
}

TEST_F(BoardTransferTest, InTheMemoTheKeysCopyAndPasteItsText)
{
    ShowBuiltInRecord();
    QPlainTextEdit* memo = Memo();
    const struct {
        Qt::Key Copy;
        Qt::KeyboardModifiers CopyModifiers;
        Qt::Key Paste;
        Qt::KeyboardModifiers PasteModifiers;
    } keys[] = {{Qt::Key_C, Qt::ControlModifier, Qt::Key_V, Qt::ControlModifier},
                {Qt::Key_Insert, Qt::ControlModifier, Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        memo->setFocus();
        memo->moveCursor(QTextCursor::Start);
        memo->moveCursor(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        const QString word = memo->textCursor().selectedText();
        ASSERT_FALSE(word.isEmpty());
        Press(memo, k.Copy, k.CopyModifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), word);

        QGuiApplication::clipboard()->setText(QString::fromStdString(CountingBoard));
        memo->moveCursor(QTextCursor::End);
        const QString before = memo->toPlainText();
        Press(memo, k.Paste, k.PasteModifiers);
        EXPECT_EQ(memo->toPlainText(), before + QString::fromStdString(CountingBoard));
        EXPECT_EQ(Board(), Cells(BuiltInValue)) << "the memo's paste changed the board";
        EXPECT_EQ(ListLines(), FinalRecordList);
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(BoardTransferTest, DuringASearchNoneOfThemDoesAnything)
{
    const QString board = WriteFile("board.txt", CountingBoard);
    QGuiApplication::clipboard()->setText(QString::fromStdString(CountingBoard));
    // A file dialog that opened would be seen and closed.
    int dialogs = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    });
    watch.start();
    int pauses = 0;
    bool dropTaken = false;
    OnPause = [&] {
        ++pauses;
        Press(Grid(), Qt::Key_V, Qt::ControlModifier);
        Press(Grid(), Qt::Key_Insert, Qt::ShiftModifier);
        Press(Grid(), Qt::Key_C, Qt::ControlModifier);
        Press(Grid(), Qt::Key_S, Qt::ControlModifier);
        dropTaken = dropTaken || Drop(GridPoint(), {QUrl::fromLocalFile(board)});
        QTest::qWait(50);
    };
    Click("SearchBtn");
    OnPause = nullptr;
    EXPECT_EQ(pauses, 6);
    EXPECT_FALSE(dropTaken);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), CountingBoard) << "copied during the search";
    EXPECT_EQ(Board(), Cells(BuiltInValue));
    EXPECT_EQ(ListLines(), FinalRecordList);
    EXPECT_TRUE(Errors.empty());

    // And afterwards they work again.
    Press(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Board(), Cells(CountingValue));
}

// The save dialog, driven as the user fills it in: Name is typed into it
// (nothing: the dialog is cancelled). What the dialog proposed is kept.
class SaveSheetTest : public BoardTransferTest {
protected:
    void SaveAs(const QString& Name)
    {
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                Boxes.push_back(box->text());
                if (ReplaceExisting)
                    box->button(QMessageBox::Yes)->click();
                else
                    box->reject();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || Dialogs++ > 0)
                return;
            Title = dialog->windowTitle();
            Proposed = dialog->selectedFiles().value(0);
            if (Name.isEmpty()) {
                dialog->reject();
                return;
            }
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(Name);
            // Pressed once this returns: the dialog may ask whether to
            // replace the file, and this watch then answers.
            QMetaObject::invokeMethod(
                field, [field] { QTest::keyClick(field, Qt::Key_Return); }, Qt::QueuedConnection);
        });
        watch.start();
        Press(Grid(), Qt::Key_S, Qt::ControlModifier);
    }
    QString Title, Proposed;
    int Dialogs = 0;
    // Message boxes of the dialog itself; the question whether to replace
    // a file is answered yes when ReplaceExisting is.
    QStringList Boxes;
    bool ReplaceExisting = false;
};

TEST_F(SaveSheetTest, CtrlSAsksForANameEndingInPdfAndWritesAPdfThere)
{
    ShowBuiltInRecord();
    const QImage screen = Grid()->grab().toImage();
    const QString sheet = Files.filePath(QStringLiteral("my sheet"));
    SaveAs(sheet);
    EXPECT_EQ(Title, QStringLiteral("Save Sheet as PDF"));
    EXPECT_TRUE(Proposed.endsWith(QStringLiteral(".pdf"))) << Proposed.toStdString();
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    QFile written(sheet + QStringLiteral(".pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the .pdf ending is added to a name without it";
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_EQ(Grid()->grab().toImage(), screen) << "the grid on screen looks different";
    EXPECT_EQ(Grid()->size(), QSize(206, 206));
}

TEST_F(SaveSheetTest, CancellingTheDialogWritesNothing)
{
    SaveAs(QString());
    EXPECT_EQ(Title, QStringLiteral("Save Sheet as PDF"));
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(QDir(Files.path()).isEmpty());
}

TEST_F(SaveSheetTest, AFileThatCannotBeWrittenGetsAMessageAndTheGridStaysAsItWas)
{
    ShowBuiltInRecord();
    const QImage screen = Grid()->grab().toImage();
    // A folder where no file can be made, not even by root.
    const QString sheet = QStringLiteral("/proc/sheet.pdf");
    SaveAs(sheet);
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join('\n').toStdString();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].rfind("The sheet could not be saved as " + sheet.toStdString() + ": ", 0), 0u) << Errors[0];
    EXPECT_EQ(Grid()->grab().toImage(), screen);
    EXPECT_FALSE(QFile::exists(sheet));
}

// Random Board shows the board's number, Ctrl+C starts with it, and the
// solver deals the same board from it; a pasted board has no number.
TEST_F(BoardTransferTest, ARandomBoardsNumberDealsItAgainInTheSolver)
{
    Click("NewBtn");
    const std::string shown = Control<QLabel>("BoardPanel")->text().toStdString();
    ASSERT_EQ(shown.rfind("Board ", 0), 0u) << shown;
    const std::string number = shown.substr(6);
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << shown;

    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind("# Board " + number + "\n", 0), 0u) << copied;

    const TProcessResult dealt = RunProcess(DRAVOSH_SOLVER, {"--random", "--seed", number, "--final"}, {});
    ASSERT_EQ(dealt.Status, 0) << dealt.Err;
    // The solver prints the board first, then an empty line.
    const std::string board = dealt.Out.substr(0, dealt.Out.find("\n\n") + 1);
    EXPECT_EQ(copied.substr(copied.find('\n') + 1), board) << "the solver dealt another board from " << number;

    QGuiApplication::clipboard()->setText(QString::fromStdString(board));
    Press(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Control<QLabel>("BoardPanel")->text().toStdString(), "") << "a pasted board has a number";
}

namespace {

QByteArray FileBytes(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

} // namespace

namespace {

// A small disk of its own (a tmpfs of 64 KB, which only root may mount)
// with the file Name holding Old on it, then filled up but for Room bytes,
// for as long as this lives.
class TFullDisk {
public:
    TFullDisk(const QString& Name, const QByteArray& Old, qint64 Room)
    {
        FMounted = ::mount("tmpfs", QFile::encodeName(FDir.path()).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!FMounted)
            return;
        QFile old(Path(Name));
        FMounted = old.open(QIODevice::WriteOnly) && old.write(Old) == Old.size();
        old.close();
        // Filled a page at a time, then the room given back.
        QFile filler(Path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        filler.close();
        if (Room > 0)
            filler.resize(filler.size() - Room);
    }
    ~TFullDisk()
    {
        if (FMounted)
            ::umount(QFile::encodeName(FDir.path()).constData());
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;
    bool Mounted() const { return FMounted; }
    QString Path(const QString& Name) const { return FDir.filePath(Name); }

private:
    QTemporaryDir FDir;
    bool FMounted = false;
};

} // namespace

TEST_F(SaveSheetTest, OnAFullDiskTheOldSheetStaysAsItWasAndAMessageSaysWhy)
{
    // The sheet is tens of kilobytes: 4 KB is some room, 0 none at all. As
    // any user, a file size limit (RLIMIT_FSIZE) stands for the full disk;
    // as root, also a full disk of its own.
    const struct {
        const char* Name;
        bool OwnDisk;
        qint64 Room;
        const char* Reason;
    } cases[] = {{"SomeRoom", false, 4096, "File too large"},
                 {"NoRoom", false, 0, "File too large"},
                 {"FullDiskSomeRoom", true, 4096, "No space left on device"},
                 {"FullDiskNoRoom", true, 0, "No space left on device"}};
    for (const auto& c : cases) {
        if (c.OwnDisk && ::geteuid() != 0)
            continue;
        SCOPED_TRACE(c.Name);
        Errors.clear();
        Boxes.clear();
        Dialogs = 0;
        ReplaceExisting = true;
        const QByteArray old = "%PDF-1.4\n% the sheet saved last week\n%%EOF\n";
        QString sheet = Files.filePath(QStringLiteral("old sheet %1.pdf").arg(QLatin1String(c.Name)));
        std::optional<TFullDisk> full;
        if (c.OwnDisk) {
            full.emplace(QStringLiteral("old sheet.pdf"), old, c.Room);
            ASSERT_TRUE(full->Mounted()) << "no tmpfs: " << std::strerror(errno);
            sheet = full->Path(QStringLiteral("old sheet.pdf"));
        } else {
            QFile file(sheet);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        {
            std::optional<TFileSizeLimit> limit;
            if (!c.OwnDisk) {
                limit.emplace(static_cast<rlim_t>(c.Room));
                ASSERT_TRUE(limit->Set());
            }
            // The keys go to the window again after the last case's dialog.
            Form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
            SaveAs(sheet);
        }
        EXPECT_EQ(Dialogs, 1);
        EXPECT_EQ(Boxes.size(), 1) << "the dialog did not ask to replace the file";
        const QByteArray now = FileBytes(sheet);
        EXPECT_TRUE(now == old) << "the old sheet was changed: " << old.size() << " bytes before, " << now.size()
                                << " now";
        ASSERT_EQ(Errors.size(), 1u) << "no message";
        EXPECT_EQ(Errors[0], "The sheet could not be saved as " + sheet.toStdString() + ": " + c.Reason);
        // Nothing half-written is left beside it.
        const QDir folder = QFileInfo(sheet).dir();
        const QStringList left = folder.entryList(QDir::Files | QDir::Hidden).filter(QFileInfo(sheet).fileName());
        EXPECT_EQ(left.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
    }
}

namespace {

// A board file that is no regular file of a board's size, as the user may
// give one: made by Make in the folder, with the message expected after its
// name, and what keeps it going meanwhile (a writer at the pipe's far end).
struct TNoBoardFileCase {
    const char* Name;
    std::function<QString(const QString& Folder, std::optional<TChildProcess>& Writer)> Make;
    std::string Message;
};

QString MakeFifo(const QString& Folder)
{
    const QString path = Folder + QStringLiteral("/board.fifo");
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    return path;
}

const std::vector<TNoBoardFileCase> NoBoardFileCases = {
    // Opening it waits for a writer, for good.
    {"FifoWithNoWriter", [](const QString& Folder, std::optional<TChildProcess>&) { return MakeFifo(Folder); },
     "not a regular file but a named pipe, which is not read as a board"},
    // As `dravoshpaths <(yes '')`: it never ends.
    {"EndlessStream",
     [](const QString& Folder, std::optional<TChildProcess>& Writer) {
         const QString fifo = MakeFifo(Folder);
         Writer.emplace("sh", std::vector<std::string>{"-c", "exec yes '' > \"$0\"", fifo.toStdString()});
         return fifo;
     },
     "not a regular file but a named pipe, which is not read as a board"},
    {"EndlessDevice", [](const QString&, std::optional<TChildProcess>&) { return QStringLiteral("/dev/zero"); },
     "not a regular file but a device, which is not read as a board"},
    // 2 GiB of nothing (a sparse file): reading it takes seconds.
    {"HugeFile",
     [](const QString& Folder, std::optional<TChildProcess>&) {
         const QString path = Folder + QStringLiteral("/huge.txt");
         QFile file(path);
         EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{2} << 30));
         return path;
     },
     "larger than 16 MiB, too large for a board file"},
    // A file the system makes as it is read, and says is empty: read as
    // the text it is, which is no board.
    {"PseudoFile", [](const QString&, std::optional<TChildProcess>&) { return QStringLiteral("/proc/cpuinfo"); },
     "line 1: 'processor' is not a valid integer value"},
};

} // namespace

TEST_F(BoardTransferTest, ABoardFileThatIsNoRegularFileOrHugeIsRefusedAtOnceAndTheWindowGoesOn)
{
    for (const TNoBoardFileCase& c : NoBoardFileCases) {
        SCOPED_TRACE(c.Name);
        for (const bool atStartUp : {false, true}) {
            SCOPED_TRACE(atStartUp ? "given at start-up" : "dropped");
            QTemporaryDir folder;
            std::optional<TChildProcess> writer;
            const QString path = c.Make(folder.path(), writer);
            const std::string message = path.toStdString() + ": " + c.Message;
            Errors.clear();
            if (atStartUp) {
                const TStartUp seen = OpenAtStartUp(QFile::encodeName(path));
                EXPECT_EQ(seen.Board, Cells(BuiltInValue));
                EXPECT_NE(seen.Err.find("dravoshpaths: " + message + "\n"), std::string::npos) << seen.Err;
            } else {
                ShowBuiltInRecord();
                EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(path)}));
                EXPECT_EQ(Board(), Cells(BuiltInValue));
                EXPECT_EQ(ListLines(), FinalRecordList);
            }
            EXPECT_EQ(Errors, std::vector<std::string>{message});
            // The window goes on: a good board opens after it.
            Errors.clear();
            EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(WriteFile("good.txt", CountingBoard))}));
            EXPECT_EQ(Board(), Cells(CountingValue));
            EXPECT_TRUE(Errors.empty()) << Errors.front();
        }
    }
}

TEST_F(BoardTransferTest, ABoardFileRewrittenWhileItIsReadGivesOneOfItsBoardsOrAMessageNeverAMix)
{
    // Two boards of the same size, their numbers far apart among comments,
    // so that a read spans many writes: the counting board and the built-in
    // one, each number on a line of its own after 100 KB of comment lines.
    const auto spread = [](std::string (*Value)(int, int)) {
        const std::string comment = "#" + std::string(99, '-') + "\n";
        std::string text;
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col) {
                text += Repeat(comment, 1000);
                const std::string value = Value(col, row);
                text += std::string(3 - value.size(), ' ') + value + "\n";
            }
        return text;
    };
    const std::string versions[] = {spread(CountingValue), spread(BuiltInValue)};
    ASSERT_EQ(versions[0].size(), versions[1].size());
    const QString path = WriteFile("rewritten.txt", versions[0]);

    // Another writer rewrites the file one version after the other, all
    // through the test, the way editors save: each version written whole
    // beside the file and then put in its place. (A writer that rewrites
    // the file in place and is held up half-way leaves a file that really
    // holds a mix for a while, which a reader rightly shows.)
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const QByteArray target = QFile::encodeName(path);
        const QByteArray beside = target + ".new";
        for (std::size_t i = 1; !stop; ++i) {
            const std::string& text = versions[i % 2];
            const int fd = ::open(beside.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                break;
            const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::close(fd);
            if (!written || ::rename(beside.constData(), target.constData()) != 0)
                break;
        }
    });
    const std::string changed = path.toStdString() + ": the file changed while it was read; open it again once it is written";
    int mixed = 0, whole = 0, refused = 0;
    for (int i = 0; i < 40; ++i) {
        Errors.clear();
        LoadDefaultBoard(*Grid());
        Drop(GridPoint(), {QUrl::fromLocalFile(path)});
        if (!Errors.empty()) {
            EXPECT_EQ(Errors, std::vector<std::string>{changed}) << "a message for a file that was whole";
            ++refused;
        } else if (Board() == Cells(CountingValue) || Board() == Cells(BuiltInValue)) {
            ++whole;
        } else {
            ++mixed;
        }
    }
    stop = true;
    writer.join();
    EXPECT_EQ(mixed, 0) << "boards made of both versions, of 40 (whole: " << whole << ", refused: " << refused << ")";
}

// A board file whose name is no valid UTF-8: opened by its bytes, given at
// start-up or dropped (its URL keeps the bytes percent-encoded), and named
// in a message with those bytes shown as \xHH.
TEST_F(BoardTransferTest, AFileWhoseNameIsNoValidUtf8OpensAndIsNamedSafely)
{
    const QByteArray folder = QFile::encodeName(Files.path());
    const struct {
        const char* Name;
        std::string Text;
        std::string Message; // after the shown name; empty: the board shows
    } cases[] = {{"Board", CountingBoard, ""}, {"NotABoard", "1 2 x\n", ": line 1: 'x' is not a valid integer value"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray name = folder + "/" + c.Name + "-\xff\xfe.txt";
        // The temporary folder cannot remove a name that is no valid UTF-8,
        // so each case removes its own file.
        const struct TRemoveFile {
            QByteArray Name;
            ~TRemoveFile() { ::unlink(Name.constData()); }
        } removeFile{name};
        {
            std::FILE* file = std::fopen(name.constData(), "wb");
            ASSERT_NE(file, nullptr);
            std::fwrite(c.Text.data(), 1, c.Text.size(), file);
            std::fclose(file);
        }
        const std::string shown = folder.toStdString() + "/" + c.Name + "-\\xff\\xfe.txt";
        const QUrl url = QUrl::fromEncoded("file://" + name.toPercentEncoding("/"));
        ASSERT_TRUE(url.isValid());
        for (const bool atStartUp : {false, true}) {
            SCOPED_TRACE(atStartUp ? "given at start-up" : "dropped");
            Errors.clear();
            std::string board;
            if (atStartUp) {
                board = OpenAtStartUp(name).Board;
            } else {
                LoadDefaultBoard(*Grid());
                EXPECT_TRUE(Drop(GridPoint(), {url}));
                board = Board();
            }
            if (c.Message.empty()) {
                EXPECT_TRUE(Errors.empty()) << Errors.front();
                EXPECT_EQ(board, Cells(CountingValue));
            } else {
                EXPECT_EQ(Errors, std::vector<std::string>{shown + c.Message});
                EXPECT_EQ(board, Cells(BuiltInValue));
            }
        }
    }
}

// The largest board file the window reads is 16 MiB: a board of exactly that
// size opens, and one byte more is refused before it is read.
TEST_F(BoardTransferTest, ABoardFileOfTheLargestSizeOpensAndOneByteMoreIsRefused)
{
    constexpr std::size_t limit = std::size_t{16} << 20;
    const std::size_t padding = limit - CountingBoard.size() - 2; // "#" and the newline
    const std::string largest = "#" + std::string(padding, '-') + "\n" + CountingBoard;
    ASSERT_EQ(largest.size(), limit);
    ShowBuiltInRecord();
    Errors.clear();
    EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(WriteFile("largest.txt", largest))}));
    EXPECT_EQ(Board(), Cells(CountingValue));
    EXPECT_TRUE(Errors.empty()) << Errors.front();

    const QString larger = WriteFile("larger.txt", largest + " ");
    EXPECT_TRUE(Drop(GridPoint(), {QUrl::fromLocalFile(larger)}));
    EXPECT_EQ(Board(), Cells(CountingValue));
    EXPECT_EQ(Errors, std::vector<std::string>{larger.toStdString() + ": larger than 16 MiB, too large for a board file"});
}
