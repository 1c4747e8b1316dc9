// A doubly linked list over the cells with a stamp per cell, front the latest.
#include "decision_queue.h"

namespace binp_unit {

DecisionQueue::DecisionQueue(int cells)
{
    behind_.fill(-1);
    ahead_.fill(-1);
    // The last cell at the back, cell 0 at the front.
    for (int cell = cells - 1; cell >= 0; --cell) {
        stamp_[cell] = ++stamps_;
        behind_[cell] = front_;
        if (front_ >= 0) {
            ahead_[front_] = cell;
        }
        front_ = cell;
    }
    mark_ = front_;
}

void DecisionQueue::bump(int cell, bool open)
{
    if (cell != front_) {
        const int before = ahead_[cell];
        const int after = behind_[cell];
        behind_[before] = after;
        if (after >= 0) {
            ahead_[after] = before;
        }
        behind_[cell] = front_;
        ahead_[cell] = -1;
        ahead_[front_] = cell;
        front_ = cell;
    }
    stamp_[cell] = ++stamps_;
    if (open) {
        mark_ = cell;
    }
}

void DecisionQueue::reopened(int cell)
{
    if (mark_ < 0 || stamp_[cell] > stamp_[mark_]) {
        mark_ = cell;
    }
}

}  // namespace binp_unit
