// The board view: keeps the record of what gamebox shows and draws into the paint
// box's image whatever of it differs from the game an operation left.
#include "board_view.h"

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "accessible_names.h"
#include "board_size.h"
#include "check_panel.h"
#include "colors.h"
#include "form1.h"
#include "game/board_speech.h"
#include "guess_view.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

constexpr int digitLeft = 12;
constexpr int digitTop = 8;
constexpr int ringInset = 3;
constexpr int cursorWidth = 2;

// The coach's mark lies inside the keyboard cursor's two pixels along the grid lines.
constexpr int markInset = 2;

bool contains(const std::vector<std::uint8_t>& cells, std::uint8_t position)
{
    return std::ranges::find(cells, position) != cells.end();
}

// A frame one pixel wide in colour, markInset inside the cell's interior, left of the
// digit and outside the ring.
void drawMark(platform::Canvas& canvas, const platform::Rect& r, platform::Color colour)
{
    const int left = r.left + markInset;
    const int top = r.top + markInset;
    const int right = r.right - markInset;  // exclusive
    const int bottom = r.bottom - markInset;
    canvas.brush = {colour, platform::BrushStyle::solid};
    canvas.fillRect({left, top, right, top + 1});
    canvas.fillRect({left, bottom - 1, right, bottom});
    canvas.fillRect({left, top, left + 1, bottom});
    canvas.fillRect({right - 1, top, right, bottom});
}

platform::Color digitColour(binp_unit::TCellKind kind)
{
    switch (kind) {
    case binp_unit::ckGiven:
        return colors::maroon;
    case binp_unit::ckUser:
        return colors::black;
    case binp_unit::ckHint:
        return colors::lightGrey;
    case binp_unit::ckEmpty:
        break;
    }
    // An empty cell shows no digit.
    return colors::white;
}

// The character 48 + digit: "0" or "1".
std::string digitText(std::uint8_t digit)
{
    // The sum is a character code, so it goes through QChar; appending the number itself would not
    // give the digit's character.
    return QString(QChar(48 + digit)).toStdString();
}

platform::Color groundColour(const binp_unit::TCell& cell)
{
    return cell.highlight != 0 ? colors::yellow : colors::white;
}

// A cell as the board draws it: the link is no part of its look.
binp_unit::TCell drawnCell(const game::Game& g, int x, int y)
{
    binp_unit::TCell cell = g.board[x][y];
    cell.link = 0;
    return cell;
}

std::vector<std::uint8_t> markedByPlayer(const game::Game& g)
{
    std::vector<std::uint8_t> cells;
    for (const std::uint8_t mark : g.guessMarks) {
        if (mark != 0) {
            cells.push_back(mark);
        }
    }
    return cells;
}

}  // namespace

platform::Rect cellRect(int x, int y)
{
    // Checks against the largest board, not shownsize, so cells beyond a smaller shown board still
    // get a rectangle.
    if (x < 1 || x > binp_unit::maxGameSize || y < 1 || y > binp_unit::maxGameSize) {
        throw RangeError("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the board");
    }
    // The 1 skips the grid line. Cell (3, 1) runs from 81 to 120 exclusive, and 120 is the next
    // grid line.
    const int left = (x - 1) * cellPitch + 1;
    const int top = (y - 1) * cellPitch + 1;
    return {left, top, left + cellPitch - 1, top + cellPitch - 1};
}

platform::Canvas& BoardView::boardCanvas()
{
    return form_.gamebox->canvas();
}

void BoardView::ringAround(std::uint8_t position)
{
    const platform::Rect r = cellRect(binp_unit::packedColumn(position), binp_unit::packedRow(position));
    platform::Canvas& canvas = boardCanvas();
    canvas.pen = {colors::orange, 2};
    canvas.brush.style = platform::BrushStyle::hollow;
    canvas.ellipse({r.left + ringInset, r.top + ringInset, r.right - ringInset, r.bottom - ringInset});
}

