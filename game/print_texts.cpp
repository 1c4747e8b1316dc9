#include "print_texts.h"

#include <algorithm>

#include "game/game.h"

namespace game {

std::string printTitle(std::string_view caption)
{
    const std::string_view name = caption.starts_with(captionPrefix) ? caption.substr(captionPrefix.size()) : caption;
    if (name.empty()) {
        return std::string(captionPrefix.substr(0, captionPrefix.find(':')));
    }
    return std::string(name);
}

// A file name that a shell takes as one word, and that every file system allows.
std::string printDocumentName(std::string_view title)
{
    std::string name(title);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == ':' || c == ' ' || c == '/'; }, '_');
    return name;
}

std::string printFailedText(std::string_view reason)
{
    std::string text = "the board cannot be printed: ";
    text += reason;
    return text;
}

}  // namespace game
