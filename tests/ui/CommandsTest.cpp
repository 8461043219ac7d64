// Search, Reset and Random Board as the user works them: the records as they
// appear, commands and closing during a search, and errors.
#include "BuiltInRecords.h"
#include "WindowFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <new>

namespace {

// What the window shows at one pause after a record.
struct Seen {
    std::vector<std::string> Lines;
    TSquares Silver;
    bool Hourglass;
    bool SearchEnabled, ResetEnabled, NewEnabled, PrintEnabled;
};

const TSquares FirstRecord = CellsFromOne(FirstRecordSquares);
const TSquares FinalRecord = CellsFromOne(FinalRecordSquares);

// Adds to the window fixture a way to run one whole search and keep a snapshot for each record, so
// that tests can compare searches after they have ended.
class CommandsTest : public WindowTest {
protected:
    // Works through the fixture's OnPause hook: each pause adds one snapshot, so the result's
    // length is the number of records and a search that finds none returns an empty vector. The
    // click has to last until the search is over, because the snapshots are returned straight
    // after it.
    std::vector<Seen> SearchAndWatch()
    {
        std::vector<Seen> seen;
        OnPause = [&] {
            // The override cursor is null when none is set, so the pointer is tested before its
            // shape is read.
            const QCursor* cursor = QGuiApplication::overrideCursor();
            seen.push_back(Seen{ListLines(), SilverCells(), cursor && cursor->shape() == Qt::WaitCursor,
                                Button("SearchBtn")->isEnabled(), Button("ResetBtn")->isEnabled(),
                                Button("NewBtn")->isEnabled(), Button("PrintBtn")->isEnabled()});
            // The snapshot is taken first, so whatever DuringPause does can show only in later
            // snapshots. The size passed on is the record's number, counted from one.
            if (DuringPause)
                DuringPause(seen.size());
        };
        Click("SearchBtn");
        // The hook holds a reference to the local vector and must not outlive this call.
        OnPause = nullptr;
        return seen;
    }

    // Empty unless a test sets it, and then it runs in each later SearchAndWatch of that test.
    std::function<void(std::size_t record)> DuringPause;
};

} // namespace

TEST_F(CommandsTest, SearchShowsEachRecordAsItIsFound)
{
    const std::vector<Seen> seen = SearchAndWatch();

    // Stops the test on a wrong count, since the checks below index the expected counts by record
    // and use front() and back().
    ASSERT_EQ(seen.size(), BuiltInRecordCount);
    EXPECT_EQ(Pauses, std::vector<unsigned>(BuiltInRecordCount, 1000));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The list holds a header and then one line for each square, so the final record of 20
        // squares fills 21 lines.
        ASSERT_EQ(seen[i].Lines.size(), RecordSquareCounts[i] + 1) << "record " << i + 1;
        EXPECT_EQ(seen[i].Lines[0], RecordHeaderLine);
        EXPECT_EQ(seen[i].Silver.size(), RecordSquareCounts[i]);
        EXPECT_TRUE(seen[i].Hourglass);
        EXPECT_FALSE(seen[i].SearchEnabled || seen[i].ResetEnabled || seen[i].NewEnabled);
        EXPECT_TRUE(seen[i].PrintEnabled);
    }
    for (const TListLine& line : FirstRecordLines)
        EXPECT_EQ(seen.front().Lines[line.Index], line.Text);
    EXPECT_EQ(seen.front().Silver, FirstRecord);
    for (const TListLine& line : FinalRecordLines)
        EXPECT_EQ(seen.back().Lines[line.Index], line.Text);
    EXPECT_EQ(seen.back().Silver, FinalRecord);

    // Afterwards the final record stays on show, 13 pixels a line, and the
    // window is idle again.
    EXPECT_EQ(ListLines(), seen.back().Lines);
    // Item 0 is the header, so item 1 is the first square's line.
    EXPECT_EQ(List()->visualItemRect(List()->item(1)).height(), 13);
    EXPECT_EQ(SilverCells(), FinalRecord);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Button("SearchBtn")->isEnabled() && Button("ResetBtn")->isEnabled() && Button("NewBtn")->isEnabled());
}

