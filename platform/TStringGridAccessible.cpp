// The string grid's accessible table, its cells, their factory and the
// grid's announcements.
#include "TStringGridAccessible.h"

#include "TStringGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Presents a string grid to Qt's accessibility layer as a table whose children are its cells, and
// sends events when cells change or the focus moves. Qt asks the factory for the grid's interface;
// the table makes a cell interface when one is first asked for and keeps its registered id, and
// the cell reads its text and place from the grid at each call. The announcer holds its own copy
// of each cell's last name and description to compare with. Table and announcer number the cells
// alike, row by row, so the child number in an event leads to the same cell that child() gives.
int ChildIndex(const TStringGrid& Grid, int Col, int Row) { return Row * Grid.ColCount() + Col; }

// Sizes both the table's list of ids and the announcer's memory, so the two cover the same
// indices.
int CellCount(const TStringGrid& Grid) { return Grid.ColCount() * Grid.RowCount(); }

// A grid without this handler answers 0, which Describe takes as "not on the path".
int PathStep(const TStringGrid& Grid, int Col, int Row)
{
    return Grid.OnCellPathStep ? Grid.OnCellPathStep(Col, Row) : 0;
}

// The n in "step k of n"; 0 without a handler, which then goes unused as long as no cell has a
// step.
int PathLength(const TStringGrid& Grid) { return Grid.OnPathSquareCount ? Grid.OnPathSquareCount() : 0; }

int PlayerStep(const TStringGrid& Grid, int Col, int Row)
{
    return Grid.OnCellPlayerStep ? Grid.OnCellPlayerStep(Col, Row) : 0;
}

int PlayerLength(const TStringGrid& Grid) { return Grid.OnPlayerSquareCount ? Grid.OnPlayerSquareCount() : 0; }

// The cell's place, its step on the record's path and on the player's.
QString Describe(const TStringGrid& Grid, int Col, int Row, int PathCells, int PlayerCells)
{
    // The grid counts from 0 and the text from 1: cell (0, 0) reads "column 1, row 1".
    QString text = TStringGrid::tr("column %1, row %2").arg(Col + 1).arg(Row + 1);
    const int step = PathStep(Grid, Col, Row);
    // Steps count from 1, so 0 adds nothing to the text.
    if (step > 0)
        text += TStringGrid::tr(", on the path, step %1 of %2").arg(step).arg(PathCells);
    const int playerStep = PlayerStep(Grid, Col, Row);
    // Not an alternative to the path above: a cell on both gets both parts, as in "column 3, row
    // 2, on the path, step 5 of 40, on your path, step 2 of 7".
    if (playerStep > 0)
        text += TStringGrid::tr(", on your path, step %1 of %2").arg(playerStep).arg(PlayerCells);
    return text;
}

// One cell; created by its table when first asked for, and deleted with it.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCellAccessible(TStringGrid* Grid, int Col, int Row) : FGrid(Grid), FCol(Col), FRow(Row) {}

    // The guarded pointer turns null when the grid is destroyed, so a cell still held by then says
    // that it is invalid.
    bool isValid() const override { return !FGrid.isNull(); }
    // A cell has no QObject behind it, so Qt cannot find it by object; that is why the table
    // registers it by hand.
    QObject* object() const override { return nullptr; }
    // Null as well while the top-level window has no native window yet.
    QWindow* window() const override { return FGrid ? FGrid->window()->windowHandle() : nullptr; }
    // Asks Qt by the grid object, which gives the interface Qt already keeps for that grid rather
    // than a second table.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FGrid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text Kind) const override
    {
        if (!FGrid)
            return {};
        switch (Kind) {
        case QAccessible::Name:
            return QString::fromStdString(FGrid->CellText(FCol, FRow));
        case QAccessible::Description:
            // The same text as the announcer compares, since both come from Describe; here the
            // path totals are asked for anew at each call.
            return CellDescription(*FGrid, FCol, FRow);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!FGrid)
            return {};
        // CellRect is in the grid's own coordinates, while Qt wants the screen's. Right and Bottom
        // lie just outside the cell: Left 10 and Right 40 make a width of 30.
        const TRect r = FGrid->CellRect(FCol, FRow);
        return {FGrid->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Right - r.Left, r.Bottom - r.Top)};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!FGrid) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.invisible = !FGrid->isVisible();
        s.disabled = !FGrid->isEnabled();
        // At most the grid's current cell has the focus, and only while the grid has it, in step
        // with the table's focusChild().
        s.focused = FGrid->hasFocus() && FGrid->Col() == FCol && FGrid->Row() == FRow;
        return s;
    }
    // The cast to the second base moves the pointer to that part of the object; passing plain
    // "this" through void* would give the caller a wrong address.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FCol; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TStringGrid> FGrid;
    int FCol;
    int FRow;
};

