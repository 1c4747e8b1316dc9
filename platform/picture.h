// A picture: shows a stored bitmap at the bitmap's size, its bottom-left pixel's
// colour left undrawn wherever it occurs. A click is a press and release of the left
// button on it; a disabled picture looks the same and reports no click.
#pragma once

#include <QAccessible>
#include <QPixmap>
#include <QWidget>

#include "events.h"

namespace platform {

class Picture : public QWidget {
    Q_OBJECT

public:
    Picture(QWidget* parent, const QImage& bitmap);

    // What the picture stands for to assistive technology; a graphic unless set.
    void setAccessibleRole(QAccessible::Role role) { role_ = role; }
    QAccessible::Role accessibleRole() const { return role_; }

    NotifyEvent onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap shown_;
    QAccessible::Role role_ = QAccessible::Graphic;
    bool pressed_ = false;
};

// The bitmap with every pixel of its bottom-left pixel's colour made transparent.
QImage withTransparentColour(const QImage& bitmap);

}  // namespace platform
