// Test input goes the way a person's would: mouse events to the control under the
// pointer, keys into the window, which hands them to the focused control.
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

#include "files/io_unit.h"
#include "game/game.h"
#include "puzzle/binp_unit.h"
#include "window/game_operation.h"

// Plays the user and the desktop for the window tests. The input helpers send Qt mouse and key
// events to the form and then run the event loop, so a test can check the game, the labels or the
// pixels as soon as a helper returns. Whatever the form asks of the desktop meanwhile is recorded
// first and then answered from the front of a queue, so a cancelled dialog is counted too; answers
// must therefore be queued before the input that needs them.
std::optional<std::string> FakeDesktop::chooseFile(platform::FileDialogKind kind, const platform::FileFilter& filter)
{
    dialogsShown.push_back(kind);
    filtersShown.push_back(filter);
    if (fileAnswers.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool FakeDesktop::confirmOkCancel(const std::string& text)
{
    questions.push_back(text);
    if (confirmAnswers.empty()) {
        return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

void FakeDesktop::showError(const std::string& text)
{
    errors.push_back(text);
}

void FakeDesktop::openUrl(const std::string& url)
{
    openedUrls.push_back(url);
}

void WindowTest::SetUp()
{
    platform::setDesktop(&desktop);
    platform::setClipboard(&clipboard);
    form_ = std::make_unique<Unit1::TForm1>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    processEvents();
}

void WindowTest::TearDown()
{
    form_.reset();
    platform::setClipboard(nullptr);
    platform::setDesktop(nullptr);
}

void WindowTest::pressBoard(int X, int Y, Qt::MouseButton button)
{
    QTest::mousePress(form_->gamebox, button, {}, QPoint(X, Y));
    QTest::mouseRelease(form_->gamebox, button, {}, QPoint(X, Y));
    processEvents();
}

void WindowTest::click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    processEvents();
}

void WindowTest::mouseUp(QWidget* control, Qt::MouseButton button)
{
    QTest::mouseClick(control, button, {}, control->rect().center());
    processEvents();
}

void WindowTest::clickListEntry(platform::ListBox& list, int index)
{
    // An item's rectangle is in viewport coordinates, so the click goes to the viewport, not to
    // the list.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(index)).center());
    processEvents();
}

void WindowTest::clickSizeEntry(int index)
{
    clickListEntry(*form_->sizebox, index);
}

void WindowTest::chooseSize(int size)
{
    if (size != form().game.gamesize) {
        // Entries run from 4 in steps of 2: size 10 is entry (10 - 4) / 2 = 3. An odd 7 would
        // click entry 1, and the check below would fail.
        clickSizeEntry((size - 4) / 2);
    }
    ASSERT_EQ(form().game.gamesize, size);
}

void WindowTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form_->windowHandle(), key, modifiers);
    processEvents();
}

std::string WindowTest::message() const
{
    return form_->msglabel->caption();
}

std::string WindowTest::caption() const
{
    return form_->caption();
}

QImage WindowTest::windowImage() const
{
    return form_->grab().toImage();
}

QColor WindowTest::windowPixel(int x, int y) const
{
    // Each call grabs the whole window again; for many pixels, take one windowImage() and read
    // from that.
    return windowImage().pixelColor(x, y);
}

QColor WindowTest::boardPixel(int X, int Y) const
{
    return windowPixel(form_->gamebox->x() + X, form_->gamebox->y() + Y);
}

void WindowTest::processEvents()
{
    QApplication::processEvents();
}

void WindowTest::showBoard()
{
    // The operation leaves the game alone and reports default changes; the redraw comes from
    // runOperation itself.
    form().runOperation([](game::Game&) { return game::TChanges{}; });
}
