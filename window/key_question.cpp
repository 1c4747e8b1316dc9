#include "key_question.h"

#include <string>

#include "form1.h"
#include "game_operation.h"
#include "game/removal_question.h"

namespace Unit1 {

void KeyQuestion::keyPressed(std::uint16_t key, platform::ShiftState held)
{
    const auto modifiers = held & (platform::ssShift | platform::ssAlt | platform::ssCtrl);
    if (key != asked_ || modifiers != 0) {
        forget();
    }
}

void KeyQuestion::askOrClick(char key, platform::SpeedButton& button, Command command)
{
    // The command runs on a copy first, only to count what it would take away.
    const int taken = form_.askGame([command](const game::Game& g) {
        game::Game trial = g;
        command(trial);
        return game::cellsTakenAway(g, trial);
    });
    const auto code = static_cast<std::uint16_t>(key);
    if (taken == 0) {
        forget();
        button.click();
        return;
    }
    // Answered: the message line is given back as the question found it, so that the
    // command leaves it as the button would.
    const bool answered = asked_ == code;
    const std::string shown = form_.msglabel->caption();
    // A question asked again over a forgotten one keeps what stood before the first.
    if (!answered && shown != question_) {
        messageBefore_ = shown;
    }
    question_ = game::removalQuestionText(key, taken);
    form_.runOperation([&](game::Game&) {
        game::TChanges changes;
        changes.message = answered ? messageBefore_ : question_;
        return changes;
    });
    asked_ = answered ? 0 : code;
    if (answered) {
        button.click();
    }
}

}  // namespace Unit1
