// What assistive technology learns of our own controls. Qt's widgets describe
// themselves; ours are drawn by hand, and would otherwise all report the role
// "client" with no name.
//
//   form          a window (a frame), named by its caption and described by its
//                 accessible description, which a screen reader says when the
//                 window is entered
//   notice        a status bar holding a notification named by the news
//                 (platform/notice.h)
//   speed button  a button named by its caption; a grouped one is checkable and
//                 checked while down
//   label         static text named by its caption; a change of the caption is
//                 announced as a change of the name
//   picture       the role the window gives it (a graphic unless told), named by its
//                 accessible name
//   paint box     a canvas named by its accessible name; a box that shows a table of
//                 cells (its CellTable) a grouping that offers them as a table,
//                 named so too (platform/accessible_table.h)
//
// A name set with setAccessibleName goes before the caption.
#pragma once

namespace platform {

// Registers the descriptions with Qt's accessibility; the application object does it
// once, before any control is asked for one.
void installAccessibility();

}  // namespace platform
