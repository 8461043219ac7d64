// Boards in and out of the window on the real X server: through its
// clipboard, which another program (xclip) fills and reads, a board pasted
// with Ctrl+V, copied back with Ctrl+C, and the copied record handed to the
// command-line solver; a board file dropped from another program; and a board
// file at start-up that is none, reported on standard error and in a box.
#include "BoardTexts.h"
#include "ChildProcess.h"
#include "DesktopFixture.h"
#include "DragFromSource.h"
#include "SilentClipboardOwner.h"

#include <QTemporaryDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Layout;

namespace {

class BoardTransferTest : public DesktopTest {
protected:
    // Another program owns the clipboard with the text, until the test ends
    // or someone else takes it.
    void OfferOnClipboard(const std::string& Text)
    {
        TProcessOptions options;
        options.StdinData = Text;
        FOwner.emplace("xclip", std::vector<std::string>{"-quiet", "-selection", "clipboard", "-i"}, options);
        ASSERT_TRUE(FOwner->Started()) << "xclip could not be started";
        ASSERT_TRUE(QTest::qWaitFor([&] { return ClipboardText() == Text; }, 5000)) << "xclip did not take the clipboard";
    }
    // Ctrl+C on the window, and the clipboard then holds Expected.
    void ExpectCopied(const std::string& Expected)
    {
        ASSERT_EQ(X.Key("ctrl+c"), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return ClipboardText() == Expected; }, 5000))
            << "the clipboard holds:\n" << ClipboardText();
    }
    // Another program drags FileOrUrl (a path, or a file:// URL) onto the
    // grid, the window takes the drop, and the grid changes.
    void DropFromAnotherProgram(const std::string& FileOrUrl)
    {
        const QImage before = Shot();
        TProcessResult source;
        ASSERT_NO_FATAL_FAILURE(DragFromSource(X, {FileOrUrl}, FWindow, Grid.center(), 10000, source));
        EXPECT_EQ(source.Out, "taken\n") << "the drop was not taken";
        EXPECT_TRUE(QTest::qWaitFor([&] { return Shot().copy(Grid) != before.copy(Grid); }, 5000))
            << "the board did not change";
    }
    std::optional<TChildProcess> FOwner;
};

} // namespace

TEST_F(BoardTransferTest, ABoardPastedFromTheClipboardShowsAndCopiesBack)
{
    ASSERT_TRUE(StartProgram("clipboard-paste.log"));
    const QImage before = Shot();
    OfferOnClipboard(CountingBoard);

    ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
    ASSERT_EQ(X.Key("ctrl+v"), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shot().copy(Grid) != before.copy(Grid); }, 5000))
        << "the board did not change";
    Keep(Shot(), "clipboard-pasted.png");
    ExpectPlainBoard(Shot(), "after the paste");
    EXPECT_TRUE(MessageBoxes().empty()) << "a message instead of the board";

    ExpectCopied(CountingBoard);
}

// Ctrl+V where the clipboard cannot give a board: where no program holds it,
// and where the one that holds it never answers. The window asks a silent
// owner once (Qt would wait a time-out for each request, three times), and
// says that the owner did not answer, not that the clipboard held no numbers.
TEST_F(BoardTransferTest, PastingFromAClipboardWithNoBoardSaysWhyOnceTheOwnerHasBeenAskedOnce)
{
    ASSERT_TRUE(StartProgram("clipboard-silent.log"));
    const struct {
        const char* Name;
        bool SilentOwner;
        int Requests;
    } cases[] = {{"NoOwner", false, 0}, {"SilentOwner", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<TSilentClipboardOwner> owner;
        if (c.SilentOwner) {
            owner.emplace();
            ASSERT_TRUE(owner->Owns()) << "the silent owner could not take the clipboard";
        }
        ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
        ASSERT_EQ(X.Key("ctrl+v"), "");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !MessageBoxes().empty(); }, 20000)) << "no message box";
        if (owner) {
            EXPECT_EQ(owner->Requests(), c.Requests) << "requests for the clipboard";
        }
        // (Its text is read in ClipboardTest.cpp, where the window runs in
        // the test's own process on this X server.)
        ASSERT_EQ(X.Key("Return"), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return MessageBoxes().empty(); }, 5000)) << "the box did not close";
        // The board stays, and the window still answers.
        ExpectPlainBoard(Shot(), "after the message");
        ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
        ExpectCopied(BuiltInBoardText);
    }
}