void BoardView::drawCell(int x, int y)
{
    const platform::Rect r = cellRect(x, y);
    const binp_unit::TCell c = shownboard[x][y];
    platform::Canvas& canvas = boardCanvas();
    canvas.brush = {groundColour(c), platform::BrushStyle::solid};
    canvas.fillRect(r);
    if (c.kind != binp_unit::ckEmpty) {
        canvas.font.color = digitColour(c.kind);
        canvas.textOut(r.left + digitLeft, r.top + digitTop, digitText(c.digit));
    }
    const std::uint8_t position = binp_unit::packPosition(x, y);
    if (showsGuessMark(x, y)) {
        drawGuessMark(canvas, r);
    }
    if (contains(markedcells, position)) {
        drawMark(canvas, r, colors::markGreen);
    } else if (contains(doubtedcells, position)) {
        drawMark(canvas, r, colors::doubtCyan);
    }
    if (cursorcell != 0 && cursorcell == position) {
        drawCursorFrame(x, y, true);
    }
    if (ringcell == position) {
        ringshown = false;
    }
}

void BoardView::drawCursorFrame(int x, int y, bool on)
{
    const platform::Rect r = cellRect(x, y);
    platform::Canvas& canvas = boardCanvas();
    canvas.brush = {on ? colors::blue : groundColour(shownboard[x][y]), platform::BrushStyle::solid};
    canvas.fillRect({r.left, r.top, r.right, r.top + cursorWidth});
    canvas.fillRect({r.left, r.bottom - cursorWidth, r.right, r.bottom});
    canvas.fillRect({r.left, r.top + cursorWidth, r.left + cursorWidth, r.bottom - cursorWidth});
    canvas.fillRect({r.right - cursorWidth, r.top + cursorWidth, r.right, r.bottom - cursorWidth});
}

void BoardView::drawRing()
{
    if (ringcell != 0) {
        ringAround(ringcell);
    }
}

void BoardView::setRing(std::uint8_t pos)
{
    if (ringcell != 0) {
        drawCell(binp_unit::packedColumn(ringcell), binp_unit::packedRow(ringcell));
        ringcell = 0;
    }
    if (pos != 0) {
        drawCell(binp_unit::packedColumn(pos), binp_unit::packedRow(pos));
        ringcell = pos;
        drawRing();
        ringshown = true;
    }
}

std::uint8_t BoardView::shownHead() const
{
    return ringshown ? ringcell : 0;
}

void BoardView::drawAllCells()
{
    for (int y = 1; y <= shownsize; ++y) {
        for (int x = 1; x <= shownsize; ++x) {
            drawCell(x, y);
        }
    }
}

BoardView::TRecorded BoardView::recordLooks(const game::Game& g, const game::TChanges& changes, bool sized)
{
    const std::vector<std::uint8_t> playerMarks = markedByPlayer(g);
    TRecorded recorded;
    recorded.cellsChanged = sized;
    const int extent = sized ? binp_unit::maxGameSize : g.gamesize;
    for (int y = 1; y <= extent; ++y) {
        for (int x = 1; x <= extent; ++x) {
            const std::uint8_t position = binp_unit::packPosition(x, y);
            const binp_unit::TCell cell = drawnCell(g, x, y);
            const binp_unit::TCell before = shownboard[x][y];
            const bool cellDiffers = cell != before;
            const bool marksDiffer = contains(markedcells, position) != contains(changes.marks, position) ||
                                     contains(doubtedcells, position) != contains(changes.doubted, position) ||
                                     contains(guessMarks, position) != contains(playerMarks, position);
            if (!cellDiffers && !marksDiffer) {
                continue;
            }
            shownboard[x][y] = cell;
            recorded.redrawn.push_back(position);
            recorded.cellsChanged = recorded.cellsChanged || cellDiffers;
            recorded.ringCellDiffers = recorded.ringCellDiffers || (position == ringcell && cellDiffers);
            if (position == g.lastmove && position == shownhead &&
                (cell.kind != before.kind || cell.digit != before.digit)) {
                recorded.headFlipped = true;
            }
        }
    }
    markedcells = changes.marks;
    doubtedcells = changes.doubted;
    guessMarks = playerMarks;
    return recorded;
}

