// A new seed for every press, from the system's entropy, so that no two windows and
// no two presses follow one sequence.
#include "random_command.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "colors.h"
#include "form1.h"
#include "game_operation.h"
#include "game/board_speech.h"
#include "game/given_puzzles.h"
#include "puzzle/binp_unit.h"
#include "puzzle/fresh_seed.h"
#include "window_faces.h"

namespace Unit1 {

namespace {

// "back" and "org" stand 32 pixels apart; so do "random" and the list under it.
constexpr int columnPitch = 32;
constexpr int levelCount = 4;
constexpr int levelItemHeight = 16;
// The size list's frame and margins around its rows, kept for this list too.
constexpr int listFrame = 9;

binp_unit::Level chosenLevel(const TForm1& form)
{
    return static_cast<binp_unit::Level>(narrow<std::uint8_t>(form.levelbox->itemIndex()));
}

}  // namespace

void createLevelList(TForm1& form)
{
    form.levelbox = new platform::ListBox(&form, levelItemHeight);
    platform::applyFont(*form.levelbox, platform::fontOf(faces::text, colors::windowText));
    form.levelbox->setGeometry(form.randomBtn->x(), form.randomBtn->y() + columnPitch, form.randomBtn->width(),
                               levelCount * levelItemHeight + listFrame);
    std::vector<std::string> names;
    for (int level = 0; level < levelCount; ++level) {
        names.emplace_back(binp_unit::levelName(static_cast<binp_unit::Level>(level)));
    }
    form.levelbox->setItems(names);
    form.levelbox->setItemIndex(static_cast<int>(binp_unit::Level::medium));
    // The list shows no caption of its own to be known by.
    form.levelbox->setAccessibleName("level");

    form.levelbox->onClick = std::bind_front(&TForm1::levelboxClick, &form);
}

void TForm1::randomBtnClick(QObject*)
{
    const binp_unit::Level level = chosenLevel(*this);
    game::TRandomOutcome outcome = game::TRandomOutcome::notInEntry;
    runOperation([level, &outcome](game::Game& g) {
        game::TRandomGivens random = game::randomGivens(g, level, binp_unit::freshSeed);
        outcome = random.outcome;
        return random.changes;
    });
    if (outcome == game::TRandomOutcome::placed) {
        // A verdict and level the same as the puzzle's before are this puzzle's news too.
        view.news.hear(game::spokenText(checklabel->caption()));
        view.news.hear(game::spokenText(levellabel->caption()));
    }
}

void TForm1::levelboxClick(QObject*)
{
    levelbox->clearFocus();
    view.news.hear("level " + std::string(binp_unit::levelName(chosenLevel(*this))));
}

}  // namespace Unit1
