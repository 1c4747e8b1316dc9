/*
 * Builds the print title and the failure text; a caption that is exactly the prefix is cut before
 * its first colon.
 */
#include "print_texts.h"

#include "game/game.h"

namespace game {

std::string printTitle(std::string_view caption)
{
    if (caption == captionPrefix) {
        return std::string(captionPrefix.substr(0, captionPrefix.find(':')));
    }
    return std::string(caption);
}

std::string printFailedText(std::string_view reason)
{
    std::string text = "The board cannot be printed: ";
    text += reason;
    return text;
}

}  // namespace game
