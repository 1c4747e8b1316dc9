// The moment a window has first been painted, as a child process of the start-up
// runner reports it.
#pragma once

#include <QObject>

class QWidget;

namespace startup {

// Watches window; once its first paint event has been handled (the children's paints
// and the flush to the screen run in the same pass), writes one line to standard
// output, "<CLOCK_MONOTONIC in ns> <RssAnon in KiB>", and quits the event loop.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};

// Nanoseconds of CLOCK_MONOTONIC, which every process on the machine shares.
long long monotonicNanoseconds();

// RssAnon of this process from /proc/self/status, in KiB; -1 if it cannot be read.
long long rssAnonKiB();

}  // namespace startup
