// The question a key asks before its command takes the player's cells away
// (game/removal_question.h): the key that asked, until any other key or any click.
// The form owns one; the buttons never ask.
#pragma once

#include <cstdint>
#include <string>

#include "game/changes.h"
#include "game/game.h"
#include "platform/input.h"
#include "platform/speed_button.h"

namespace Unit1 {

class TForm1;

class KeyQuestion {
public:
    using Command = game::TChanges (*)(game::Game& g);

    // Asks on form's message line, about form's game.
    explicit KeyQuestion(TForm1& form) : form_(form) {}

    // Every key the form sees: any key but the one asked about, or the same key with a
    // modifier held, forgets the question.
    void keyPressed(std::uint16_t key, platform::ShiftState held);
    // Every mouse press in the window forgets it.
    void forget() { asked_ = 0; }

    // The key (an upper-case letter) of button, whose command is the game operation
    // command: when that would take cells away and the key did not ask right before,
    // asks on the message line and runs nothing; else clicks button, as the key always
    // did.
    void askOrClick(char key, platform::SpeedButton& button, Command command);

private:
    TForm1& form_;
    std::uint16_t asked_ = 0;
    std::string question_;       // the last question asked
    std::string messageBefore_;  // what the message line said before it
};

}  // namespace Unit1
