// Search, Reset and Random Board as the user works them: the records as they
// appear, commands and closing during a search, and errors.
#include "BuiltInRecords.h"
#include "WindowFixture.h"

#include <QCursor>
#include <QGuiApplication>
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

class CommandsTest : public WindowTest {
protected:
    std::vector<Seen> SearchAndWatch()
    {
        std::vector<Seen> seen;
        OnPause = [&] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            seen.push_back(Seen{ListLines(), SilverCells(), cursor && cursor->shape() == Qt::WaitCursor,
                                Button("SearchBtn")->isEnabled(), Button("ResetBtn")->isEnabled(),
                                Button("NewBtn")->isEnabled(), Button("PrintBtn")->isEnabled()});
            if (DuringPause)
                DuringPause(seen.size());
        };
        Click("SearchBtn");
        OnPause = nullptr;
        return seen;
    }

    std::function<void(std::size_t record)> DuringPause;
};

} // namespace

TEST_F(CommandsTest, SearchShowsEachRecordAsItIsFound)
{
    const std::vector<Seen> seen = SearchAndWatch();

    ASSERT_EQ(seen.size(), BuiltInRecordCount);
    EXPECT_EQ(Pauses, std::vector<unsigned>(BuiltInRecordCount, 1000));
    for (std::size_t i = 0; i < seen.size(); ++i) {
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
    EXPECT_LE(seen.back().Lines.size(), 26u);
}

TEST_F(CommandsTest, ASearchWithoutARecordLeavesTheListAsItWas)
{
    SearchAndWatch();
    const std::vector<std::string> before = ListLines();
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            Grid()->SetCellText(col, row, "5");
    EXPECT_TRUE(SearchAndWatch().empty());
    EXPECT_EQ(ListLines(), before);
    EXPECT_EQ(SilverCells(), FinalRecord) << "the search repaints nothing: the old trail still shows";
    Grid()->update();
    HandlePendingEvents();
    EXPECT_TRUE(SilverCells().empty()) << "no record, so the next repaint shows no highlight";
}

TEST_F(CommandsTest, CommandsClickedDuringARecordChangeNothing)
{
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

TEST_F(CommandsTest, ClosingDuringASearchWaitsForItsEndThenTheProgramEnds)
{
    bool stillOpen = true;
    std::size_t records = 0;
    DuringPause = [&](std::size_t record) {
        records = record;
        if (record == 2) {
            EXPECT_FALSE(Form.close()) << "the window closed in the middle of the search";
        }
        if (record > 2)
            stillOpen = stillOpen && Form.isVisible();
    };
    // The program's message loop, as it runs: Search is clicked from it, and
    // it ends when the window has closed.
    QTimer::singleShot(0, &Form, [this] { SearchAndWatch(); });
    QTimer::singleShot(20000, &Form, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the program did not end";
    EXPECT_EQ(records, BuiltInRecordCount) << "the records after the close request still show";
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(CommandsTest, ClosingWhenIdleClosesAtOnce)
{
    EXPECT_TRUE(Form.close());
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(CommandsTest, ABoardTextThatIsNoNumberIsReportedAndTheWindowStaysInUse)
{
    Grid()->SetCellText(2, 3, "x7");
    EXPECT_TRUE(SearchAndWatch().empty());
    EXPECT_EQ(Errors, std::vector<std::string>{"'x7' is not a valid integer value"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Button("SearchBtn")->isEnabled() && Button("ResetBtn")->isEnabled() && Button("NewBtn")->isEnabled());

    Click("NewBtn");
    EXPECT_EQ(SearchAndWatch().empty(), false) << "a new board searches again";
}

// Running out of memory in a command: the error display says so in words,
// not with the library's name for it, and the window stays in use.
TEST_F(CommandsTest, RunningOutOfMemoryIsShownInWords)
{
    App().Run([] { throw std::bad_alloc(); });
    EXPECT_EQ(Errors, std::vector<std::string>{"out of memory"});
    EXPECT_TRUE(Button("SearchBtn")->isEnabled());
}
