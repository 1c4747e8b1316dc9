// A paint box that shows a square table of cells, as assistive technology reads it:
// a grouping that offers a table (QAccessibleTableInterface) of size x size cells
// (QAccessibleTableCellInterface), each named and described as the box's CellTable
// says, the one it names focused. The cells are the table's children, row by row;
// their interfaces live as long as the table's, until the table is reset, or until a
// cell is renewed.
//
// The box is a grouping, not a table, by role: a screen reader that meets a table in
// a program reads the whole row at every move to another row (Orca does, unless its
// user changes a setting), where the board is moved over one cell at a time. And a
// screen reader says nothing of a cell whose name changes while it has the focus;
// it says a newly focused cell.
#pragma once

class QAccessibleInterface;

namespace platform {

class PaintBox;

// The table that describes box, whose cells.size must be set.
QAccessibleInterface* describeTable(PaintBox* box);

// The cell at index (row * size + column) of box becomes a new object for assistive
// technology (one that holds the old one finds it gone), and the focused one: a screen
// reader says it as it now is.
void renewCellFocus(PaintBox& box, int index);

// Tells assistive technology that the table's size may have changed: every cell it
// knew is forgotten.
void announceTableReset(PaintBox& box);

}  // namespace platform
