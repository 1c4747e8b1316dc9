// One QAccessibleWidget subclass per control that has a caption of its own; the paint
// box and the picture need only their role, the name being the widget's own.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "accessible_table.h"
#include "form.h"
#include "label.h"
#include "notice.h"
#include "paint_box.h"
#include "picture.h"
#include "speed_button.h"

namespace platform {

namespace {

// The widget's accessible name when one was set, else its caption.
template <typename Control>
class Captioned : public QAccessibleWidget {
public:
    Captioned(Control* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the widget is left to the base class, which returns it. The caption is
        // read at each request, so no copy of it can go stale.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return QString::fromStdString(static_cast<const Control*>(widget())->caption());
        }
        return QAccessibleWidget::text(kind);
    }
};

class AccessibleSpeedButton final : public Captioned<SpeedButton> {
public:
    explicit AccessibleSpeedButton(SpeedButton* button) : Captioned(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        const auto* button = static_cast<const SpeedButton*>(widget());
        // Only a button in a group stays down, so one with group 0 is not reported as checkable.
        if (button->group() > 0) {
            result.checkable = true;
            result.checked = button->isDown();
        }
        return result;
    }
};

// Goes by the object's type and ignores the class name that Qt passes. The order of the tests
// decides where several match: a Label inside a Notice stays static text, as it is met before the
// test for a notice's children. The nullptr at the end lets Qt look for another description.
QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<SpeedButton*>(object)) {
        return new AccessibleSpeedButton(button);
    }
    if (auto* label = qobject_cast<Label*>(object)) {
        return new Captioned<Label>(label, QAccessible::StaticText);
    }
    if (auto* picture = qobject_cast<Picture*>(object)) {
        return new QAccessibleWidget(picture, picture->accessibleRole());
    }
    if (auto* notice = qobject_cast<Notice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::StatusBar);
    }
    // A widget without a parent fails here too, since qobject_cast of null gives null.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget != nullptr && qobject_cast<Notice*>(widget->parentWidget()) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (auto* form = qobject_cast<Form*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* box = qobject_cast<PaintBox*>(object)) {
        // Qt keeps the interface it gets for an object, so cells.size has to be set before the box
        // is first asked for one; otherwise it stays a canvas.
        if (box->cells.size) {
            return describeTable(box);
        }
        return new QAccessibleWidget(box, QAccessible::Canvas);
    }
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(describe);
}

}  // namespace platform
