// A label: static text in one line from its top-left corner, shown as plain text.
// An auto-sized label fits itself to its text; a fixed one keeps its size and cuts
// the text off at its right edge, without an ellipsis.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

namespace platform {

enum class LabelSize : std::uint8_t { fitsText, fixed };

class Label : public QWidget {
    Q_OBJECT

public:
    Label(QWidget* parent, LabelSize size);

    void setCaption(const std::string& caption);
    std::string caption() const;
    // The size of the text in the label's face.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();

    LabelSize size_;
    QString caption_;
};

}  // namespace platform