TEST_F(BoardTransferTest, TheCopiedRecordIsTheSolversResult)
{
    ASSERT_TRUE(StartProgram("clipboard-copy.log"));
    ClickButton(SearchTop);
    // The search has ended when its last record shows and the buttons work.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const TWindowState s = State();
            return s.SilverCount() == 20 && s.AllButtonsEnabled();
        },
        30000))
        << Describe(State());
    ASSERT_EQ(X.Key("ctrl+Insert"), "");
    std::string copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            copied = ClipboardText();
            return copied.rfind(BuiltInBoardText, 0) == 0;
        },
        5000))
        << "the clipboard holds:\n" << copied;

    // The comments are the list's lines; the solver reads the same text and
    // ends with the same record.
    std::istringstream lines(copied.substr(BuiltInBoardText.size()));
    std::string record;
    for (std::string line; std::getline(lines, line);) {
        ASSERT_EQ(line.rfind("# ", 0), 0u) << line;
        record += line.substr(2) + "\n";
    }
    EXPECT_EQ(record.rfind("Longest path: (Column, Row), Value\n 1  - ( 5, 5),  3\n", 0), 0u) << record;
    TProcessOptions options;
    options.StdinData = copied;
    const TProcessResult solved = RunProcess(DRAVOSH_SOLVER, {"--final", "-"}, options);
    ASSERT_EQ(solved.Status, 0) << solved.Err;
    EXPECT_EQ(solved.Out, record + "\nrecords: 6, extensions: 116170\n");
}

// A board file given at start-up that the window cannot show: made by Make,
// with the message after its name; Writer keeps a pipe's far end going.
struct TBadStartFile {
    const char* Name;
    std::function<std::string(std::optional<TChildProcess>& Writer)> Make;
    std::string Message;
};

std::string MakeFifo(const std::string& Path)
{
    ::unlink(Path.c_str());
    EXPECT_EQ(::mkfifo(Path.c_str(), 0600), 0) << std::strerror(errno);
    return Path;
}

TEST_F(BoardTransferTest, ABoardFileThatIsNoneIsReportedAndTheBuiltInBoardShows)
{
    const std::vector<TBadStartFile> cases = {
        {"NotABoard",
         [](std::optional<TChildProcess>&) {
             const std::string file = Artefact("not-a-board.txt");
             std::ofstream(file) << "1 2 3\n4 x 6\n";
             return file;
         },
         "line 2: 'x' is not a valid integer value"},
        // Opening it waited for a writer, for good: no window at all.
        {"FifoWithNoWriter", [](std::optional<TChildProcess>&) { return MakeFifo(Artefact("no-writer.fifo")); },
         "not a regular file but a named pipe, which is not read as a board"},
        // As `dravoshpaths <(yes '')`: read for ever.
        {"EndlessStream",
         [](std::optional<TChildProcess>& Writer) {
             const std::string fifo = MakeFifo(Artefact("endless.fifo"));
             Writer.emplace("sh", std::vector<std::string>{"-c", "exec yes '' > \"$0\"", fifo});
             return fifo;
         },
         "not a regular file but a named pipe, which is not read as a board"},
        // 2 GiB (a sparse file): read for seconds before the window showed.
        {"HugeFile",
         [](std::optional<TChildProcess>&) {
             const std::string file = Artefact("huge.txt");
             std::ofstream(file).close();
             EXPECT_EQ(::truncate(file.c_str(), off_t{2} << 30), 0) << std::strerror(errno);
             return file;
         },
         "larger than 16 MiB, too large for a board file"},
    };
    for (const TBadStartFile& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<TChildProcess> writer;
        const std::string file = c.Make(writer);
        TXLaunch launch;
        launch.Args = {file};
        const std::string log = std::string("bad-board-file-") + c.Name + ".log";
        launch.LogFile = Artefact(log);
        FProgram.reset();
        FProgram.emplace(ProgramPath(), launch);
        ASSERT_TRUE(FProgram->Started());
        // The main window, known by its size, and the box, showing its text.
        TXWindow box = 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                FWindow = box = 0;
                for (TXWindow w : X.WindowsOf(FProgram->Pid()))
                    (X.ClientRect(w).size() == QSize(ClientWidth, ClientHeight) ? FWindow : box) = w;
                const QImage shot = box ? X.Grab(box) : QImage();
                return FWindow != 0 && !shot.isNull() && CountIn(shot, shot.rect(), IsInk) > 0;
            },
            15000))
            << "no window with a message box";
        Keep(X.Grab(box), std::string("bad-board-file-") + c.Name + "-message.png");
        const std::string message = file + ": " + c.Message;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                std::ifstream in(Artefact(log));
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                return text.find("dravoshpaths: " + message + "\n") != std::string::npos;
            },
            5000))
            << "no line on standard error";

        ASSERT_EQ(X.Key("Return"), "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return MessageBoxes().empty(); }, 5000)) << "the box did not close";
        EXPECT_TRUE(QTest::qWaitFor([this] { return BoardDrawn(); }, 5000));
        ExpectPlainBoard(Shot(), "after the message");
        // The keys go to the window again once it has the focus back.
        ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
        ExpectCopied(BuiltInBoardText);
    }
}

