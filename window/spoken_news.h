// What a screen reader is told of what happened: everything that one event changed
// (a key, a click, an operation's report) is said once, together, after the event.
//
// Said are every new text of the message line and of the check panel (as heard,
// game::spokenText), a new mode, a new board size, and, while the keyboard cursor is
// shown, its cell after every key of the window's own. A cell that the cursor moved
// to, or that holds something else, is said as a newly focused cell, described by
// what the lines it entered hold and by the news of the same event; any other news,
// and the cell unchanged after a key, are told in the window's notice
// (platform/notice.h), the cell last.
//
// A screen reader says a newly focused object and a notification that appears; it
// drops a new name of a cell or a label, and a second utterance cuts the first off.
// So each event yields one utterance, or none.
#pragma once

#include <string>
#include <vector>

namespace platform {
class Notice;
}

namespace Unit1 {

class TForm1;

class SpokenNews {
public:
    // The notice goes into form, drawing nothing.
    explicit SpokenNews(TForm1& form);

    // What the window says of itself when entered, from now on; nothing heard so far
    // is said.
    void introduce(const std::string& introduction);
    // text is news of this event; an empty text, or one heard already in the same
    // event, says nothing more.
    void hear(const std::string& text);
    // The keyboard cursor went to another cell.
    void cursorMoved();
    // A key of the window's own ran: the cursor's cell is heard again, changed or not.
    void keyRan();
    // Anything may have changed: the cursor's cell is compared with what was said.
    void tellSoon();
    // The description of the cursor's cell: what was said after its name.
    const std::string& cellDescription() const { return cellDescription_; }

private:
    void tell();

    TForm1& form_;
    platform::Notice* notice_;  // the form's child
    std::vector<std::string> heard_;
    bool moved_ = false;
    bool keyed_ = false;
    bool telling_ = false;      // a tell is on its way
    std::string cellSaid_;      // the cursor's cell as last said
    std::string cellDescription_;
};

}  // namespace Unit1
