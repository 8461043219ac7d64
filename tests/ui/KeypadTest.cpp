// The board's keys from the numeric keypad, as a keyboard with one sends
// them (Qt adds the keypad modifier): keypad Enter clicks the current square
// as Return does, the keypad's arrows, Home and End move the current square as
// the others do, and with Shift its arrows step the path from its end. Each
// case is played with the keypad's keys and with the main keys, and both must
// give the path and the current square that the rules give. Squares are
// (column, row) counted from 1 on the built-in board, whose top rows read
//   row 1:  6  8 18 15 24 20  2 20
//   row 2:  6  2 15  2 17 15  3  7
#include "WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

struct TKey {
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// The keys of a case as the main keys give them; the keypad adds its own
// modifier to each (Enter on the keypad is Key_Enter, Return's twin).
struct TKeypadCase {
    const char* Name;
    std::vector<TKey> Keys;
    std::vector<std::pair<int, int>> Path; // what the path is then, from 1
    std::pair<int, int> Current;           // the current square, from 1
    const char* Panel;                     // what the play panel says
};

void PrintTo(const TKeypadCase& Case, std::ostream* Out) { *Out << Case.Name; }

constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

class KeypadTest : public WindowTest, public testing::WithParamInterface<std::pair<TKeypadCase, bool>> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The built-in board's longest length is known once its search
        // beside the window has ended.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Panel() == "Longest path: 20 squares. Click a square to start your path"; }, 20000)) << Panel();
        ASSERT_EQ(QApplication::focusWidget(), Grid());
    }
    std::string Panel() { return Control<QLabel>("PlayPanel")->text().toStdString(); }

    // The player's path as Ctrl+C tells it, or "" without one.
    std::string CopiedPath()
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        const std::size_t at = copied.find("# Your path: ");
        return at == std::string::npos ? "" : copied.substr(at, copied.find('\n', at) - at);
    }
    static std::string PathLine(const std::vector<std::pair<int, int>>& Path)
    {
        if (Path.empty())
            return "";
        std::string line = "# Your path: " + std::to_string(Path.size()) + (Path.size() == 1 ? " square:" : " squares:");
        for (const auto& [col, row] : Path)
            line += " (" + std::to_string(col) + ", " + std::to_string(row) + ")";
        return line;
    }
};

const TKeypadCase KeypadCases[] = {
    {"ArrowsMoveTheCurrentSquare", {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Left}}, {}, {2, 2},
     "Longest path: 20 squares. Click a square to start your path"},
    {"ArrowsStopAtTheEdge", {{Qt::Key_Up}, {Qt::Key_Left}}, {}, {1, 1}, "Longest path: 20 squares. Click a square to start your path"},
    {"HomeAndEndWithAndWithoutCtrl",
     {{Qt::Key_Down}, {Qt::Key_End}, {Qt::Key_Home}, {Qt::Key_End, Ctrl}},
     {},
     {8, 8},
     "Longest path: 20 squares. Click a square to start your path"},
    {"EnterClicksTheCurrentSquare", {{Qt::Key_Right}, {Qt::Key_Return}}, {{2, 1}}, {2, 1}, "Your path: 1 of 20 squares"},
    {"EnterOnTheEndTakesItBack", {{Qt::Key_Return}, {Qt::Key_Return}}, {}, {1, 1}, "Longest path: 20 squares. Click a square to start your path"},
    {"EnterOnANeighbourAddsIt",
     {{Qt::Key_Return}, {Qt::Key_Right}, {Qt::Key_Return}, {Qt::Key_Down}, {Qt::Key_Return}},
     {{1, 1}, {2, 1}, {2, 2}},
     {2, 2},
     "Your path: 3 of 20 squares"},
    {"ShiftArrowsStepFromTheEnd",
     {{Qt::Key_Return}, {Qt::Key_Right, Shift}, {Qt::Key_Down, Shift}, {Qt::Key_Down, Shift}},
     {{1, 1}, {2, 1}, {2, 2}, {2, 3}},
     {2, 3},
     "Your path: 4 of 20 squares"},
    // With no path, the step starts it at the current square.
    {"AShiftArrowStartsThePathAtTheCurrentSquare",
     {{Qt::Key_Right}, {Qt::Key_Right, Shift}},
     {{2, 1}, {3, 1}},
     {3, 1},
     "Your path: 2 of 20 squares"},
    {"AShiftArrowBackOntoTheSquareBeforeTakesTheEndBack",
     {{Qt::Key_Return}, {Qt::Key_Right, Shift}, {Qt::Key_Down, Shift}, {Qt::Key_Up, Shift}},
     {{1, 1}, {2, 1}},
     {2, 1},
     "Your path: 2 of 20 squares"},
    // (1,2) holds a 6, as (1,1) does.
    {"AShiftArrowOntoANumberOnThePathIsRefused",
     {{Qt::Key_Return}, {Qt::Key_Down, Shift}},
     {{1, 1}},
     {1, 1},
     "6 is already on your path"},
    {"AShiftArrowOffTheBoardChangesNothing",
     {{Qt::Key_Return}, {Qt::Key_Up, Shift}, {Qt::Key_Left, Shift}},
     {{1, 1}},
     {1, 1},
     "Your path: 1 of 20 squares"},
};

std::vector<std::pair<TKeypadCase, bool>> KeypadAndMainKeys()
{
    std::vector<std::pair<TKeypadCase, bool>> cases;
    for (const TKeypadCase& c : KeypadCases)
        for (const bool keypad : {true, false})
            cases.emplace_back(c, keypad);
    return cases;
}

} // namespace

TEST_P(KeypadTest, KeypadKeysPlayAsTheMainKeysDo)
{
    const auto& [c, keypad] = GetParam();
    for (TKey key : c.Keys) {
        if (keypad) {
            if (key.Code == Qt::Key_Return)
                key.Code = Qt::Key_Enter;
            key.Modifiers |= Qt::KeypadModifier;
        }
        QTest::keyClick(Grid(), key.Code, key.Modifiers);
        HandlePendingEvents();
    }
    EXPECT_EQ(CopiedPath(), PathLine(c.Path));
    EXPECT_EQ(std::pair(Grid()->Col() + 1, Grid()->Row() + 1), c.Current) << "the current square";
    EXPECT_EQ(Panel(), c.Panel);
    EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadTest, testing::ValuesIn(KeypadAndMainKeys()),
                         [](const testing::TestParamInfo<std::pair<TKeypadCase, bool>>& Info) {
                             return std::string(Info.param.first.Name) + (Info.param.second ? "_Keypad" : "_MainKeys");
                         });
