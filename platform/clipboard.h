// The system clipboard's text, which the window copies puzzles to and pastes them from,
// and its picture, which the window reads a puzzle from.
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
    // The clipboard's picture as the bytes of a PNG (or of the JPEG it was copied as);
    // empty when it holds none. A stand-in without pictures keeps this one.
    virtual std::string pictureBytes() { return {}; }
};

Clipboard& clipboard();

// nullptr puts the system's clipboard back.
void setClipboard(Clipboard* replacement);

}  // namespace platform
