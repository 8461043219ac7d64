// A monkey on the real window: a few hundred random clicks, keys and close
// requests, during searches and between them, Print Grid with a printer or
// without one. Whenever the window has calmed down (no search running, its
// message box closed) it must show a consistent state: every cell white or
// silver with its number, the trail one connected run of squares with a list
// line for each of them beside it, the grid at its normal size, never two
// message boxes at once. A close must end the program with status 0.
//
// DRAVOSH_MONKEY_SEED repeats a run (the seed is printed, and named in every
// failure); DRAVOSH_MONKEY_ACTIONS sets how many actions (150).
#include "BoardTexts.h"
#include "ChildProcess.h"
#include "DesktopFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Layout;

namespace {

unsigned NumberFromEnv(const char* Name, unsigned Otherwise)
{
    const char* text = std::getenv(Name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : Otherwise;
}

// True when the squares form one run, each reachable from the others by
// steps up, down, left and right.
bool Connected(const TCellSet& Cells)
{
    if (Cells.none())
        return true;
    std::size_t first = 0;
    while (!Cells.test(first))
        ++first;
    TCellSet reached;
    std::vector<std::size_t> pending{first};
    reached.set(first);
    while (!pending.empty()) {
        const int cell = static_cast<int>(pending.back());
        pending.pop_back();
        const int col = cell % Cols, row = cell / Cols;
        const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& step : steps) {
            const int c = col + step[0], r = row + step[1];
            if (c < 0 || c >= Cols || r < 0 || r >= Rows)
                continue;
            const auto next = static_cast<std::size_t>(r * Cols + c);
            if (Cells.test(next) && !reached.test(next)) {
                reached.set(next);
                pending.push_back(next);
            }
        }
    }
    return reached == Cells;
}

// Four strips of pixels just outside the grid: they change when the grid is
// larger than it should be.
std::vector<QImage> AroundTheGrid(const QImage& Client)
{
    const QRect g = Grid;
    return {Client.copy(QRect(g.left() - 4, g.top() - 4, g.width() + 8, 4)),
            Client.copy(QRect(g.left() - 4, g.bottom() + 1, g.width() + 8, 4)),
            Client.copy(QRect(g.left() - 4, g.top(), 4, g.height())),
            Client.copy(QRect(g.right() + 1, g.top(), 4, g.height()))};
}

enum class TAction { Search, Reset, RandomBoard, PrintGrid, ClickAnywhere, Key, Type, Close, Destroy, Calm };

struct TWeighted {
    TAction Action;
    double Weight;
};

const std::vector<TWeighted> Actions = {
    {TAction::Search, 12},  {TAction::Reset, 10}, {TAction::RandomBoard, 10}, {TAction::PrintGrid, 7},
    {TAction::ClickAnywhere, 12}, {TAction::Key, 16}, {TAction::Type, 3},     {TAction::Close, 1.2},
    {TAction::Destroy, 0.4}, {TAction::Calm, 3},
};

const std::vector<std::string> Keys = {"Tab",  "shift+Tab", "space", "Return", "Escape",    "Up",     "Down",
                                       "Left", "Right",     "a",     "7",      "BackSpace", "ctrl+a", "ctrl+v"};

class MonkeyTest : public DesktopTest {
protected:
    void Run(const std::string& Name, const TXLaunch& Launch, bool WithPrinter)
    {
        const unsigned seed = NumberFromEnv("DRAVOSH_MONKEY_SEED", std::random_device{}());
        const unsigned actions = NumberFromEnv("DRAVOSH_MONKEY_ACTIONS", 150);
        std::cout << "monkey " << Name << ": seed " << seed << ", " << actions << " actions\n";
        SCOPED_TRACE("monkey seed " + std::to_string(seed) + " (run again with DRAVOSH_MONKEY_SEED=" +
                     std::to_string(seed) + ")");
        FRandom.seed(seed);
        FLaunch = Launch;
        FName = Name;

        // Ctrl+V outside the memo pastes a board: with a printer, where no
        // message may show, the clipboard holds one (another program owns
        // it); without, it may hold anything, and a message may show.
        std::optional<TChildProcess> clipboard;
        if (WithPrinter) {
            TProcessOptions options;
            options.StdinData = BuiltInBoardText;
            clipboard.emplace("xclip", std::vector<std::string>{"-quiet", "-selection", "clipboard", "-i"}, options);
            ASSERT_TRUE(clipboard->Started()) << "xclip could not be started";
            ASSERT_TRUE(QTest::qWaitFor(
                [] {
                    return RunProcess("xclip", {"-o", "-selection", "clipboard"}, TProcessOptions{}).Out ==
                           BuiltInBoardText;
                },
                5000))
                << "xclip did not take the clipboard";
        }

        QElapsedTimer clock;
        clock.start();
        if (!Start())
            return;
        FAround = AroundTheGrid(Shot());
        std::vector<double> weights;
        for (const TWeighted& w : Actions)
            weights.push_back(w.Weight);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        for (unsigned i = 0; i < actions && !HasFatalFailure(); ++i) {
            if (FCloseAsked && (FAfterClose++ >= 5 || !FProgram->Running())) {
                ExpectTheProgramEnds();
                if (HasFatalFailure() || !Start())
                    break;
            }
            if (!FCloseAsked && !FProgram->Running()) {
                ADD_FAILURE() << "the program ended by itself\n" << History();
                break;
            }
            Act(Actions[pick(FRandom)].Action);
            NoteBoxes();
            QTest::qWait(std::uniform_int_distribution<int>(0, 250)(FRandom));
            NoteBoxes();
        }
        if (!HasFatalFailure()) {
            if (FCloseAsked)
                ExpectTheProgramEnds();
            else
                ExpectCalmAndConsistent("at the end");
        }
        if (WithPrinter) {
            EXPECT_EQ(FBoxesSeen.size(), 0u) << "Print Grid with a printer showed a message\n" << History();
        }
        std::cout << "monkey " << Name << ": " << FHistory.size() << " actions in " << clock.elapsed() << " ms, "
                  << FRuns << " program runs, " << FChecks << " calm checks, " << FBoxesSeen.size()
                  << " message boxes\n";
        if (HasFailure())
            std::cout << History();
    }

private:
    bool Start()
    {
        FCloseAsked = false;
        FAfterClose = 0;
        ++FRuns;
        FHistory.push_back("start the program");
        return StartProgram("monkey-" + FName + "-" + std::to_string(FRuns) + ".log", FLaunch);
    }

