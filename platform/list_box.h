// A single-selection list box with a fixed item height. It takes the keyboard focus
// when clicked but is no tab stop. The click event runs when the user clicks an
// entry; a selection made from code runs none.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "events.h"

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(QWidget* parent, int itemHeight);

    void setItems(const std::vector<std::string>& items);
    // -1 when nothing is selected.
    int itemIndex() const;
    // index from 0 to count() - 1; anything else throws std::out_of_range and
    // leaves the selection as it was.
    void setItemIndex(int index);

    NotifyEvent onClick;

protected:
    // A list without the keyboard focus moves its current entry without telling
    // assistive technology that the entry is focused: a screen reader would follow
    // that focus away from where the keys act.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

}  // namespace platform
