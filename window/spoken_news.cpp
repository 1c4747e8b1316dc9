// The news waits for the end of the event that brought it, so that a key which moves
// the cursor, changes a cell and shows a message is heard in one breath.
#include "spoken_news.h"

#include <QMetaObject>
#include <QString>
#include <algorithm>
#include <utility>

#include "board_view.h"
#include "form1.h"
#include "platform/accessible_table.h"
#include "platform/notice.h"

namespace Unit1 {

namespace {

// Parts of one utterance: a full stop between them gives the reader a pause.
void append(std::string& speech, const std::string& part)
{
    if (!part.empty()) {
        speech += (speech.empty() ? "" : ". ") + part;
    }
}

}  // namespace

SpokenNews::SpokenNews(TForm1& form) : form_(form), notice_(new platform::Notice(&form)) {}

void SpokenNews::introduce(const std::string& introduction)
{
    heard_.clear();
    form_.setAccessibleDescription(QString::fromStdString(introduction));
}

void SpokenNews::hear(const std::string& text)
{
    if (!text.empty() && std::find(heard_.begin(), heard_.end(), text) == heard_.end()) {
        heard_.push_back(text);
        tellSoon();
    }
}

void SpokenNews::cursorMoved()
{
    moved_ = true;
    tellSoon();
}

void SpokenNews::keyRan()
{
    keyed_ = true;
    tellSoon();
}

void SpokenNews::tellSoon()
{
    if (!telling_) {
        telling_ = true;
        QMetaObject::invokeMethod(&form_, [this] { tell(); }, Qt::QueuedConnection);
    }
}

void SpokenNews::tell()
{
    telling_ = false;
    std::string news;
    for (const std::string& text : heard_) {
        append(news, text);
    }
    heard_.clear();
    const BoardView& view = form_.view;
    std::string cell = view.cursorcell != 0 ? view.cursorCellSpeech() : std::string();
    if (view.cursorcell != 0 && (moved_ || cell != cellSaid_)) {
        cellDescription_ = moved_ ? view.cursorLinesSpeech() : std::string();
        append(cellDescription_, news);
        cellSaid_ = std::move(cell);
        moved_ = false;
        platform::renewCellFocus(*form_.gamebox, view.cursorCellIndex());
    } else {
        if (view.cursorcell != 0 && keyed_) {
            append(news, cell);
        }
        if (!news.empty()) {
            notice_->tell(news);
        }
    }
    keyed_ = false;
}

}  // namespace Unit1
