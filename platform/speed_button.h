// A speed button: a push button that never takes the keyboard focus.
//
// A click is a press and release of the left button inside it; a mouse-up event
// runs when any button is released over it. Buttons with the same parent and the
// same group number above 0 form a group in which at most one is down: a click puts
// the button down and raises the others, or, when the group allows all buttons up,
// raises the button that is down. setDown() from code raises the others in the same
// way and runs no click event.
#pragma once

#include <QWidget>
#include <string>

#include "events.h"

namespace platform {

class SpeedButton : public QWidget {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent);

    void setCaption(const std::string& caption);
    std::string caption() const;
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setGroup(int groupIndex, bool allowAllUp);
    // 0 for a button of no group.
    int group() const { return groupIndex_; }
    bool isDown() const { return down_; }
    void setDown(bool down);
    // What a click does, for a click that comes from a key: the group's down state
    // changes as for a click, then the click event runs. No mouse-up event runs.
    void click();

    NotifyEvent onClick;
    MouseEvent onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Tells assistive technology too, for which a grouped button is checked while down.
    void showDown(bool down);

    QString caption_;
    int tag_ = 0;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool pressed_ = false;  // the left button went down inside and is still held
};

}  // namespace platform
