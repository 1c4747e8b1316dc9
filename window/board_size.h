// The board's size on the screen: the pitch of its cells. The view shows a size the
// game has applied with BoardView::showSize (board_size.cpp).
#pragma once

namespace Unit1 {

inline constexpr int cellPitch = 40;

}  // namespace Unit1
