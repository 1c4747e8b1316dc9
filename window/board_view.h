// The board view: the one record of what the board on gamebox shows, and the drawing
// that keeps the picture equal to it. The main window owns it (TForm1::view).
//
// The board is a white square with a black grid on a 40-pixel pitch, each filled
// cell's digit in the colour of its kind, a yellow ground under highlighted cells, an
// orange ring around the head of the move chain, a thin green frame in each cell that
// the latest operation marked (the coach's proof or mistake), the sign of each of the
// player's marks (guess_view.h), a thin cyan frame in each cell that it read from a
// picture with doubt, and, once a cursor key has shown it, a blue frame just inside
// the keyboard cursor's cell.
//
// After each operation show() is given the game as the operation left it and draws
// exactly the cells whose look differs from the record, then moves the ring when the
// head of the chain moved. No operation says which cells it touched. Single cells are
// drawn into the paint box's image and show without a repaint. Drawing the ringed cell
// again wipes the ring, and so does a new board size; a repaint that the platform asks
// for shows the board as it stood, the ring included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_size.h"
#include "game/changes.h"
#include "game/game.h"
#include "platform/canvas.h"
#include "puzzle/board.h"
#include "spoken_news.h"

namespace Unit1 {

class TForm1;

enum class CursorMove : std::uint8_t { left, right, up, down, rowStart, rowEnd };

// The packed position that move leads to from the packed position from on a board of
// size cells square: one cell over, or the first or last cell of the row, and from
// itself where the edge stops it.
std::uint8_t cursorTarget(std::uint8_t from, CursorMove move, int size);

// The interior of cell (x, y), x and y from 1 to 14; right and bottom exclusive.
platform::Rect cellRect(int x, int y);

class BoardView {
public:
    explicit BoardView(TForm1& form) : form_(form) {}
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // What the board shows: every cell as last drawn (links 0), the size, the mode
    // the controls were last set for, and the head of the chain of the game last shown.
    CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize> shownboard{};
    std::uint8_t shownsize = 10;
    game::TMode shownmode = game::mdEntry;
    std::uint8_t shownhead = 0;
    std::uint8_t ringcell = 0;   // packed position of the cell the ring was last drawn around, 0 = none
    bool ringshown = false;      // the ring stands around ringcell: nothing has drawn that cell since
    std::uint8_t cursorcell = 0; // packed position of the keyboard cursor, 0 = not shown (no cursor key yet)
    std::vector<std::uint8_t> markedcells;  // the coach's marks of the latest operation
    std::vector<std::uint8_t> doubtedcells; // the cells the latest operation read from a picture with doubt
    std::vector<std::uint8_t> guessMarks;   // the cells that carry the sign of a player's mark
    bool lineCounts = false;                // the line counts are drawn around the board

    // Shows game g as an operation left it, with what the operation said besides
    // (changes): the size, the controls of the mode, the button put down, the marks,
    // every cell whose look differs, the ring on the new head, the message line and
    // caption, the check panel and the line counts. A new mode, a new size, every new
    // text of the message line and of the check panel, and a change of what the
    // cursor's cell holds are told to assistive technology (news, spoken_news.h).
    void show(const game::Game& g, const game::TChanges& changes);

    // Draws cell (x, y) as shownboard holds it: ground, digit, the sign of a player's
    // mark on it, then the coach's mark (or else a doubt's frame), and the cursor's frame when the cursor is on
    // it. Wipes a ring on it.
    void drawCell(int x, int y);
    // Every cell of shownsize, rows top to bottom, columns left to right.
    void drawAllCells();
    // The two pixels just inside the grid lines of cell (x, y): in the cursor's blue
    // when on, else in the cell's ground. The digit and the ring lie further in and stay.
    void drawCursorFrame(int x, int y, bool on);
    // The ring around ringcell; nothing when ringcell is 0.
    void drawRing();
    // Wipes the ring off ringcell, then, for pos not 0, draws pos and rings it.
    void setRing(std::uint8_t pos);
    // The head of the chain as the board shows it: the ring's cell while the ring
    // stands there, else 0.
    std::uint8_t shownHead() const;
    // The white ground, the grid and every cell, the ring again where it stood.
    void paint();

    // Shows shownsize: selects the size list's entry (no size choice runs), gives the
    // board 40 * size + 1 pixels square and marks the whole window for repainting,
    // which wipes the ring, and puts a shown cursor on the top-left cell.
    void showSize();

    // A cursor key: shows the cursor when it is not shown, else moves it. Nothing shows
    // it before the first cursor key; it then goes on the head of the chain, or on the
    // top-left cell with an empty chain.
    void moveCursor(CursorMove move);
    // A press of the mouse on cell (x, y): the cursor, while shown, goes there. A press
    // beyond the last cell leaves it.
    void cursorToPress(int x, int y);
    // A new board size: the cursor, while shown, on the top-left cell.
    void cursorToTopLeft();
    // What a screen reader says of the cursor's cell (game::cellSpeechAt); the cursor
    // must be shown.
    std::string cursorCellSpeech() const;
    // The cursor's cell as the board's accessible table counts its cells, row by row
    // from 0; the cursor must be shown.
    int cursorCellIndex() const;
    // What a screen reader says after the name of the cursor's cell: what the row, the
    // column or both hold that the cursor's last move entered, ". " between them.
    std::string cursorLinesSpeech() const;

    // Cell (x, y) carries a mark's sign as last shown.
    bool showsGuessMark(int x, int y) const;
    // The counts of every line of shownboard, on the window's surface; nothing while
    // they are hidden. Only inside FormPaint.
    void drawLineCounts() const;

private:
    // What recordLooks found: the cells whose look differs, in rows top to bottom;
    // whether a cell itself (not only a mark on it) differs, the ringed one among them;
    // and whether the head, where it stayed, changed its digit or kind.
    struct TRecorded {
        std::vector<std::uint8_t> redrawn;
        bool cellsChanged = false;
        bool ringCellDiffers = false;
        bool headFlipped = false;
    };
    // Takes g's cells, changes' marks and doubts and g's player's marks into the
    // record (every cell of the largest board when sized), and says what differed.
    TRecorded recordLooks(const game::Game& g, const game::TChanges& changes, bool sized);
    // Draws the recorded cells, then moves the ring to head or keeps it standing.
    void drawDifferences(const TRecorded& recorded, std::uint8_t head, bool headMoved);
    void ringAround(std::uint8_t position);
    void placeCursor(std::uint8_t to);
    platform::Canvas& boardCanvas();

    TForm1& form_;
    // The lines that the last move of the cursor entered; both after a move from nowhere.
    bool enteredRow_ = false;
    bool enteredColumn_ = false;

public:
    // What a screen reader is told after each event, and what it was told last; after
    // form_, which it is made with.
    SpokenNews news{form_};
};

}  // namespace Unit1
