// What the window tells accessibility clients while it is used: at each
// record the cells whose description changed and the list's new lines, after
// Reset the cells that left the path, after Random Board the cells whose
// number changed, and the focus moving with the current cell. The events are
// caught by an update handler installed by the test, in the test's own
// window, with accessibility really on.
#include "BuiltInRecords.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QTest>

#include <map>
#include <set>

namespace {

// One event as a screen reader gets it.
struct TSeen {
    QAccessible::Event Type;
    std::string Object; // the control's object name
    int Child;          // the child's index, -1 for the control itself
    std::string Text;   // the name or description it has now, or the new line
};

// Catches every accessibility event for as long as it lives.
class TEventLog {
public:
    TEventLog() : FPrevious(QAccessible::installUpdateHandler(&Handle)) { Current = this; }
    ~TEventLog()
    {
        QAccessible::installUpdateHandler(FPrevious);
        Current = nullptr;
    }
    TEventLog(const TEventLog&) = delete;
    TEventLog& operator=(const TEventLog&) = delete;

    // The events since the last call.
    std::vector<TSeen> Take() { return std::exchange(FSeen, {}); }

private:
    static void Handle(QAccessibleEvent* Event)
    {
        if (!Current)
            return;
        const QObject* object = Event->object();
        TSeen seen{Event->type(), object ? object->objectName().toStdString() : std::string(), Event->child(), {}};
        if (QAccessibleInterface* iface = Event->accessibleInterface()) {
            if (seen.Type == QAccessible::DescriptionChanged)
                seen.Text = iface->text(QAccessible::Description).toStdString();
            else if (seen.Type == QAccessible::NameChanged || seen.Type == QAccessible::ObjectCreated)
                seen.Text = iface->text(QAccessible::Name).toStdString();
        }
        Current->FSeen.push_back(seen);
    }

    static inline TEventLog* Current = nullptr;
    QAccessible::UpdateHandler FPrevious;
    std::vector<TSeen> FSeen;
};

int CellIndex(int Col, int Row) { return Row * BoardSize + Col; }

std::string Place(int Col, int Row)
{
    return "column " + std::to_string(Col + 1) + ", row " + std::to_string(Row + 1);
}

// The texts of the events of one kind on one control, by child index.
std::map<int, std::string> Of(const std::vector<TSeen>& Events, QAccessible::Event Type, const std::string& Object)
{
    std::map<int, std::string> texts;
    for (const TSeen& e : Events)
        if (e.Type == Type && e.Object == Object)
            texts[e.Child] = e.Text;
    return texts;
}

// How many events of one kind there were on one control.
int Count(const std::vector<TSeen>& Events, QAccessible::Event Type, const std::string& Object)
{
    int n = 0;
    for (const TSeen& e : Events)
        n += e.Type == Type && e.Object == Object;
    return n;
}

// The list tells of its new lines as one change of its rows (emptied, then
// filled), not line by line.
void ExpectOneListChange(const std::vector<TSeen>& Events)
{
    const int changes = Count(Events, QAccessible::TableModelChanged, "ListBox1");
    EXPECT_GE(changes, 1) << "the list's change was not told";
    EXPECT_LE(changes, 2) << "the list's change was told line by line";
    EXPECT_EQ(Count(Events, QAccessible::ObjectCreated, "ListBox1"), 0);
    EXPECT_EQ(Count(Events, QAccessible::ObjectDestroyed, "ListBox1"), 0);
}

// The descriptions the cells of a record get, by child index.
std::map<int, std::string> PathDescriptions(const TSquaresFromOne& Squares)
{
    std::map<int, std::string> texts;
    const std::string of = " of " + std::to_string(Squares.size());
    for (std::size_t i = 0; i < Squares.size(); ++i) {
        const auto [col, row] = Squares[i];
        texts[CellIndex(col - 1, row - 1)] =
            Place(col - 1, row - 1) + ", on the path, step " + std::to_string(i + 1) + of;
    }
    return texts;
}

class AccessibilityEventsTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QAccessible::isActive());
        WindowTest::SetUp();
    }

    // Search to its end, with the events of each record taken at its pause.
    std::vector<std::vector<TSeen>> SearchByRecord()
    {
        std::vector<std::vector<TSeen>> records;
        Log.Take(); // the board's loading
        OnPause = [&] {
            records.push_back(Log.Take());
            Lines.push_back(ListLines());
        };
        Click("SearchBtn");
        OnPause = nullptr;
        return records;
    }

    TEventLog Log;
    std::vector<std::vector<std::string>> Lines; // the list's lines at each record
};

} // namespace