TEST_F(CommandsTest, ResetForgetsTheRecordAndSearchingAgainFindsTheSame)
{
    const std::vector<Seen> first = SearchAndWatch();
    Click("ResetBtn");
    EXPECT_TRUE(ListLines().empty());
    EXPECT_TRUE(SilverCells().empty());
    EXPECT_EQ(Grid()->CellText(4, 0), "24") << "the numbers stay";

    const std::vector<Seen> second = SearchAndWatch();
    // The loop indexes both vectors by the first one's size, so unequal sizes have to stop the
    // test here.
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].Lines, first[i].Lines);
        EXPECT_EQ(second[i].Silver, first[i].Silver);
    }
}

TEST_F(CommandsTest, RandomBoardReplacesTheNumbersAndForgetsTheRecord)
{
    SearchAndWatch();
    Click("NewBtn");
    EXPECT_TRUE(ListLines().empty());
    EXPECT_TRUE(SilverCells().empty());
    // A random number can equal the built-in one by chance, so some matches are allowed. A board
    // that was never replaced would match in every cell.
    int sameAsBuiltIn = 0;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const int value = std::stoi(Grid()->CellText(col, row));
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 25);
            sameAsBuiltIn += value == DefaultBoard[col][row];
        }
    EXPECT_LT(sameAsBuiltIn, 20) << "the board was not replaced";

    // The new board searches like any other; its records are its own.
    const std::vector<Seen> seen = SearchAndWatch();
    ASSERT_FALSE(seen.empty());
    // 26 lines are the header and 25 squares, as many squares as there are values from 1 to 25.
    EXPECT_LE(seen.back().Lines.size(), 26u);
}

TEST_F(CommandsTest, ASearchWithoutARecordLeavesTheListAsItWas)
{
    SearchAndWatch();
    const std::vector<std::string> before = ListLines();
    // With the same number in every cell there is no path, so the search ends without a single
    // record.
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid()->SetCellText(col, row, "5");
    EXPECT_TRUE(SearchAndWatch().empty());
    EXPECT_EQ(ListLines(), before);
    // This has to be read before the update below, which would wipe the old trail.
    EXPECT_EQ(SilverCells(), FinalRecord) << "the search repaints nothing: the old trail still shows";
    // update() only asks for a repaint; the painting happens when the pending events are handled.
    Grid()->update();
    HandlePendingEvents();
    EXPECT_TRUE(SilverCells().empty()) << "no record, so the next repaint shows no highlight";
}

TEST_F(CommandsTest, CommandsClickedDuringARecordChangeNothing)
{
    // The undisturbed run is the yardstick. Reset then clears its result but keeps the numbers, so
    // both runs search the same board.
    const std::vector<Seen> undisturbed = SearchAndWatch();
    Click("ResetBtn");
    DuringPause = [this](std::size_t) {
        Click("ResetBtn");
        Click("NewBtn");
        Click("SearchBtn");
    };
    const std::vector<Seen> disturbed = SearchAndWatch();
    ASSERT_EQ(disturbed.size(), undisturbed.size());
    for (std::size_t i = 0; i < disturbed.size(); ++i) {
        EXPECT_EQ(disturbed[i].Lines, undisturbed[i].Lines);
        EXPECT_EQ(disturbed[i].Silver, undisturbed[i].Silver);
    }
    EXPECT_EQ(Grid()->CellText(0, 0), "6") << "Random Board changed the board during the search";
}

