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

// The status bar bears the news as its name too: a screen reader's status-line command
// reads the bar by its name, passing over a child too small to see.
void Notice::tell(const std::string& text)
{
    const QString news = QString::fromStdString(text);
    notification_->hide();
    setAccessibleName(news);
    notification_->setAccessibleName(news);
    notification_->show();
}

}  // namespace platform
