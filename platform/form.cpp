// The form watches the whole application for key presses (key preview) and its own
// native window for exposure, which asks every paint box for a full paint again. Its
// paint event draws through one painter from start to end.
#include "form.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "paint_box.h"
#include "screen_placement.h"

namespace platform {

namespace {

constexpr Qt::WindowFlags fixedWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// The local files among what is dragged; a web address is none.
std::vector<std::string> droppedFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(url.toLocalFile().toStdString());
        }
    }
    return paths;
}

}  // namespace

Form::Form() : QWidget(nullptr, fixedWindow)
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Color::buttonFace().toQColor());
    setPalette(background);
    canvas_.setDevice(this);
    QApplication::instance()->installEventFilter(this);
    setAcceptDrops(true);
}

void Form::dragEnterEvent(QDragEnterEvent* event)
{
    if (onFilesDropped && !droppedFiles(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void Form::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> paths = droppedFiles(event->mimeData());
    if (!onFilesDropped || paths.empty()) {
        return;
    }
    event->acceptProposedAction();
    fire(onFilesDropped, this, paths);
}

Form::~Form()
{
    QApplication::instance()->removeEventFilter(this);
}

void Form::setCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::string Form::caption() const
{
    return windowTitle().toStdString();
}

void Form::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void Form::setOuterPosition(int x, int y)
{
    wantedPosition_ = {x, y};
    keepOnScreen();
}

// Before the window manager has framed the window, its frame is the client area alone,
// the title bar not counted; so the window is placed once before it is shown and once
// more when it first is.
void Form::keepOnScreen()
{
    if (!wantedPosition_) {
        return;
    }
    const QScreen* screen = QGuiApplication::screenAt(*wantedPosition_);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    move(screen == nullptr ? *wantedPosition_
                           : placeOnScreen(screen->availableGeometry(), frameGeometry().size(), *wantedPosition_));
}

void Form::setDefaultFont(const Font& font)
{
    applyFont(*this, font);
}

void Form::invalidate()
{
    for (PaintBox* box : findChildren<PaintBox*>()) {
        box->invalidate();
    }
    update();
}

void Form::runCreateEvent()
{
    fire(onCreate, this);
}

void Form::paintEvent(QPaintEvent*)
{
    const Canvas::Pass pass(canvas_);
    fire(onPaint, this);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!watchingExposure_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        for (PaintBox* box : findChildren<PaintBox*>()) {
            box->invalidate();
        }
        // The exposure paints the window once this filter lets it through; the queued
        // call comes after that paint.
        if (!exposedOnce_ && windowHandle()->isExposed()) {
            exposedOnce_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    keepOnScreen();
                    fire(onFirstShown, this);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && keyPreview_) {
        return previewKey(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            fire(onMousePress, this);
        }
    }
    return false;
}

// A key travels from the focused control up to the window; the form looks at it
// once, where it enters: at the focused control, or at the form when none is focused.
bool Form::previewKey(QObject* receiver, QEvent* event)
{
    QWidget* entry = QApplication::focusWidget();
    if (entry == nullptr || entry->window() != this) {
        entry = this;
    }
    if (receiver != entry) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    std::uint16_t key = toVirtualKey(press->key());
    // A key whose handler failed goes no further either: no control ever sees it.
    const bool handled = fire(onKeyDown, this, key, toShiftState(press->modifiers(), QApplication::mouseButtons()));
    return !handled || key == 0;
}

}  // namespace platform
