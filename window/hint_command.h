// The hint command and its cancel, as the hint picture and the keys call them.
//
// A request checks the board first and reports a broken rule or the solved text; only
// then, and only in play mode, it searches. A hint's cells become highlighted ckHint
// cells pushed on the move chain, the last one the new head with the ring.
#pragma once

namespace Unit1 {

// One hint request. On a board that breaks a rule: that rule's text, nothing placed,
// highlights kept. On a complete board: the solved text. In entry mode nothing more.
// In play mode the highlights of the previous hint are cleared, then the first line,
// rows 1..N before columns 1..N, that no valid line agrees with is reported as
// "error in row K: no valid completion" (or column) and nothing is placed; else the
// first line-completion deduction, else the first twin-line deduction, is placed and
// named in the message line; with neither, the message reads "No hints.".
void hintCommand();

// Clears the highlight of every hint cell, redrawing each, and cuts the move chain:
// the head loses its ring and lastmove becomes 0. The hint cells stay.
void cancelHint();

}  // namespace Unit1