    void Act(TAction Action)
    {
        std::string error;
        switch (Action) {
        case TAction::Search:
            error = Click("Search", ButtonMiddle(SearchTop));
            break;
        case TAction::Reset:
            error = Click("Reset", ButtonMiddle(ResetTop));
            break;
        case TAction::RandomBoard:
            error = Click("Random Board", ButtonMiddle(RandomTop));
            break;
        case TAction::PrintGrid:
            error = Click("Print Grid", ButtonMiddle(PrintTop));
            break;
        case TAction::ClickAnywhere: {
            // Anywhere in the window but on the list box, whose selection
            // would hide what it shows, and on the menu bar, whose menus
            // lead to other windows.
            QPoint at;
            do {
                at = QPoint(std::uniform_int_distribution<int>(0, ClientWidth - 1)(FRandom),
                            std::uniform_int_distribution<int>(AreaTop, ClientHeight - 1)(FRandom));
            } while (List.adjusted(-2, -2, 2, 2).contains(at));
            error = Click("(" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")", at);
            break;
        }
        case TAction::Key: {
            const std::string& key = Keys[std::uniform_int_distribution<std::size_t>(0, Keys.size() - 1)(FRandom)];
            FHistory.push_back("key " + key);
            error = X.Key(key);
            break;
        }
        case TAction::Type:
            FHistory.push_back("type 12 x");
            error = X.Type("12 x");
            break;
        case TAction::Close:
            FHistory.push_back("close request");
            error = X.RequestClose(FWindow);
            FCloseAsked = true;
            break;
        case TAction::Destroy:
            FHistory.push_back("window destroyed from outside");
            error = X.DestroyFromOutside(FWindow);
            FCloseAsked = true;
            break;
        case TAction::Calm:
            if (!FCloseAsked)
                ExpectCalmAndConsistent("after action " + std::to_string(FHistory.size()));
            break;
        }
        // Once the window may be gone, input to it can fail.
        if (!FCloseAsked && FProgram->Running()) {
            EXPECT_EQ(error, "") << History();
        }
    }

    std::string Click(const std::string& What, QPoint At)
    {
        FHistory.push_back("click " + What);
        return X.Click(FWindow, At);
    }

    void NoteBoxes()
    {
        const std::vector<TXWindow> boxes = MessageBoxes();
        // Search asks first while a path is traced: that question is no
        // message.
        for (const TXWindow box : boxes)
            if (X.Title(box) != "Show Solution")
                FBoxesSeen.insert(box);
        if (boxes.size() > 1)
            ADD_FAILURE() << boxes.size() << " message boxes at once\n" << History();
    }

    // Closes the message boxes that are open, with Enter or Escape.
    void CloseBoxes()
    {
        for (int i = 0; i < 10 && !MessageBoxes().empty(); ++i) {
            const char* key = std::bernoulli_distribution(0.5)(FRandom) ? "Return" : "Escape";
            FHistory.push_back(std::string("close the message box: ") + key);
            (void)X.Key(key);
            const TXWindow box = MessageBoxes().empty() ? 0 : MessageBoxes().back();
            (void)QTest::qWaitFor(
                [&] {
                    const std::vector<TXWindow> now = MessageBoxes();
                    return std::find(now.begin(), now.end(), box) == now.end();
                },
                2000);
        }
    }

