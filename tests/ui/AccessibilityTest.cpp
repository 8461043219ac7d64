// The window as a screen reader reads it: the board as a table of numbered
// cells with their places and path steps, the current cell that the keys
// move, and the names of the other controls. (How the current cell looks is
// in KeysTest.)
#include "BuiltInRecords.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QAccessible>
#include <QTest>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <map>

namespace {

// The tests ask Qt's accessibility layer about the live grid, so they see what a screen reader
// would get and not the grid's own data. The helpers go from the grid's interface to its table
// interface to one cell, and ask anew on each call, so the same question can be put before and
// after a click or key. Columns and rows count from 0 here, while the spoken descriptions count
// from 1.
class AccessibilityTest : public WindowTest {
protected:
    // Qt keeps and owns the interface, so callers must not delete it.
    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(Grid()); }
    QAccessibleTableInterface* Table() { return Board()->tableInterface(); }
    // Helpers take the column first but cellAt takes the row first, so the arguments are swapped
    // here: Cell(7, 2) asks for cellAt(2, 7).
    QAccessibleInterface* Cell(int col, int row) { return Table()->cellAt(row, col); }

    std::string CellName(int col, int row) { return Cell(col, row)->text(QAccessible::Name).toStdString(); }
    std::string CellDescription(int col, int row)
    {
        return Cell(col, row)->text(QAccessible::Description).toStdString();
    }

    // The cells that describe themselves as on the path, by their step text.
    std::map<std::pair<int, int>, std::string> OnThePath()
    {
        std::map<std::pair<int, int>, std::string> cells;
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row) {
                const std::string place =
                    "column " + std::to_string(col + 1) + ", row " + std::to_string(row + 1);
                const std::string description = CellDescription(col, row);
                // rfind with position 0 can match only at the start, so a result of 0 means that
                // the description begins with the place.
                EXPECT_EQ(description.rfind(place, 0), 0u) << description;
                // A cell off the path has the bare place as its description. For the others the
                // rest is kept, such as ", on the path, step 1 of 20" under {4, 4}.
                if (description != place)
                    cells[{col, row}] = description.substr(place.size());
            }
        return cells;
    }

    void Search()
    {
        Click("SearchBtn");
        // One heading line and the 20 steps of the final record.
        ASSERT_EQ(ListLines().size(), 21u);
    }

    // The cell that the board gives as its focused child, as (column, row).
    std::pair<int, int> FocusedCell()
    {
        QAccessibleInterface* cell = Board()->focusChild();
        // No real cell is at (-1, -1), so a missing focus shows up as a failed comparison in the
        // caller.
        if (!cell || !cell->tableCellInterface())
            return {-1, -1};
        EXPECT_TRUE(cell->state().focused);
        return {cell->tableCellInterface()->columnIndex(), cell->tableCellInterface()->rowIndex()};
    }
};

} // namespace

TEST_F(AccessibilityTest, TheBoardIsANamedTableOfEightByEightCells)
{
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->role(), QAccessible::Table);
    EXPECT_EQ(Board()->text(QAccessible::Name), "Board");
    EXPECT_FALSE(Board()->text(QAccessible::Description).isEmpty());
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->rowCount(), 8);
    EXPECT_EQ(Table()->columnCount(), 8);
    EXPECT_EQ(Board()->childCount(), 64);
    // One past the last row and one before the first column: both must give null, not a
    // neighbouring cell.
    EXPECT_EQ(Table()->cellAt(8, 0), nullptr);
    EXPECT_EQ(Table()->cellAt(0, -1), nullptr);

    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            QAccessibleInterface* cell = Cell(col, row);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->parent(), Board());
            // Going from cell to index and back must end at the same cell, whatever order the
            // children are numbered in.
            EXPECT_EQ(Board()->child(Board()->indexOfChild(cell)), cell);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), col);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->table(), Board());
            // The cell lies where the grid draws it.
            const TRect r = Grid()->CellRect(col, row);
            // CellRect is relative to the grid, while accessible rectangles are in screen
            // coordinates, hence mapToGlobal.
            EXPECT_EQ(cell->rect(), QRect(Grid()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(24, 24)));
            EXPECT_EQ(Board()->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
}

TEST_F(AccessibilityTest, EachCellIsNamedByItsNumberOnTheBuiltInAndOnARandomBoard)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            EXPECT_EQ(CellName(col, row), std::to_string(DefaultBoard[col][row])) << col << "," << row;

    Click("NewBtn");
    int sameAsBuiltIn = 0;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            EXPECT_EQ(CellName(col, row), Grid()->CellText(col, row));
            // Comparing names with the grid would also pass if the board had stayed the same, so
            // the matches with the built-in board are counted too. A few can occur by chance: with
            // 26 equally likely values, about 2 or 3 of the 64 cells.
            sameAsBuiltIn += CellName(col, row) == std::to_string(DefaultBoard[col][row]);
        }
    EXPECT_LT(sameAsBuiltIn, 20) << "the names did not follow the new board";
}

