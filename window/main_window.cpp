// The main window: its controls and their settings, start-up, the choice of the
// board size, the frames and the row and column numbers around the board, and the
// two commands that open web pages.
//
// Every control is placed in screen pixels and keeps its place; the board alone
// changes size, with the size list and an open, through showSize.
#include <QImage>
#include <functional>
#include <string>

#include "accessible_names.h"
#include "assets/picture_paths.h"
#include "baked_faces.h"
#include "board_size.h"
#include "check_panel.h"
#include "colors.h"
#include "form1.h"
#include "game/entry_mode.h"
#include "guess_view.h"
#include "help_pages.h"
#include "puzzle/binp_unit.h"
#include "random_command.h"
#include "window_faces.h"
#include "game_operation.h"

namespace Unit1 {

namespace {

constexpr int clientWidth = 706;
constexpr int clientHeight = 704;
constexpr int outerLeft = 1168;
constexpr int outerTop = 106;
constexpr int boardLeft = 32;
constexpr int boardTop = 80;
// The extra pixel holds the grid line that closes the last cell.
constexpr int largestBoard = cellPitch * binp_unit::maxGameSize + 1;

platform::SpeedButton* speedButton(QWidget* parent, int left, int top, int width, const std::string& caption,
                                   platform::Color color)
{
    // The parent owns the button, as Qt does for child widgets. All buttons start 25 pixels high;
    // the two mark buttons are lowered afterwards.
    auto* button = new platform::SpeedButton(parent);
    button->setGeometry(left, top, width, 25);
    button->setCaption(caption);
    platform::applyFont(*button, platform::fontOf(faces::button, color));
    return button;
}

platform::Label* label(QWidget* parent, int left, int top, const std::string& caption, const platform::Font& font)
{
    // Sized by its text, so callers give only a position.
    auto* result = new platform::Label(parent, platform::LabelSize::fitsText);
    platform::applyFont(*result, font);
    result->move(left, top);
    result->setCaption(caption);
    return result;
}

platform::Picture* picture(QWidget* parent, int left, int top, const char* path)
{
    // No size is passed, only a place; the hand cursor shows that the picture can be clicked.
    auto* result = new platform::Picture(parent, pictures::loadPicture(path));
    result->move(left, top);
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

}  // namespace

// Builds the controls from the top of the window down, then binds their events, names those
// without captions and runs the create event. That order matters: the later calls use the control
// pointers, which must all be set by then.
TForm1::TForm1()
    : OpenDialog1(platform::FileDialogKind::open, {"Binary puzzles", "BIN_*"}),
      SaveDialog1(platform::FileDialogKind::save, {"Binary puzzle", "BIN_*"})
{
    setClientSize(clientWidth, clientHeight);
    setOuterPosition(outerLeft, outerTop);
    // Comes before any font is built or applied below.
    platform::addBakedFaces(bakedFaces());
    const platform::Font defaultFont = platform::fontOf(faces::text, colors::windowText);
    setDefaultFont(defaultFont);
    // Lets FormKeyDown receive keys ahead of the controls, which the key table depends on.
    setKeyPreview(true);

    openBtn = speedButton(this, 16, 8, 65, "open", colors::blue);
    saveBtn = speedButton(this, 96, 8, 65, "save", colors::blue);
    helpBtn = speedButton(this, 176, 8, 65, "help", colors::green);
    newBtn = speedButton(this, 288, 8, 65, "new", colors::maroon);
    playBtn = speedButton(this, 368, 8, 65, "play", colors::windowText);
    for (platform::SpeedButton* button : {openBtn, saveBtn, helpBtn}) {
        button->setCursor(Qt::PointingHandCursor);
    }
    // Sharing group 1 makes "new" and "play" exclusive, so pressing one releases the other; "new"
    // starts pressed. Their tags, 1 and 2, tell them apart.
    newBtn->setTag(1);
    newBtn->setGroup(1, true);
    newBtn->setDown(true);
    playBtn->setTag(2);
    playBtn->setGroup(1, true);

    // Kept in a local variable only, which is why bindEvents and nameUncaptionedControls take it
    // as an argument.
    platform::Picture* Image1 = picture(this, 456, 8, pictures::logoPicturePath);

    const platform::Font titleFont = platform::fontOf(faces::title, colors::windowText);
    Label6 = label(this, 552, 8, "Tavrel ", titleFont);
    Label7 = label(this, 552, 25, "version 1.0", titleFont);

    gamebox = new platform::PaintBox(this);
    // Starts at the largest board's extent; FormCreate then chooses size 10.
    gamebox->setGeometry(boardLeft, boardTop, largestBoard, largestBoard);
    gamebox->canvas().font = platform::fontOf(faces::digits, colors::maroon);
    describeBoardCells(*this);

    // A fixed size, unlike the other labels, since its text changes with each operation's message.
    msglabel = new platform::Label(this, platform::LabelSize::fixed);
    platform::applyFont(*msglabel, platform::fontOf(faces::message, colors::windowText));
    msglabel->setGeometry(32, 656, 665, 25);

    const platform::Font newFont = platform::fontOf(faces::button, colors::maroon);
    const platform::Font playFont = platform::fontOf(faces::button, colors::black);
    Label2 = label(this, 608, 80, "new", newFont);
    Label1 = label(this, 608, 107, "game size", defaultFont);

    sizebox = new platform::ListBox(this, 16);
    platform::applyFont(*sizebox, platform::fontOf(faces::sizeList, colors::windowText));
    sizebox->setGeometry(608, 128, 81, 105);
    // The order is a rule: sizeboxClick computes the size from the entry's index, so entries must
    // run from 4 upwards in steps of 2.
    sizebox->setItems({" 4 x  4", " 6 x  6", " 8 x  8", "10 x 10", "12 x 12", "14 x 14"});

    clearBtn = speedButton(this, 608, 248, 81, "clear", colors::red);
    Label3 = label(this, 608, 296, "play", playFont);
    hintBtn = picture(this, 608, 328, pictures::hintPicturePath);
    BackBtn = speedButton(this, 608, 384, 81, "back", colors::black);
    orggameBtn = speedButton(this, 608, 416, 81, "org", colors::maroon);
    randomBtn = speedButton(this, 608, 456, 81, "random", colors::maroon);
    createLevelList(*this);
    createCheckPanel(*this);
    coachBtn = speedButton(this, 608, 620, 81, "coach", colors::maroon);
    // In the free space: a narrow "forward" beside "back", the marks beside the "play"
    // heading, the line counts above the "new" heading.
    forwardBtn = speedButton(this, 690, 384, 16, ">", colors::black);
    // At 22 pixels high this button ends at 297, three above "to mark" at 300; the usual 25 would
    // make them touch. Its right edge, 705, still fits the client width of 706.
    markBtn = speedButton(this, 643, 275, 62, "mark", colors::black);
    markBtn->resize(62, 22);
    tomarkBtn = speedButton(this, 643, 300, 62, "to mark", colors::black);
    tomarkBtn->resize(62, 22);
    countsBtn = speedButton(this, 608, 44, 81, "counts", colors::windowText);

    bindEvents(*Image1);
    nameUncaptionedControls(*this, *Image1);

    // Must stay last: it leads to FormCreate, whose operation updates the window through the view
    // and so needs finished controls.
    runCreateEvent();
}

// The control pointers need no delete here, since Qt destroys child widgets with their parent.
TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject*)
{
    setCaption(std::string(game::captionPrefix));
    // Going through runOperation also shows the first board, by the same path as a click on the
    // size list's fourth entry.
    runOperation(game::chooseSize, 10);
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    // Nothing in the window takes the keyboard's focus: the keys reach the board
    // through the window, and a screen reader is told where to begin.
    view.news.introduce("binary puzzle. Press an arrow key to go to the board, P to play, F1 for help");
}

// Draws what lies outside the controls, on the window's own surface, so each paint has to produce
// it again.
void TForm1::FormPaint(QObject*)
{
    drawFrame(*gamebox, 2, colors::black, colors::darkGrey);
    drawFrame(*hintBtn, 2, colors::black, colors::grey);

    platform::Canvas& surface = canvas();
    surface.font = platform::fontOf(faces::numbers, colors::black);
    const int left = gamebox->x();
    const int top = gamebox->y();
    // Counts to the size in the view's record, not the game's, so the numbers agree with the board
    // on show.
    for (int n = 1; n <= view.shownsize; ++n) {
        const std::string number = std::to_string(n);
        const int width = surface.textWidth(number);
        // Subtracting the width right-aligns the row numbers, so 9 and 10 both end 10 pixels left
        // of the board.
        surface.textOut(left - width - 10, top + cellPitch * n - 25, number);
        // Column numbers are right-aligned too, each ending 15 pixels before its cell's right grid
        // line.
        surface.textOut(left + cellPitch * n - width - 15, top - 20, number);
    }
    // Returns at once when the counts are switched off; otherwise it sets its own font.
    view.drawLineCounts();
}

void TForm1::sizeboxClick(QObject*)
{
    sizebox->clearFocus();
    // Index 0 gives 4, index 3 gives 10 and index 5 gives 14.
    runOperation(game::chooseSize, 2 * sizebox->itemIndex() + 4);
}

void TForm1::helpBtnClick(QObject*)
{
    openHelpPage(HelpPage::help);
}

void TForm1::Image1Click(QObject*)
{
    openHelpPage(HelpPage::about);
}

// Draws w nested one-pixel rectangles, from the outermost inwards, each in two strokes that meet
// at opposite corners.
void TForm1::drawFrame(const QWidget& control, std::uint8_t w, platform::Color colour1, platform::Color colour2)
{
    platform::Canvas& surface = canvas();
    // Corners of the outermost rectangle, with x2 and y2 inclusive. For a control at x 32, 100
    // wide, and w 2, x1 is 30 and x2 is 133; the inner ring takes 31 and 132, leaving the
    // control's pixels 32 to 131 untouched.
    const int x1 = control.x() - w;
    const int y1 = control.y() - w;
    const int x2 = control.x() + control.width() + w - 1;
    const int y2 = control.y() + control.height() + w - 1;
    surface.pen.width = 1;
    for (int i = 0; i < w; ++i) {
        surface.pen.color = colour1;
        // From the top right corner, leftwards and then down, in the first colour.
        surface.moveTo(x2 - i, y1 + i);
        surface.lineTo(x1 + i, y1 + i);
        surface.lineTo(x1 + i, y2 - i);
        // Only the colour changes: the pen stays at the bottom left corner, and the second stroke
        // goes right and back up to the start.
        surface.pen.color = colour2;
        surface.lineTo(x2 - i, y2 - i);
        surface.lineTo(x2 - i, y1 + i);
    }
}

}  // namespace Unit1
