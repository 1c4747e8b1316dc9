// Speed buttons drawn by the desktop's style: sunken while down or while the left
// button is held inside.
#include "speed_button.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    if (down && groupIndex_ > 0 && parentWidget() != nullptr) {
        for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                other->down_ = false;
                other->update();
            }
        }
    }
    down_ = down;
    update();
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = caption_;
    option.state |= (down_ || pressed_) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (down_) {
        option.state |= QStyle::State_On;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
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
    const bool click = event->button() == Qt::LeftButton && pressed_ && inside;
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        update();
    }
    if (inside) {
        fire(onMouseUp, this, toMouseButton(event->button()), toShiftState(event->modifiers(), event->buttons()),
             at.x(), at.y());
    }
    if (!click) {
        return;
    }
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
