// A label: static text in one line from its top-left corner, shown as plain text.
// An auto-sized label fits itself to its text; a fixed one keeps its size and cuts
// the text off at its right edge, without an ellipsis.
#pragma once

#include <QLabel>
#include <cstdint>
#include <string>

namespace platform {

enum class LabelSize : std::uint8_t { fitsText, fixed };

class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget* parent, LabelSize size);

    void setCaption(const std::string& caption);
    std::string caption() const;

private:
    LabelSize size_;
};

}  // namespace platform
