// The controls below "org": where they stand, in which faces and colours, and that
// they leave every control of the window, the largest board's frame and the message
// line free; every text they can show fits them; and the level list keeps no focus.
#include <QApplication>
#include <string>
#include <vector>

#include "game/given_puzzles.h"
#include "platform/bitmap_face.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_text.h"
#include "game/check_panel.h"
#include "window/colors.h"
#include "window/window_faces.h"
#include "window_fixture.h"

namespace colors = Unit1::colors;
namespace faces = Unit1::faces;

namespace {

// The 14 x 14 board at (32, 80) with its frame two pixels wide all round.
const QRect largestBoardFrame(30, 78, 565, 565);
// The hint picture's frame, drawn on the window around it.
const QRect hintFrame(606, 326, 84, 45);

// Measures with the bitmap face that the control's own font maps to, so the result is in the
// pixels of the widths it is compared with, and a control given another font is measured in that
// one.
int textWidth(const QWidget& control, const std::string& text)
{
    return platform::BitmapFace::of(platform::faceOf(control.font())).width(QString::fromStdString(text));
}

// A control left out of this list is still met as a neighbour in the overlap test, but is not
// itself held against the board's frame, the hint frame or the window's edges.
std::vector<QWidget*> newControls(Unit1::TForm1& form)
{
    return {form.randomBtn, form.levelbox, form.checklabel, form.levellabel, form.coachBtn};
}

}  // namespace

TEST_F(WindowTest, NewControlsStandBelowOrgInTheWindowsFacesAndColours)
{
    struct Case {
        QWidget* control;
        QRect geometry;
        const platform::Face& face;
        platform::Color colour;
    };
    // The two labels lend their own height to the expected rectangle, so for them only the
    // position and the width of 98 are pinned; the buttons and the list are pinned in full.
    const Case cases[] = {
        {form().randomBtn, {608, 456, 81, 25}, faces::button, colors::maroon},
        {form().levelbox, {608, 488, 81, 73}, faces::text, colors::windowText},
        {form().checklabel, {608, 576, 98, form().checklabel->height()}, faces::text, colors::windowText},
        {form().levellabel, {608, 594, 98, form().levellabel->height()}, faces::text, colors::windowText},
        {form().coachBtn, {608, 620, 81, 25}, faces::button, colors::maroon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->metaObject()->className());
        EXPECT_EQ(c.control->geometry(), c.geometry);
        EXPECT_TRUE(platform::faceOf(c.control->font()) == c.face);
        EXPECT_EQ(c.control->palette().color(QPalette::WindowText), c.colour.toQColor());
    }
    EXPECT_EQ(form().randomBtn->caption(), "random");
    EXPECT_EQ(form().coachBtn->caption(), "coach");
    EXPECT_EQ(form().levelbox->accessibleName().toStdString(), "level");
}

TEST_F(WindowTest, NewControlsLeaveEveryControlTheLargestBoardAndTheMessageLineFree)
{
    chooseSize(14);
    // The frame constant fits this board alone: 14 cells of 40 pixels and a closing line make 561,
    // and two pixels on either side make 565 from x 30. With the board anywhere else the checks
    // below would prove nothing, so the test stops here.
    ASSERT_EQ(form().gamebox->geometry(), QRect(32, 80, 561, 561));
    const QRect client(0, 0, 706, 704);
    for (QWidget* added : newControls(form())) {
        SCOPED_TRACE(added->metaObject()->className() + std::string(" at y ") + std::to_string(added->y()));
        // The fit can be exact: a label at x 608 with width 98 covers pixels 608 to 705, and 705
        // is the last column of a client area 706 wide.
        EXPECT_TRUE(client.contains(added->geometry()));
        EXPECT_FALSE(added->geometry().intersects(largestBoardFrame));
        EXPECT_FALSE(added->geometry().intersects(hintFrame));
        // Asked on its own because the loop below skips hidden controls; this holds whether or not
        // the message line is visible.
        EXPECT_FALSE(added->geometry().intersects(form().msglabel->geometry()));
        // Geometry is relative to the parent, so only siblings can be compared. The inner widgets
        // of the list box would report positions within the list.
        for (QWidget* other : form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != added && other->isVisible()) {
                EXPECT_FALSE(added->geometry().intersects(other->geometry())) << other->metaObject()->className()
                                                                               << " at y " << other->y();
            }
        }
    }
}

TEST_F(WindowTest, EveryTextOfTheCheckPanelAndTheLevelListFitsItsControl)
{
    // Everything is gathered first and measured once at the end against the check label. The level
    // label gets the same width of 98, so its texts are held to the same limit.
    std::vector<std::string> panelTexts = {"no solution", "1 solution", "99 solutions", "100+ solutions",
                                           "not decided"};
    for (int level = 0; level < 4; ++level) {
        const auto named = static_cast<binp_unit::Level>(level);
        panelTexts.emplace_back(binp_unit::levelName(named));
        // The note is asked for at every even size from 4 to 14, as its words may depend on the
        // size: six sizes for each of four levels, two texts each.
        for (int size = 4; size <= 14; size += 2) {
            const game::TCheckPanelText note = game::missingLevelText(named, size);
            panelTexts.push_back(note.verdict);
            panelTexts.push_back(note.level);
        }
        // The viewport is what the list's border leaves for its entries, so it is the tighter
        // limit than the control's own width.
        EXPECT_LE(textWidth(*form().levelbox, std::string(binp_unit::levelName(named))),
                  form().levelbox->viewport()->width());
    }
    // A refused paste, with the widest words its reasons take on a large clipboard.
    using Kind = binp_unit::TextProblem::Kind;
    panelTexts.emplace_back("no puzzle");
    // The bad cells are a plain letter, a lone UTF-8 lead byte and a whole four-byte character. Of
    // the two long lines, 998001 is 999 x 999 while 999999 is no square, so both sorts of length
    // are measured.
    for (const binp_unit::TextProblem& problem : std::vector<binp_unit::TextProblem>{
             {Kind::noCells, 0, {}, 0, 0},
             {Kind::notACell, 1, "W", 0, 0},
             {Kind::notACell, 1, "\xC2", 0, 0},
             {Kind::notACell, 1, "\xF0\x9F\x98\x80", 0, 0},
             {Kind::oneLineNoBoard, 0, {}, 999999, 1},
             {Kind::oneLineNoBoard, 0, {}, 998001, 1},
             {Kind::rowCount, 0, {}, 999, 999},
             {Kind::rowCount, 0, {}, -1, 999999},
             {Kind::rowLength, 14, {}, 999999, 14}}) {
        panelTexts.push_back(game::refusalWord(problem));
    }
    for (const std::string& text : panelTexts) {
        SCOPED_TRACE(text);
        EXPECT_LE(textWidth(*form().checklabel, text), form().checklabel->width());
    }
    EXPECT_LE(textWidth(*form().randomBtn, "random"), form().randomBtn->width());
    EXPECT_LE(textWidth(*form().coachBtn, "coach"), form().coachBtn->width());
}

TEST_F(WindowTest, LevelListStartsAtMediumAndGivesBackTheFocusOnAClick)
{
    EXPECT_EQ(form().levelbox->itemIndex(), 1);
    EXPECT_EQ(form().levelbox->item(1)->text().toStdString(), "medium");
    // Neither entry is the one selected before it, 1 to 3 and then 3 to 0, so each click has to
    // change the selection. A null focus widget means that no other control took the focus either.
    for (const int entry : {3, 0}) {
        clickListEntry(*form().levelbox, entry);
        EXPECT_EQ(form().levelbox->itemIndex(), entry);
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
    }
}
