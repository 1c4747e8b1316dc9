// The table and its cells. Qt's own item views are the model: the cell interfaces are
// created when first asked for, registered with Qt's cache under an id, and deleted
// through the cache, since assistive technology may hold a cell by its id for as long
// as the table stands.
#include "accessible_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "paint_box.h"

namespace platform {

namespace {

// Asks for the size anew at each call, so the count follows a table that grows or shrinks.
int cellCount(const PaintBox& box)
{
    const int size = box.cells.size();
    return size * size;
}

// Holds no more than the box and an index counted row by row from 0; everything else is asked of
// the box when needed. The guarded pointer turns null when the box is destroyed, which a cell may
// outlive.
class AccessibleCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(PaintBox* box, int index) : box_(box), index_(index) {}

    // The null test has to come first, as cellCount uses the box. When a table goes from 10 to 6
    // cells a side, the count falls from 100 to 36 and cell 40 becomes invalid.
    bool isValid() const override { return !box_.isNull() && index_ < cellCount(*box_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? box_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // The table is looked up through Qt rather than stored, so no pointer to it can dangle
        // here.
        return box_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(box_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // A cell that assistive technology still holds after the table shrank, or after
    // the box went, says nothing and reports itself invalid: the table's callbacks
    // are asked only for cells on it.
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            return QString::fromStdString(box_->cells.name(rowIndex(), columnIndex()));
        }
        // The description is optional and tested before the call; the name callback is called
        // untested, so a box with a table must supply it.
        if (kind == QAccessible::Description && box_->cells.description) {
            return QString::fromStdString(box_->cells.description(rowIndex(), columnIndex()));
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The box divided evenly, in screen pixels.
    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const int size = box_->cells.size();
        const QPoint origin = box_->mapToGlobal(QPoint(0, 0));
        // Multiplying before dividing spreads the pixels left over, and neighbours share an edge:
        // 100 pixels over 6 columns start at 0, 16, 33, 50, 66 and 83, and the last ends at 100.
        // Dividing first would give 16 each and leave 4 uncovered.
        const int left = columnIndex() * box_->width() / size;
        const int top = rowIndex() * box_->height() / size;
        const int right = (columnIndex() + 1) * box_->width() / size;
        const int bottom = (rowIndex() + 1) * box_->height() / size;
        return {origin.x() + left, origin.y() + top, right - left, bottom - top};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        if (!isValid()) {
            result.invalid = true;
            return result;
        }
        result.focusable = true;
        // The callback may be unset or give no cell; an empty optional equals no index, so the
        // cell is then not focused.
        result.focused = box_->cells.focused && box_->cells.focused() == index_;
        return result;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface) {
            // The cast matters: the result travels as void*, and the table cell part is a second
            // base at an address of its own, so a plain this would point to the wrong one.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // With a size of 0 no index is valid, so neither division here is ever by 0.
    int columnIndex() const override { return isValid() ? index_ % box_->cells.size() : -1; }
    int rowIndex() const override { return isValid() ? index_ / box_->cells.size() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<PaintBox> box_;
    int index_;
};

// Nothing on the board is selected: the focused cell is where the keys act.
class AccessibleTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTable(PaintBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}
    // The cells are registered with Qt's cache and would outlast the table if it did not delete
    // them.
    ~AccessibleTable() override { forgetCells(); }
    AccessibleTable(const AccessibleTable&) = delete;
    AccessibleTable& operator=(const AccessibleTable&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        // Other interface types still come from the widget's own description.
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return cellCount(box()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // A cell made earlier is found by its id, so repeated requests give the same interface.
        // Registering a new one hands it to Qt's cache, which owns it from then on; it must never
        // be deleted directly.
        if (const auto known = cells_.find(index); known != cells_.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        auto* cell = new AccessibleCell(&box(), index);
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    // Searches only the cells made so far; a cell already forgotten, or one of another table,
    // gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : cells_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = box().mapFromGlobal(QPoint(x, y));
        // Besides refusing points outside, this keeps the divisions below sound: a box without
        // width or height contains no point. Inside, x 50 of 100 pixels over 6 columns gives 50 *
        // 6 / 100, column 3.
        if (!box().rect().contains(at)) {
            return nullptr;
        }
        const int size = rowCount();
        return cellAt(at.y() * size / box().height(), at.x() * size / box().width());
    }

    QAccessibleInterface* focusChild() const override
    {
        const std::optional<int> focused = box().cells.focused ? box().cells.focused() : std::nullopt;
        // An index beyond the table gives nullptr, as child checks the range.
        return focused ? child(*focused) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int size = rowCount();
        // Both coordinates are checked by themselves, since the index alone would hide a mistake:
        // row 0, column 6 of a 6 x 6 table would become index 6, the first cell of row 1.
        if (row < 0 || row >= size || column < 0 || column >= size) {
            return nullptr;
        }
        return child(row * size + column);
    }

    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return box().cells.size(); }
    int rowCount() const override { return box().cells.size(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Qt calls this while it handles a table model change event for the box, such as the one
    // announceTableReset sends. Whatever the change, all cells are dropped and made again on
    // demand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

    // Does nothing for a cell that was never asked for. After it, child makes a new interface
    // under a new id.
    void forgetCell(int index)
    {
        if (const auto known = cells_.find(index); known != cells_.end()) {
            QAccessible::deleteAccessibleInterface(known->second);
            cells_.erase(known);
        }
    }

private:
    PaintBox& box() const { return *static_cast<PaintBox*>(widget()); }

    void forgetCells()
    {
        for (const auto& [index, id] : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        // The ids are dead once their interfaces are deleted; left in the map, they would make
        // child look up cells that are gone.
        cells_.clear();
    }

    // Cell index to the id in Qt's cache, for the cells made so far. Mutable because child is
    // const and fills it.
    mutable std::map<int, QAccessible::Id> cells_;
};

void announceFocus(PaintBox& box, int index)
{
    QAccessibleEvent event(&box, QAccessible::Focus);
    // The event names the box and a child index; Qt finds the cell through the table's child,
    // which makes it if needed.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

QAccessibleInterface* describeTable(PaintBox* box)
{
    return new AccessibleTable(box);
}

void renewCellFocus(PaintBox& box, int index)
{
    // The cast fails for a box described as something other than a table, and then only the focus
    // is announced. The cell is forgotten before the event, so that the event leads to a fresh
    // one; the other way round, the cell just announced would be deleted.
    if (auto* table = dynamic_cast<AccessibleTable*>(QAccessible::queryAccessibleInterface(&box))) {
        table->forgetCell(index);
    }
    announceFocus(box, index);
}

void announceTableReset(PaintBox& box)
{
    // The reset reaches modelChange, so cells fetched before this call must not be used after it.
    QAccessibleTableModelChangeEvent event(&box, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

}  // namespace platform
