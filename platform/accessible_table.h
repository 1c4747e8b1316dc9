// A paint box that shows a square table of cells, as assistive technology reads it:
// a table (QAccessibleTableInterface) of size x size cells (QAccessibleTableCellInterface),
// each named and described as the box's CellTable says, the one it names focused. The
// cells are the table's children, row by row; their interfaces live as long as the
// table's or until the table is reset.
#pragma once

class QAccessibleInterface;

namespace platform {

class PaintBox;

// The table that describes box, whose cells.size must be set.
QAccessibleInterface* describeTable(PaintBox* box);

// Tells assistive technology that the cell at index (row * size + column) of box has
// become the focused one, or that the name of that cell has changed.
void announceCellFocus(PaintBox& box, int index);
void announceCellChange(PaintBox& box, int index);

// Tells assistive technology that the table's size may have changed: every cell it
// knew is forgotten.
void announceTableReset(PaintBox& box);

}  // namespace platform
