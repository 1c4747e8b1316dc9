// The window as the drawing and file benchmarks drive it: a real TForm1 on the
// offscreen platform, real mouse events to its controls, and what a redraw touched.
// Events go through QApplication::sendEvent, the way the event loop hands a person's
// press to a control; the posted repaints are then run before a call returns.
// Header only, since each benchmark program is built from its *_bench.cpp files.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/entry_mode.h"
#include "files/io_unit.h"
#include "puzzle/binp_unit.h"
#include "window/board_view.h"
#include "window/form1.h"
#include "window/game_operation.h"
#include "window/game_operation.h"

namespace bench_window {

namespace detail {

inline void sendButton(QWidget& target, QPoint at, QEvent::Type type)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

inline void pressAndRelease(QWidget& target, QPoint at)
{
    sendButton(target, at, QEvent::MouseButtonPress);
    sendButton(target, at, QEvent::MouseButtonRelease);
    QApplication::processEvents();
}

}  // namespace detail

// A left press and release in the middle of control, then the events they posted.
inline void click(QWidget& control)
{
    detail::pressAndRelease(control, control.rect().center());
}

// A left press and release in the middle of board cell (x, y), then the events they posted.
inline void pressCell(Unit1::TForm1& form, int x, int y)
{
    const int half = Unit1::cellPitch / 2;
    detail::pressAndRelease(*form.gamebox, {(x - 1) * Unit1::cellPitch + half, (y - 1) * Unit1::cellPitch + half});
}

// The window module at start-up, and the window shown in entry mode at 14 x 14.
inline std::unique_ptr<Unit1::TForm1> entryWindowOfFourteen()
{
    auto form = std::make_unique<Unit1::TForm1>();
    form->show();
    form->runOperation(game::chooseSize, 14);
    return form;
}

// The window of entryWindowOfFourteen, rows[y - 1] written as givens ('0', '1'; '_'
// leaves the cell empty), then "play" clicked. Null if the window did not go into
// play mode.
inline std::unique_ptr<Unit1::TForm1> playWindowOfFourteen(const std::array<std::string_view, 14>& rows)
{
    auto form = entryWindowOfFourteen();
    for (int y = 1; y <= 14; ++y) {
        for (int x = 1; x <= 14; ++x) {
            const char mark = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
            if (mark != '_') {
                form->game.board[x][y] = {binp_unit::ckGiven, narrow<std::uint8_t>(mark - '0')};
                binp_unit::updateLineMasks(form->game, x, y);
            }
        }
    }
    form->runOperation([](game::Game&) { return game::TChanges{}; });
    QApplication::processEvents();
    click(*form->playBtn);
    if (form->game.mode != game::mdPlay) {
        return nullptr;
    }
    return form;
}

// The area of every paint event that widget receives while the counter lives, summed.
class RepaintCounter : public QObject {
public:
    explicit RepaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~RepaintCounter() override { widget_.removeEventFilter(this); }
    RepaintCounter(const RepaintCounter&) = delete;
    RepaintCounter& operator=(const RepaintCounter&) = delete;

    long long pixels() const { return pixels_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                pixels_ += static_cast<long long>(rect.width()) * rect.height();
            }
        }
        return false;
    }

private:
    QWidget& widget_;
    long long pixels_ = 0;
};

// What changed between two images of the board of the same size.
struct ImageChange {
    long long pixels = 0;
    long long cells = 0;  // squares of the 40-pixel grid with at least one changed pixel
};

inline ImageChange compareBoards(const QImage& before, const QImage& after)
{
    ImageChange change;
    const int across = (before.width() + Unit1::cellPitch - 1) / Unit1::cellPitch;
    std::vector<bool> touched(static_cast<std::size_t>(across * across), false);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++change.pixels;
                touched[static_cast<std::size_t>(y / Unit1::cellPitch * across + x / Unit1::cellPitch)] = true;
            }
        }
    }
    change.cells = std::count(touched.begin(), touched.end(), true);
    return change;
}

}  // namespace bench_window
