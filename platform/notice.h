// A notice: news for assistive technology alone. It draws nothing and takes no
// input; to a screen reader it is a status bar that holds one notification, the
// latest news, shown anew with every piece of news, which a screen reader says as it
// appears (Orca does, with its default settings, and keeps it among its messages).
// The status bar, named by the news too, answers a screen reader's command that reads
// the status line.
#pragma once

#include <QWidget>
#include <string>

namespace platform {

class Notice : public QWidget {
    Q_OBJECT

public:
    // One pixel square at the parent's top-left corner, drawing nothing.
    explicit Notice(QWidget* parent);

    // text becomes the news, shown anew even when it is the news shown already.
    void tell(const std::string& text);

    // The notification inside, as assistive technology finds it.
    QWidget* notification() const { return notification_; }

private:
    QWidget* notification_;
};

}  // namespace platform
