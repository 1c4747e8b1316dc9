// Labels never read their text as markup: the game's texts hold "<" and ">".
#include "label.h"

namespace platform {

Label::Label(QWidget* parent, LabelSize size) : QLabel(parent), size_(size)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
}

void Label::setCaption(const std::string& caption)
{
    setText(QString::fromStdString(caption));
    if (size_ == LabelSize::fitsText) {
        adjustSize();
    }
}

std::string Label::caption() const
{
    return text().toStdString();
}

}  // namespace platform
