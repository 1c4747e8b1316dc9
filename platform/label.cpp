// Labels draw their text in the pixels of their face themselves: no markup (the
// game's texts hold "<" and ">"), and no font to load.
#include "label.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include "bitmap_face.h"

namespace platform {

Label::Label(QWidget* parent, LabelSize size) : QWidget(parent), size_(size) {}

void Label::setCaption(const std::string& caption)
{
    // The same text again leaves the label, and the window behind it, unpainted: every
    // press on the board empties the message line.
    const QString text = QString::fromStdString(caption);
    if (text == caption_) {
        return;
    }
    caption_ = text;
    fitText();
    update();
    // The message line is the program's one way of telling the user anything, so a
    // screen reader hears of every new text.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

std::string Label::caption() const
{
    return caption_.toStdString();
}

QSize Label::sizeHint() const
{
    const BitmapFace& face = BitmapFace::of(faceOf(font()));
    return {face.width(caption_), face.height()};
}

void Label::fitText()
{
    if (size_ == LabelSize::fitsText) {
        resize(sizeHint());
    }
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        fitText();
    }
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    drawText(painter, {0, 0}, BitmapFace::of(faceOf(font())), caption_, palette().color(group, QPalette::WindowText));
}

}  // namespace platform
