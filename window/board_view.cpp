// The board view: draws cells, the grid, the ring and the coach's marks on gamebox
// from the board's state and the latest operation's marks. Drawing goes into the paint box's image, so a single cell shows at once.
#include "board_view.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "accessible_names.h"
#include "board_cursor.h"
#include "check_panel.h"
#include "colors.h"
#include "form1.h"
#include "board_size.h"
#include "guess_view.h"
#include "game/board_speech.h"
#include "puzzle/binp_unit.h"

namespace Unit1 {

namespace {

constexpr int digitLeft = 12;
constexpr int digitTop = 8;
constexpr int ringInset = 3;
constexpr int cursorWidth = 2;

// The coach's mark lies inside the keyboard cursor's two pixels along the grid lines.
constexpr int markInset = 2;

bool isMarked(int x, int y)
{
    return std::ranges::find(markedcells, binp_unit::packPosition(x, y)) != markedcells.end();
}

bool isDoubted(int x, int y)
{
    const std::vector<std::uint8_t>& doubted = Form1->doubtedcells;
    return std::ranges::find(doubted, binp_unit::packPosition(x, y)) != doubted.end();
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
    return QString(QChar(48 + digit)).toStdString();
}

platform::Canvas& boardCanvas()
{
    return Form1->gamebox->canvas();
}

platform::Color groundColour(const binp_unit::TCell& cell)
{
    return cell.highlight != 0 ? colors::yellow : colors::white;
}

void ringAround(std::uint8_t position)
{
    const platform::Rect r = cellRect(binp_unit::packedColumn(position), binp_unit::packedRow(position));
    platform::Canvas& canvas = boardCanvas();
    canvas.pen = {colors::orange, 2};
    canvas.brush.style = platform::BrushStyle::hollow;
    canvas.ellipse({r.left + ringInset, r.top + ringInset, r.right - ringInset, r.bottom - ringInset});
}

// The marks and doubts of the operation before go and changes' come, the ring kept
// standing where it stood.
void showMarks(const game::TChanges& changes)
{
    const bool ringStood = ringshown;
    std::vector<std::uint8_t> redrawn = std::exchange(markedcells, changes.marks);
    redrawn.insert(redrawn.end(), markedcells.begin(), markedcells.end());
    const std::vector<std::uint8_t> signs = showGuessMarks(changes);
    redrawn.insert(redrawn.end(), signs.begin(), signs.end());
    const std::vector<std::uint8_t> undoubted = std::exchange(Form1->doubtedcells, changes.doubted);
    redrawn.insert(redrawn.end(), undoubted.begin(), undoubted.end());
    redrawn.insert(redrawn.end(), Form1->doubtedcells.begin(), Form1->doubtedcells.end());
    for (const std::uint8_t position : redrawn) {
        drawCell(binp_unit::packedColumn(position), binp_unit::packedRow(position));
    }
    if (ringStood && !ringshown) {
        ringAround(ringcell);
        ringshown = true;
    }
}

}  // namespace

platform::Rect cellRect(int x, int y)
{
    if (x < 1 || x > binp_unit::maxGameSize || y < 1 || y > binp_unit::maxGameSize) {
        throw RangeError("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the board");
    }
    const int left = (x - 1) * cellPitch + 1;
    const int top = (y - 1) * cellPitch + 1;
    return {left, top, left + cellPitch - 1, top + cellPitch - 1};
}

void drawCell(int x, int y)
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
    if (showsGuessMark(x, y)) {
        drawGuessMark(canvas, r);
    }
    if (isMarked(x, y)) {
        drawMark(canvas, r, colors::markGreen);
    } else if (isDoubted(x, y)) {
        drawMark(canvas, r, colors::doubtCyan);
    }
    if (cursorcell != 0 && cursorcell == binp_unit::packPosition(x, y)) {
        drawCursorFrame(x, y, true);
    }
    if (ringcell == binp_unit::packPosition(x, y)) {
        ringshown = false;
    }
}

void drawCursorFrame(int x, int y, bool on)
{
    const platform::Rect r = cellRect(x, y);
    platform::Canvas& canvas = boardCanvas();
    canvas.brush = {on ? colors::blue : groundColour(shownboard[x][y]), platform::BrushStyle::solid};
    canvas.fillRect({r.left, r.top, r.right, r.top + cursorWidth});
    canvas.fillRect({r.left, r.bottom - cursorWidth, r.right, r.bottom});
    canvas.fillRect({r.left, r.top + cursorWidth, r.left + cursorWidth, r.bottom - cursorWidth});
    canvas.fillRect({r.right - cursorWidth, r.top + cursorWidth, r.right, r.bottom - cursorWidth});
}

void drawRing()
{
    if (ringcell != 0) {
        ringAround(ringcell);
    }
}

void setRing(std::uint8_t pos)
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

std::uint8_t shownHead()
{
    return ringshown ? ringcell : 0;
}

void drawAllCells()
{
    for (int y = 1; y <= shownsize; ++y) {
        for (int x = 1; x <= shownsize; ++x) {
            drawCell(x, y);
        }
    }
}

void showChanges(const game::TChanges& changes)
{
    TForm1& form = *Form1;
    for (const game::TShownCell& shown : changes.shown) {
        shownboard[binp_unit::packedColumn(shown.position)][binp_unit::packedRow(shown.position)] = shown.cell;
    }
    if (changes.sizeApplied) {
        if (changes.size != shownsize) {
            shownsize = changes.size;
            form.news.hear(boardName());
        }
        showSize();
    }
    if (changes.controls) {
        if (*changes.controls != shownmode) {
            form.news.hear(*changes.controls == game::mdPlay ? "play mode" : "entry mode");
        }
        shownmode = *changes.controls;
        form.sizebox->setEnabled(*changes.controls == game::mdEntry);
        form.hintBtn->setEnabled(*changes.controls == game::mdPlay);
    }
    if (changes.downButton) {
        (*changes.downButton == game::mdEntry ? form.newBtn : form.playBtn)->setDown(true);
    }
    showMarks(changes);
    for (const std::uint8_t position : changes.drawn) {
        drawCell(binp_unit::packedColumn(position), binp_unit::packedRow(position));
    }
    if (changes.ring) {
        setRing(*changes.ring);
    }
    if (changes.message) {
        // Said again when it stands already: the answer to a command given again.
        form.news.hear(game::spokenText(*changes.message));
        form.msglabel->setCaption(*changes.message);
    }
    if (changes.caption) {
        form.setCaption(*changes.caption);
    }
    if (changes.checkPanel) {
        showCheckPanel(*changes.checkPanel);
    }
    showLineCounts(changes);
    form.news.tellSoon();
}

// The ring a command left standing stands again: the platform repaints the board
// whenever the windowing system exposes it, and the head is still the cell to change.
void TForm1::gameboxPaint(QObject*)
{
    const bool ringStands = ringshown;
    platform::Canvas& canvas = boardCanvas();
    const int width = gamebox->width();
    const int height = gamebox->height();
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

}  // namespace Unit1