// The grid: a table with no headers and no selection. Its name and
// description are the widget's accessible name and description.
class TStringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The number of cells is taken once, here; every id starts as 0, so no cell interface exists
    // until child() is asked for it.
    explicit TStringGridAccessible(TStringGrid* Grid)
        : QAccessibleWidget(Grid, QAccessible::Table), FCells(static_cast<std::size_t>(CellCount(*Grid)), 0)
    {
    }
    ~TStringGridAccessible() override
    {
        // Registering a cell put it in Qt's keeping, so it is taken out and deleted through Qt by
        // its id. Cells never asked for have id 0 and are passed over.
        for (QAccessible::Id id : FCells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    // A copy would hold the same ids and delete the same cells a second time.
    TStringGridAccessible(const TStringGridAccessible&) = delete;
    TStringGridAccessible& operator=(const TStringGridAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // Replaces the base class's count of child widgets: the children here are the cells.
    int childCount() const override { return static_cast<int>(FCells.size()); }
    QAccessibleInterface* child(int Index) const override
    {
        if (Index < 0 || Index >= childCount())
            return nullptr;
        // A reference, so that the id made below is stored in the list and the next call finds it.
        QAccessible::Id& id = FCells[static_cast<std::size_t>(Index)];
        // Undoes ChildIndex: with 8 columns, index 19 is column 19 % 8 = 3 and row 19 / 8 = 2, and
        // 2 * 8 + 3 is 19 again.
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new TCellAccessible(&Grid(), Index % Grid().ColCount(), Index / Grid().ColCount()));
        return QAccessible::accessibleInterface(id);
    }
    // Compares with the cells already made and makes none; any other interface, or null, gives -1.
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        const auto it = std::find_if(FCells.begin(), FCells.end(), [Child](QAccessible::Id id) {
            return id && QAccessible::accessibleInterface(id) == Child;
        });
        return it == FCells.end() ? -1 : static_cast<int>(it - FCells.begin());
    }
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        int col = 0;
        int row = 0;
        // X and Y are screen coordinates. col and row count only when CellAt says that it found a
        // cell.
        if (!Grid().CellAt(Grid().mapFromGlobal(QPoint(X, Y)), col, row))
            return nullptr;
        return child(ChildIndex(Grid(), col, row));
    }
    QAccessibleInterface* focusChild() const override
    {
        return Grid().hasFocus() ? child(ChildIndex(Grid(), Grid().Col(), Grid().Row())) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override
    {
        // Both bounds are needed before the index is built: column 8 of row 0 would otherwise
        // become index 8, the first cell of row 1. Note the order, row before column, the reverse
        // of ChildIndex.
        if (Row < 0 || Row >= Grid().RowCount() || Column < 0 || Column >= Grid().ColCount())
            return nullptr;
        return child(ChildIndex(Grid(), Column, Row));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid().ColCount(); }
    int rowCount() const override { return Grid().RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid's cells never come or go; their interfaces stay valid.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The constructor takes nothing but a TStringGrid, so the widget kept by the base is one.
    TStringGrid& Grid() const { return *static_cast<TStringGrid*>(widget()); }

    // Registered cell interfaces by child index (0: not made yet).
    mutable std::vector<QAccessible::Id> FCells;
};

// Qt asks with the object's class name and then with those of its base classes, so a class derived
// from TStringGrid is served too. Null leaves the object to other factories; an interface returned
// here belongs to Qt.
QAccessibleInterface* StringGridFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String(TStringGrid::staticMetaObject.className()) && Object && Object->isWidgetType())
        return new TStringGridAccessible(static_cast<TStringGrid*>(Object));
    return nullptr;
}

// The event names the grid and a child index; Qt gets the cell from it through the table's
// child(). It is used up within the call, so it can live on the stack.
void Send(TStringGrid& Grid, QAccessible::Event Type, int Child)
{
    QAccessibleEvent event(&Grid, Type);
    event.setChild(Child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallStringGridAccessibleFactory() { QAccessible::installFactory(&StringGridFactory); }

QString CellDescription(const TStringGrid& Grid, int Col, int Row)
{
    return Describe(Grid, Col, Row, PathLength(Grid), PlayerLength(Grid));
}

void TGridAnnouncer::CellsChanged(TStringGrid& Grid, int Col1, int Row1, int Col2, int Row2)
{
    // What the cells show is kept even while no client listens: one that
    // comes later reads the cells as they are then, and is told only of what
    // changes after. Telling it of all 64 at its first change would bury what
    // the window says next (Orca drops a notification shown while more than
    // 50 events wait).
    const bool listening = QAccessible::isActive();
    // New entries are empty, so a cell counts as changed at its first look; with the size
    // unchanged, the call leaves the entries alone.
    FTold.resize(static_cast<std::size_t>(CellCount(Grid)));
    // Asked once for the whole range, since every description in it uses the same totals.
    const int pathCells = PathLength(Grid);
    const int playerCells = PlayerLength(Grid);
    bool changed = false;
    // Both corners are included and must lie inside the grid, as the index is not checked against
    // FTold.
    for (int row = Row1; row <= Row2; ++row)
        for (int col = Col1; col <= Col2; ++col) {
            const int index = ChildIndex(Grid, col, row);
            TTold& told = FTold[static_cast<std::size_t>(index)];
            QString name = QString::fromStdString(Grid.CellText(col, row));
            QString description = Describe(Grid, col, row, pathCells, playerCells);
            // Name and description are compared apart, so a cell that only joins a path sends
            // DescriptionChanged alone.
            if (name != told.Name) {
                told.Name = std::move(name);
                if (listening)
                    Send(Grid, QAccessible::NameChanged, index);
                changed = true;
            }
            if (description != told.Description) {
                told.Description = std::move(description);
                if (listening)
                    Send(Grid, QAccessible::DescriptionChanged, index);
                changed = true;
            }
        }
    if (!changed || !listening)
        return;
    // One event after those of the single cells; it spans the whole range asked about, not just
    // the cells that differed.
    QAccessibleTableModelChangeEvent event(&Grid, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(Row1);
    event.setFirstColumn(Col1);
    event.setLastRow(Row2);
    event.setLastColumn(Col2);
    QAccessible::updateAccessibility(&event);
}

void TGridAnnouncer::FocusMoved(TStringGrid& Grid)
{
    // Nothing is remembered here: each call sends the event, even for the same cell again.
    if (QAccessible::isActive())
        Send(Grid, QAccessible::Focus, ChildIndex(Grid, Grid.Col(), Grid.Row()));
}