TEST_F(BoardTransferTest, ABoardFileDroppedFromAnotherProgramShows)
{
    const std::string file = Artefact("dropped-board.txt");
    std::ofstream(file) << "# a board to drop\n" << CountingBoard;
    ASSERT_TRUE(StartProgram("board-drop.log"));
    ASSERT_NO_FATAL_FAILURE(DropFromAnotherProgram(file));
    Keep(Shot(), "board-dropped.png");
    ExpectPlainBoard(Shot(), "after the drop");
    EXPECT_TRUE(MessageBoxes().empty()) << "a message instead of the board";

    ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
    ExpectCopied(CountingBoard);
}

TEST_F(BoardTransferTest, TheBoardFileGivenAtStartUpShows)
{
    const std::string file = Artefact("start-board.txt");
    std::ofstream(file) << "# a board to start with\n" << CountingBoard;
    TXLaunch launch;
    launch.Args = {"-style", "Fusion", file};
    ASSERT_TRUE(StartProgram("start-board.log", launch));
    Keep(Shot(), "start-board.png");
    ExpectPlainBoard(Shot(), "at start-up");
    EXPECT_TRUE(MessageBoxes().empty()) << "a message instead of the board";
    ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
    ExpectCopied(CountingBoard);
}

// A board file whose name is no valid UTF-8 (a name from an old Latin-1
// system, say), given at start-up and dropped from another program: the
// board shows. The name's bytes go on the command line through a shell's
// printf, and to the drag source as a percent-encoded URL, so that no text
// conversion on the test's side changes them.
TEST_F(BoardTransferTest, ABoardFileWhoseNameIsNoValidUtf8Opens)
{
    const std::string folder = Artefact("");
    const std::string name = "board-\xff\xfe-gr\xf6\xdf" "e.txt";
    std::ofstream(folder + name) << "# a board with an old name\n" << CountingBoard;
    for (const char* way : {"StartUp", "Drop"}) {
        SCOPED_TRACE(way);
        FProgram.reset();
        if (std::string(way) == "StartUp") {
            TXLaunch launch;
            launch.Args = {"-c", "exec \"$0\" \"$1$(printf 'board-\\377\\376-gr\\366\\337e.txt')\"", ProgramPath(),
                           folder};
            ASSERT_TRUE(StartProgram("not-utf8-start.log", launch, "sh"));
            // A board not drawn ends the test here (StartProgram records it
            // and goes on).
            ASSERT_FALSE(HasFailure());
        } else {
            ASSERT_TRUE(StartProgram("not-utf8-drop.log"));
            const QByteArray url = "file://" + QByteArray::fromStdString(folder + name).toPercentEncoding("/");
            ASSERT_NO_FATAL_FAILURE(DropFromAnotherProgram(url.toStdString()));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return MessageBoxes().empty(); }, 2000)) << "a message instead of the board";
        ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
        ExpectCopied(CountingBoard);
    }
}

// Board files named in other languages (Latin-1 letters, Cyrillic,
// Japanese), given at start-up and dropped from another program: the board
// shows. Also run on the Windows program under Wine, whose file names are
// UTF-16.
TEST_F(BoardTransferTest, BoardFilesNamedInAnyLanguageOpen)
{
    const char* const names[] = {"gr\u00f6\u00dfe-\u00e9t\u00e9.txt", "\u0434\u043e\u0441\u043a\u0430.txt",
                                 "\u76e4\u9762.txt"};
    // In a short folder of the test's own: the Windows program cannot open a
    // file whose path is longer than 260 characters, which one in the build
    // folder may be.
    const QTemporaryDir folder(QStringLiteral("/tmp/dravosh-names-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string file = QFile::encodeName(folder.path()).toStdString() + "/" + name;
        std::ofstream(file) << "# a board named in another language\n" << CountingBoard;
        for (const bool atStartUp : {true, false}) {
            SCOPED_TRACE(atStartUp ? "given at start-up" : "dropped");
            FProgram.reset();
            if (atStartUp) {
                TXLaunch launch;
                launch.Args = {file};
                ASSERT_TRUE(StartProgram("named-board-start.log", launch));
            } else {
                ASSERT_TRUE(StartProgram("named-board-drop.log"));
                ASSERT_NO_FATAL_FAILURE(DropFromAnotherProgram(file));
            }
            EXPECT_TRUE(MessageBoxes().empty()) << "a message instead of the board";
            ASSERT_EQ(X.Click(FWindow, ClearSpot), "");
            ExpectCopied(CountingBoard);
        }
    }
}
