// The probe reads the clock and the memory in a zero-timer posted from the paint
// event, so that the whole first frame has been drawn and flushed when it runs.
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace startup {

FirstPaintProbe::FirstPaintProbe(QWidget& window) : QObject(&window)
{
    window.installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        QTimer::singleShot(0, [] {
            const long long now = monotonicNanoseconds();
            std::printf("%lld %lld\n", now, rssAnonKiB());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return false;
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

long long rssAnonKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "RssAnon:") {
            long long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace startup
