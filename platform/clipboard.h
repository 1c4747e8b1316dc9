// The system clipboard's text, which the window copies puzzles to and pastes them from.
//
// Everything goes through one Clipboard object, the system's by default; a test may
// install its own, so that it reads and writes a text of its own instead of the desktop's.
#pragma once

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // The clipboard's text in UTF-8; empty when it holds no text.
    virtual std::string text() = 0;
    // Replaces the clipboard's content with text, given in UTF-8.
    virtual void setText(const std::string& text) = 0;
};

Clipboard& clipboard();

// nullptr puts the system's clipboard back.
void setClipboard(Clipboard* replacement);

}  // namespace platform
