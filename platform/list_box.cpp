// The list box over QListWidget. Its delegate holds the rows to one height and draws
// their text in the pixels of the list's face, where the style would have laid it out,
// so that no font is loaded for it; the style draws each row's background and focus
// frame.
#include "list_box.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

#include "bitmap_face.h"

namespace platform {

namespace {

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        return {2 * textMargin(option) + BitmapFace::of(faceOf(option.font)).width(text), height_};
    }

    // The row's background, text and focus frame, as the style's own item drawing
    // has them; that drawing measures the text with the live font even with no text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QStyle* style = styleOf(row);
        const BitmapFace& face = BitmapFace::of(faceOf(row.font));
        const int margin = textMargin(row);
        painter->save();
        painter->setClipRect(row.rect, Qt::IntersectClip);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, row.widget);
        const QPoint topLeft(row.rect.left() + margin, row.rect.top() + (row.rect.height() - face.height()) / 2);
        drawText(*painter, topLeft, face, row.text, row.palette.color(colorGroup(row), textRole(row)));
        if (row.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(row);
            focus.rect = QRect(row.rect.topLeft(),
                               QSize(std::min(row.rect.width(), 2 * margin + face.width(row.text)), row.rect.height()));
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const bool selected = row.state & QStyle::State_Selected;
            focus.backgroundColor = row.palette.color(colorGroup(row), selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, row.widget);
        }
        painter->restore();
    }

private:
    static const QStyle* styleOf(const QStyleOptionViewItem& option)
    {
        return option.widget != nullptr ? option.widget->style() : QApplication::style();
    }

    // As the style sets a row's text in from either side.
    static int textMargin(const QStyleOptionViewItem& option)
    {
        return styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    }

    static QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option)
    {
        if (!(option.state & QStyle::State_Enabled)) {
            return QPalette::Disabled;
        }
        return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    }

    static QPalette::ColorRole textRole(const QStyleOptionViewItem& option)
    {
        return option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    }

    int height_;
};

}  // namespace

ListBox::ListBox(QWidget* parent, int itemHeight) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::ClickFocus);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    connect(this, &QListWidget::itemClicked, this, [this] { fire(onClick, this); });
}

void ListBox::setItems(const std::vector<std::string>& items)
{
    clear();
    for (const std::string& item : items) {
        addItem(QString::fromStdString(item));
    }
}

int ListBox::itemIndex() const
{
    return currentRow();
}

void ListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        throw std::out_of_range("list entry " + std::to_string(index) + " does not exist");
    }
    setCurrentRow(index);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus()) {
        QListWidget::currentChanged(current, previous);
    } else {
        // The list view's own handler tells of the focus, then runs this one.
        QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
    }
}

}  // namespace platform