// The ring follows the head of the chain: it goes to a head that moved, and is drawn
// again around a head whose digit or kind changed (the latest cell flipped). A head
// that stays while only its highlight goes loses the ring with the drawing, as the
// end of a hint's highlighting shows; a head whose marks alone changed keeps it.
void BoardView::drawDifferences(const TRecorded& recorded, std::uint8_t head, bool headMoved)
{
    const bool ringStood = ringshown;
    for (const std::uint8_t position : recorded.redrawn) {
        drawCell(binp_unit::packedColumn(position), binp_unit::packedRow(position));
    }
    if (headMoved && head == 0) {
        if (ringshown) {
            drawCell(binp_unit::packedColumn(ringcell), binp_unit::packedRow(ringcell));
        }
    } else if (headMoved || recorded.headFlipped) {
        setRing(head);
    } else if (ringStood && !ringshown && !recorded.ringCellDiffers) {
        ringAround(ringcell);
        ringshown = true;
    }
}

void BoardView::show(const game::Game& g, const game::TChanges& changes)
{
    TForm1& form = form_;
    const bool sized = changes.sizeApplied || g.gamesize != shownsize;
    const TRecorded recorded = recordLooks(g, changes, sized);
    const bool headMoved = g.lastmove != shownhead;
    shownhead = g.lastmove;
    if (sized) {
        if (g.gamesize != shownsize) {
            shownsize = g.gamesize;
            news.hear(boardName(form));
        }
        showSize();
    }
    if (changes.controls) {
        if (*changes.controls != shownmode) {
            news.hear(*changes.controls == game::mdPlay ? "play mode" : "entry mode");
        }
        shownmode = *changes.controls;
        form.sizebox->setEnabled(*changes.controls == game::mdEntry);
        form.hintBtn->setEnabled(*changes.controls == game::mdPlay);
    }
    if (changes.downButton) {
        (*changes.downButton == game::mdEntry ? form.newBtn : form.playBtn)->setDown(true);
    }
    // A new size repaints the whole board; the ring then goes on the head at once.
    if (!sized) {
        drawDifferences(recorded, g.lastmove, headMoved);
    } else if (g.lastmove != 0) {
        setRing(g.lastmove);
    }
    if (changes.message) {
        // Said again when it stands already: the answer to a command given again.
        news.hear(game::spokenText(*changes.message));
        form.msglabel->setCaption(*changes.message);
    }
    if (changes.caption) {
        form.setCaption(*changes.caption);
    }
    if (changes.checkPanel) {
        showCheckPanel(form, *changes.checkPanel);
    }
    const bool countsToggled = lineCounts != g.lineCountsShown;
    lineCounts = g.lineCountsShown;
    if (countsToggled || (lineCounts && recorded.cellsChanged)) {
        form.invalidate();
    }
    news.tellSoon();
}

void BoardView::paint()
{
    const bool ringStands = ringshown;
    platform::Canvas& canvas = boardCanvas();
    const int width = form_.gamebox->width();
    const int height = form_.gamebox->height();
    canvas.brush = {colors::white, platform::BrushStyle::solid};
    canvas.fillRect({0, 0, width, height});
    canvas.pen = {colors::black, 1};
    for (int c = 0; c < width; c += cellPitch) {
        canvas.moveTo(c, 0);
        canvas.lineTo(c, height);
        canvas.moveTo(0, c);
        canvas.lineTo(width, c);
    }
    drawAllCells();
    if (ringStands) {
        ringAround(ringcell);
        ringshown = true;
    }
}

// The ring a command left standing stands again: the platform repaints the board
// whenever the windowing system exposes it, and the head is still the cell to change.
void TForm1::gameboxPaint(QObject*)
{
    view.paint();
}

}  // namespace Unit1
