// The list box over QListWidget, its rows held to one height by its delegate.
#include "list_box.h"

#include <QStyledItemDelegate>
#include <stdexcept>

namespace platform {

namespace {

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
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

}  // namespace platform