TEST_F(AccessibilityEventsTest, EachRecordAnnouncesItsCellsAndItsLines)
{
    const std::vector<std::vector<TSeen>> records = SearchByRecord();
    ASSERT_EQ(records.size(), BuiltInRecordCount);

    // The first record: exactly its 12 cells say they are on the path now,
    // and the list tells of its 13 lines at once.
    const std::vector<TSeen>& first = records.front();
    EXPECT_EQ(Of(first, QAccessible::DescriptionChanged, "StringGrid1"), PathDescriptions(FirstRecordSquares));
    EXPECT_TRUE(Of(first, QAccessible::NameChanged, "StringGrid1").empty()) << "no number changed";
    EXPECT_GE(Count(first, QAccessible::TableModelChanged, "StringGrid1"), 1);
    ASSERT_EQ(Lines.front().size(), 13u);
    ExpectOneListChange(first);

    // The last record: each of its 20 cells is told with its new step, each
    // cell that left the path with its place alone; the list's change once.
    const std::vector<TSeen>& last = records.back();
    const std::map<int, std::string> changed = Of(last, QAccessible::DescriptionChanged, "StringGrid1");
    for (const auto& [index, text] : PathDescriptions(FinalRecordSquares))
        EXPECT_EQ(changed.count(index) ? changed.at(index) : "(not told)", text);
    for (const auto& [index, text] : changed) {
        if (!PathDescriptions(FinalRecordSquares).count(index)) {
            EXPECT_EQ(text, Place(index % BoardSize, index / BoardSize));
        }
    }
    ASSERT_EQ(Lines.back().size(), 21u);
    ExpectOneListChange(last);
    // A screen reader (Orca) drops what a window shows while more than 50
    // events wait: each record's notice must come within that.
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_LT(records[i].size(), 50u) << "events at record " << i + 1;
}

TEST_F(AccessibilityEventsTest, ResetTellsTheCellsThatLeaveThePathAndRandomBoardTheNewNumbers)
{
    SearchByRecord();
    Log.Take();

    Click("ResetBtn");
    std::vector<TSeen> reset = Log.Take();
    std::map<int, std::string> plain;
    for (const auto& [col, row] : FinalRecordSquares)
        plain[CellIndex(col - 1, row - 1)] = Place(col - 1, row - 1);
    EXPECT_EQ(Of(reset, QAccessible::DescriptionChanged, "StringGrid1"), plain);
    ExpectOneListChange(reset);
    EXPECT_GE(Count(reset, QAccessible::TableModelChanged, "StringGrid1"), 1);

    std::vector<std::string> before;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            before.push_back(Grid()->CellText(col, row));
    Click("NewBtn");
    std::vector<TSeen> random = Log.Take();
    std::map<int, std::string> newNumbers;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (Grid()->CellText(col, row) != before[static_cast<std::size_t>(col * BoardSize + row)])
                newNumbers[CellIndex(col, row)] = Grid()->CellText(col, row);
    EXPECT_GT(newNumbers.size(), 32u) << "most numbers change";
    EXPECT_EQ(Of(random, QAccessible::NameChanged, "StringGrid1"), newNumbers);
    EXPECT_TRUE(Of(random, QAccessible::DescriptionChanged, "StringGrid1").empty()) << "no path to leave";
    EXPECT_GE(Count(random, QAccessible::TableModelChanged, "StringGrid1"), 1);
}

TEST_F(AccessibilityEventsTest, TheFocusFollowsTheCurrentCell)
{
    Button("SearchBtn")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button("SearchBtn")->hasFocus(); }, 5000));
    Log.Take();
    // Tabbing into the grid: its own focus comes first, then its current cell's.
    Grid()->setFocus(Qt::TabFocusReason);
    std::vector<TSeen> focusIn;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (TSeen& e : Log.Take())
                if (e.Type == QAccessible::Focus)
                    focusIn.push_back(e);
            return !focusIn.empty() && focusIn.back().Child == 0;
        },
        5000));
    EXPECT_EQ(focusIn.back().Object, "StringGrid1");
    EXPECT_EQ(focusIn.back().Child, CellIndex(0, 0));

    struct Move {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Col, Row;
    };
    const Move moves[] = {{Qt::Key_Right, Qt::NoModifier, 1, 0},   {Qt::Key_Down, Qt::NoModifier, 1, 1},
                          {Qt::Key_End, Qt::NoModifier, 7, 1},     {Qt::Key_Home, Qt::ControlModifier, 0, 0},
                          {Qt::Key_End, Qt::ControlModifier, 7, 7}, {Qt::Key_Home, Qt::NoModifier, 0, 7}};
    for (const Move& m : moves) {
        QTest::keyClick(Grid(), m.Key, m.Modifiers);
        std::vector<int> focused;
        for (const TSeen& e : Log.Take())
            if (e.Type == QAccessible::Focus && e.Object == "StringGrid1")
                focused.push_back(e.Child);
        EXPECT_EQ(focused, std::vector<int>{CellIndex(m.Col, m.Row)}) << QTest::toString(m.Key);
    }
    // A key that does not move the current cell tells nothing.
    QTest::keyClick(Grid(), Qt::Key_Left);
    EXPECT_EQ(Count(Log.Take(), QAccessible::Focus, "StringGrid1"), 0);
}
