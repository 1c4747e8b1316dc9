// The notification is a plain child widget: hiding and showing it again is what
// tells assistive technology that it has appeared (platform/accessibility.cpp names
// it by the news).
#include "notice.h"

#include <QString>

namespace platform {

Notice::Notice(QWidget* parent) : QWidget(parent), notification_(new QWidget(this))
{
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    notification_->setGeometry(0, 0, 1, 1);
    notification_->setObjectName("notification");
    notification_->hide();
}

void Notice::tell(const std::string& text)
{
    notification_->hide();
    notification_->setAccessibleName(QString::fromStdString(text));
    notification_->show();
}

std::string Notice::text() const
{
    return notification_->accessibleName().toStdString();
}

}  // namespace platform