    // Waits for the running search to end and checks what the window shows.
    void ExpectCalmAndConsistent(const std::string& When)
    {
        ++FChecks;
        FHistory.push_back("calm check");
        TWindowState s, before;
        QImage shot;
        // No search running (every command usable), no message box, and two
        // screenshots alike.
        const bool calm = QTest::qWaitFor(
            [&] {
                CloseBoxes();
                if (!MessageBoxes().empty())
                    return false;
                shot = Shot();
                before = s;
                s = ReadWindow(shot);
                return s.AllButtonsEnabled() && s.SameAs(before) && MessageBoxes().empty();
            },
            30000);
        if (!calm) {
            const QRect at = X.ClientRect(FWindow);
            FAIL() << When << ": the window did not calm down within 30 s: " << Describe(s) << "; the program "
                   << (FProgram->Running() ? "runs" : "has ended") << ", its window "
                   << (at.isNull() ? std::string("is not on the screen")
                                   : "is at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " size " +
                                         std::to_string(at.width()) + "x" + std::to_string(at.height()))
                   << "\n" << History();
        }
        Keep(shot, "monkey-" + FName + "-last-check.png");
        const int items = ListItems(shot);
        EXPECT_EQ(s.OtherCells, 0) << When << ": cells neither white nor silver\n" << History();
        EXPECT_EQ(s.CellsWithNumbers, Cols * Rows) << When << ": cells without a number\n" << History();
        if (s.SilverCount() > 0) {
            EXPECT_EQ(items, s.SilverCount() + 1)
                << When << ": the list does not match the trail: " << Describe(s) << "\n" << History();
        } else {
            EXPECT_EQ(items, 0) << When << ": a list without a trail: " << Describe(s) << "\n" << History();
        }
        EXPECT_TRUE(Connected(s.Silver)) << When << ": the trail is not one run: " << CellList(s.Silver) << "\n"
                                         << History();
        EXPECT_TRUE(AroundTheGrid(shot) == FAround) << When << ": the grid is not at its normal size\n" << History();
        EXPECT_TRUE(FProgram->Running()) << When;
    }

    // After a close: the program ends by itself, with status 0, once its
    // search has ended and its message box is closed.
    void ExpectTheProgramEnds()
    {
        FHistory.push_back("wait for the program to end");
        const qint64 pid = FProgram->Pid();
        const bool ended = QTest::qWaitFor(
            [&] {
                CloseBoxes();
                return !FProgram->Running();
            },
            30000);
        ASSERT_TRUE(ended) << "the program still runs 30 s after the close\n" << History();
        ASSERT_TRUE(FProgram->Process().WaitForExit(5000));
        const TProcessResult result = FProgram->Process().Result();
        EXPECT_FALSE(result.Crashed) << History();
        EXPECT_EQ(result.Status, 0) << History();
        EXPECT_TRUE(X.WindowsOf(pid).empty()) << "a window of the program is still on the screen";
    }

    std::string History() const
    {
        std::ostringstream o;
        o << "what the monkey did, in order:\n";
        const std::size_t from = FHistory.size() > 60 ? FHistory.size() - 60 : 0;
        if (from > 0)
            o << "  ... " << from << " earlier actions\n";
        for (std::size_t i = from; i < FHistory.size(); ++i)
            o << "  " << i + 1 << ". " << FHistory[i] << "\n";
        return o.str();
    }

    std::mt19937 FRandom;
    TXLaunch FLaunch;
    std::string FName;
    std::vector<QImage> FAround;
    std::vector<std::string> FHistory;
    std::set<TXWindow> FBoxesSeen;
    bool FCloseAsked = false;
    int FAfterClose = 0;
    int FRuns = 0, FChecks = 0;
};

} // namespace

TEST_F(MonkeyTest, WithoutAPrinter)
{
    TXLaunch launch;
    launch.SetEnv = {{"CUPS_SERVER", Artefact("no-print-server.sock")}};
    launch.UnsetEnv = {"PRINTER", "LPDEST"};
    Run("no-printer", launch, false);
}

// With the private print server that scripts/test (or scripts/with-service cups)
// starts and names in CUPS_SERVER.
TEST_F(MonkeyTest, WithAPrinter)
{
    const char* server = std::getenv("CUPS_SERVER");
    const char* queue = std::getenv("DRAVOSH_CUPS_QUEUE");
    ASSERT_TRUE(server && *server && queue && *queue)
        << "no private print server: run this through scripts/test or scripts/with-service cups";
    Run("printer", TXLaunch{}, true);
}
