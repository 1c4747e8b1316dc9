// A top-level window of fixed client size with a single fixed border and no
// maximise box, a caption, a drawing surface, and create, paint and key events.
//
// With key preview on, the key event sees every key pressed in the window before
// the control it is meant for; a key the handler sets to 0 goes no further.
// invalidate() repaints the whole window, every paint box in it running its full
// paint event again.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "canvas.h"
#include "events.h"
#include "font.h"

namespace platform {

class Form : public QWidget {
    Q_OBJECT

public:
    Form();
    ~Form() override;

    void setCaption(const std::string& caption);
    std::string caption() const;
    void setClientSize(int width, int height);
    // The outer top-left corner, frame included, on the screen: (x, y) when the whole
    // window fits on the free area of the screen there (of the primary screen when no
    // screen holds the point), else the nearest place where it fits (placeOnScreen).
    // Placed again once the window is first on the screen, when the window manager
    // has framed it and the frame's size is known.
    void setOuterPosition(int x, int y);
    // The font of every control that sets none of its own.
    void setDefaultFont(const Font& font);
    void setKeyPreview(bool on) { keyPreview_ = on; }

    Canvas& canvas() { return canvas_; }
    void invalidate();

    NotifyEvent onCreate;
    NotifyEvent onPaint;
    KeyEvent onKeyDown;
    // Runs once, from the event loop, after the window was first painted on the screen.
    NotifyEvent onFirstShown;
    // Runs for every mouse button pressed anywhere in the window, before the control
    // under the pointer sees the press (more than once when the press travels up from
    // a control that does not take it).
    NotifyEvent onMousePress;
    // Files dragged from a file manager and dropped on the window; while no handler is
    // bound, the window takes no drop.
    FilesDroppedEvent onFilesDropped;

protected:
    // The derived window's constructor calls it last, once every control exists.
    void runCreateEvent();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool previewKey(QObject* receiver, QEvent* event);
    void keepOnScreen();

    Canvas canvas_;
    bool keyPreview_ = false;
    bool watchingExposure_ = false;
    bool exposedOnce_ = false;
    std::optional<QPoint> wantedPosition_;  // none: the platform places the window
};

}  // namespace platform
