// Speed buttons drawn by the desktop's style: sunken while down or while the left
// button is held inside. The style draws the bevel; the caption is drawn in the
// pixels of the button's face, centred as the style centres it, so that no font is
// loaded for it.
#include "speed_button.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "bitmap_face.h"

namespace platform {

SpeedButton::SpeedButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setCaption(const std::string& caption)
{
    caption_ = QString::fromStdString(caption);
    update();
}

std::string SpeedButton::caption() const
{
    return caption_.toStdString();
}

void SpeedButton::setGroup(int groupIndex, bool allowAllUp)
{
    groupIndex_ = groupIndex;
    allowAllUp_ = allowAllUp;
}

void SpeedButton::setDown(bool down)
{
    // The others go up before this one goes down, so no listener finds two of the group down. With
    // A down, setDown(true) on B reports A unchecked, then B checked. Group 0 skips this, and so
    // does a button without a parent.
    if (down && groupIndex_ > 0 && parentWidget() != nullptr) {
        for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                other->showDown(false);
            }
        }
    }
    showDown(down);
}

void SpeedButton::showDown(bool down)
{
    // Compared before down_ is overwritten, so that setting the same state again repaints but
    // reports nothing to assistive technology.
    const bool changed = down != down_;
    down_ = down;
    update();
    if (changed) {
        QAccessible::State checked;
        // In a state change event the flag marks which state changed, not its new value; that is
        // why it is set for a button going up as well, and why down_ is updated first.
        checked.checked = true;
        QAccessibleStateChangeEvent event(this, checked);
        QAccessible::updateAccessibility(&event);
    }
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // A held button looks sunken like a down one, but only down_ adds State_On.
    const bool sunken = down_ || pressed_;
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    if (down_) {
        option.state |= QStyle::State_On;
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const BitmapFace& face = BitmapFace::of(faceOf(font()));
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QPoint topLeft(area.left() + (area.width() - face.width(caption_)) / 2,
                   area.top() + (area.height() - face.height()) / 2);
    // The caption moves with the sunken face by the style's own shift.
    if (sunken) {
        topLeft += {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    drawText(painter, topLeft, face, caption_, palette().color(group, QPalette::ButtonText));
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const bool inside = rect().contains(at);
    // Worked out before pressed_ is cleared below, since a click needs the press that began
    // inside.
    const bool click = event->button() == Qt::LeftButton && pressed_ && inside;
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        update();
    }
    // The mouse-up event comes before the click, so its handler still sees the group's old down
    // state, while the onClick handler sees the new one.
    if (inside) {
        fire(onMouseUp, this, toMouseButton(event->button()), toShiftState(event->modifiers(), event->buttons()),
             at.x(), at.y());
    }
    if (click) {
        this->click();
    }
}

void SpeedButton::click()
{
    // When the group does not allow all buttons up, clicking the down button leaves it down, yet
    // onClick still runs.
    if (groupIndex_ > 0) {
        if (!down_) {
            setDown(true);
        } else if (allowAllUp_) {
            setDown(false);
        }
    }
    fire(onClick, this);
}

}  // namespace platform