TEST_F(AccessibilityTest, CellsSayTheirPlaceAndAfterASearchTheirStepOnThePath)
{
    EXPECT_EQ(CellDescription(0, 0), "column 1, row 1");
    EXPECT_EQ(CellDescription(7, 2), "column 8, row 3");
    EXPECT_TRUE(OnThePath().empty());

    Search();
    std::map<std::pair<int, int>, std::string> expected;
    for (std::size_t i = 0; i < FinalRecordSquares.size(); ++i) {
        const auto [col, row] = FinalRecordSquares[i];
        // The record's squares count from 1 and the map's keys from 0: the first square, (5, 5),
        // becomes {4, 4} with step 1.
        expected[{col - 1, row - 1}] = ", on the path, step " + std::to_string(i + 1) + " of 20";
    }
    // Comparing whole maps also catches a cell that wrongly claims to be on the path.
    EXPECT_EQ(OnThePath(), expected);
    EXPECT_EQ(CellDescription(4, 4), "column 5, row 5, on the path, step 1 of 20");

    Click("ResetBtn");
    EXPECT_TRUE(OnThePath().empty());
    // Search again, so that the new board has a path to clear.
    Search();
    EXPECT_EQ(OnThePath().size(), FinalRecordSquareCount);
    Click("NewBtn");
    EXPECT_TRUE(OnThePath().empty());
}

TEST_F(AccessibilityTest, TheKeysMoveTheCurrentCellAndTheFocusFollows)
{
    struct Move {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        std::pair<int, int> Cell; // where the current cell is afterwards
    };
    // Each move starts where the one before it ended, so their order matters. At an edge the cell
    // stays put: Right from {7, 2} gives {7, 2}. Home and End stay in the row, and with Ctrl go to
    // the board's corners.
    const Move moves[] = {
        {Qt::Key_Up, Qt::NoModifier, {0, 0}},          {Qt::Key_Left, Qt::NoModifier, {0, 0}},
        {Qt::Key_Right, Qt::NoModifier, {1, 0}},       {Qt::Key_Down, Qt::NoModifier, {1, 1}},
        {Qt::Key_Down, Qt::NoModifier, {1, 2}},        {Qt::Key_End, Qt::NoModifier, {7, 2}},
        {Qt::Key_Right, Qt::NoModifier, {7, 2}},       {Qt::Key_Home, Qt::NoModifier, {0, 2}},
        {Qt::Key_End, Qt::ControlModifier, {7, 7}},    {Qt::Key_Down, Qt::NoModifier, {7, 7}},
        {Qt::Key_Left, Qt::NoModifier, {6, 7}},        {Qt::Key_Up, Qt::NoModifier, {6, 6}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
    };
    Grid()->setFocus(Qt::TabFocusReason);
    // Without the focus the board reports no focused child, and the checks below would fail for
    // that reason alone.
    ASSERT_TRUE(Grid()->hasFocus());
    EXPECT_EQ(FocusedCell(), std::make_pair(0, 0)) << "the top-left cell is current at first";
    for (const Move& m : moves) {
        QTest::keyClick(Grid(), m.Key, m.Modifiers);
        EXPECT_EQ(std::make_pair(Grid()->Col(), Grid()->Row()), m.Cell) << QTest::toString(m.Key);
        EXPECT_EQ(FocusedCell(), m.Cell);
    }

    // A screen reader reads the focused cell's number and place.
    QTest::keyClick(Grid(), Qt::Key_Right);
    // The last move ended at {0, 0}, so Right and Down lead to {1, 1}, which holds 2 on the
    // built-in board.
    QTest::keyClick(Grid(), Qt::Key_Down);
    QAccessibleInterface* cell = Board()->focusChild();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "2");
    EXPECT_EQ(cell->text(QAccessible::Description), "column 2, row 2");

    // Tab still leaves the grid for Search, and without the focus no cell has it.
    QTest::keyClick(Grid(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "SearchBtn");
    EXPECT_EQ(Board()->focusChild(), nullptr);
    // This is the interface fetched before Tab, so its state must follow the grid's focus and not
    // stay as it was then.
    EXPECT_FALSE(cell->state().focused);
}

TEST_F(AccessibilityTest, TheOtherControlsHaveNamesAndTheButtonsTheirCaptions)
{
    auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(Control<QPlainTextEdit>("Memo1")), "Instructions");
    EXPECT_EQ(name(List()), "Result");
    EXPECT_EQ(name(Control<QStatusBar>("StatusBar1")), "Status");
    // Controls with a null caption are passed over; one with a caption is looked up as a button.
    for (const Layout::TPlacement& control : Layout::Controls)
        if (control.Caption) {
            EXPECT_EQ(name(Button(control.Name)), control.Caption);
        }
}