// A close at every moment of a search (while it computes, during a pause, at
// the last record, while an error box is open) closes the window within a
// second and abandons the search: no record after it, no hourglass left.
TEST_F(CommandsTest, ClosingDuringASearchClosesAtOnceAndAbandonsIt)
{
    enum class TAt { Computing, Pause, LastRecord, ErrorBox };
    // The fixture's error display, given back after each case.
    const auto display = App().ErrorDisplay;
    for (const TAt at : {TAt::Computing, TAt::Pause, TAt::LastRecord, TAt::ErrorBox}) {
        SCOPED_TRACE("case " + std::to_string(static_cast<int>(at)));
        // Each case closes its window, so each gets a new one; the fixture's own window stays out
        // of it.
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        std::size_t records = 0;
        bool closed = false;
        OnPause = [&] {
            ++records;
            if ((at == TAt::Pause && records == 2) || (at == TAt::LastRecord && records == BuiltInRecordCount))
                closed = form.close();
        };
        // Closes the window from inside the error display, the moment at which an error box would
        // be open.
        if (at == TAt::ErrorBox)
            App().ErrorDisplay = [&](const QString&) { closed = form.close(); };
        // A bare mouse click returns while the search is still running, which lets the Computing
        // case close the window before any record.
        QTest::mouseClick(form.findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
        if (at == TAt::Computing)
            closed = form.close();
        if (at == TAt::ErrorBox) {
            // With no print server at this address printing fails, and that failure calls the
            // error display set above. Print stays enabled during a search, so the click takes
            // effect.
            qputenv("CUPS_SERVER", "/nonexistent/print-server.sock");
            QTest::mouseClick(form.findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
            qunsetenv("CUPS_SERVER");
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 1000)) << "the window is still open";
        EXPECT_TRUE(closed);
        // Counted once the window is gone; the wait that follows gives a leftover record time to
        // arrive and be noticed.
        const std::size_t shown = records;
        QTest::qWait(300);
        EXPECT_EQ(records, shown) << "a record came after the close";
        // Only the LastRecord case may reach the full count. With six records it must stay below
        // 7, the other cases below 6.
        EXPECT_LT(records, at == TAt::LastRecord ? BuiltInRecordCount + 1 : BuiltInRecordCount);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
        // Both hooks refer to this round's local variables, so they are replaced before those go
        // out of scope.
        App().ErrorDisplay = display;
        OnPause = nullptr;
    }
}

TEST_F(CommandsTest, ClosingWhenIdleClosesAtOnce)
{
    EXPECT_TRUE(Form.close());
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(CommandsTest, ATextThatIsNoNumberNeverReachesTheBoard)
{
    EXPECT_THROW(Grid()->SetCellText(2, 3, "x7"), EConvertError);
    // 26 is a number but lies just above the highest value, 25, hence a different exception from
    // the one for "x7".
    EXPECT_THROW(Grid()->SetCellText(2, 3, "26"), ERangeError);
    EXPECT_EQ(Grid()->CellText(2, 3), "6") << "the board changed";
    EXPECT_EQ(SearchAndWatch().size(), BuiltInRecordCount);
    // Both exceptions went to the caller, so the error display received nothing.
    EXPECT_TRUE(Errors.empty());
}

// Running out of memory in a command: the error display says so in words,
// not with the library's name for it, and the window stays in use.
TEST_F(CommandsTest, RunningOutOfMemoryIsShownInWords)
{
    App().Run([] { throw std::bad_alloc(); });
    EXPECT_EQ(Errors, std::vector<std::string>{"out of memory"});
    EXPECT_TRUE(Button("SearchBtn")->isEnabled());
}

// Two windows of one program deal their own boards: neither's Random Board
// repeats the other's, and neither changes the other's board.
TEST_F(CommandsTest, TwoWindowsDealBoardsOfTheirOwn)
{
    TForm1 second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    // Joins the numbers row by row with a space after each, so that 1, 12 and 11, 2 give different
    // texts.
    const auto board = [](TForm1& Window) {
        std::string text;
        TStringGrid* grid = Window.findChild<TStringGrid*>("StringGrid1");
        for (int row = 0; row < BoardSize; ++row)
            for (int col = 0; col < BoardSize; ++col)
                text += grid->CellText(col, row) + " ";
        return text;
    };
    QTest::mouseClick(second.findChild<QPushButton*>("NewBtn"), Qt::LeftButton);
    const std::string secondBoard = board(second);
    Click("NewBtn");
    const std::string firstBoard = board(Form);
    EXPECT_NE(firstBoard, secondBoard) << "both windows dealt the same board";
    // The second board was read before the first window dealt, so reading it again shows whether
    // that deal reached it.
    EXPECT_EQ(board(second), secondBoard) << "the first window's deal changed the second's board";
    const std::string firstNumber = Form.findChild<QLabel*>("BoardPanel")->text().toStdString();
    const std::string secondNumber = second.findChild<QLabel*>("BoardPanel")->text().toStdString();
    EXPECT_NE(firstNumber, secondNumber);
}
