// The fixture of the window tests: a fresh TForm1, the window of the running test
// (form()), shown on the offscreen platform, a stand-in desktop that
// records opened addresses, error texts and questions and answers the file dialogs
// and the OK/Cancel box from queues the test fills, and a stand-in clipboard whose
// text the test reads and sets.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "window/form1.h"

class FakeDesktop final : public platform::Desktop {
public:
    // Answers for the next file dialogs, first in first out; nullopt or an empty queue cancels.
    std::deque<std::optional<std::string>> fileAnswers;
    // Answers for the next OK/Cancel boxes; an empty queue answers Cancel.
    std::deque<bool> confirmAnswers;

    std::vector<platform::FileDialogKind> dialogsShown;
    std::vector<std::string> questions;
    std::vector<std::string> errors;
    std::vector<std::string> openedUrls;

    std::optional<std::string> chooseFile(platform::FileDialogKind kind, const platform::FileFilter& filter) override;
    bool confirmOkCancel(const std::string& text) override;
    void showError(const std::string& text) override;
    void openUrl(const std::string& url) override;

    std::vector<platform::FileFilter> filtersShown;
};

class FakeClipboard final : public platform::Clipboard {
public:
    std::string content;
    std::string picture;  // a PNG's or a JPEG's bytes, or none

    std::string text() override { return content; }
    void setText(const std::string& text) override { content = text; }
    std::string pictureBytes() override { return picture; }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Unit1::TForm1& form() const { return *form_; }

    // A real press of button at board pixel (X, Y), sent to the paint box.
    void pressBoard(int X, int Y, Qt::MouseButton button = Qt::LeftButton);
    // Left press and release in the middle of a button or picture.
    void click(QWidget* control);
    // A press and release of button over control.
    void mouseUp(QWidget* control, Qt::MouseButton button);
    // A click on entry index of a list.
    void clickListEntry(platform::ListBox& list, int index);
    // A click on entry index of the size list.
    void clickSizeEntry(int index);
    // Clicks the size list's entry for size unless that size is already in force.
    void chooseSize(int size);
    // The key as a real key travels: to the focused control, or to the window.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Shows the window's game as it stands, every cell of it, as an operation reports
    // it: for a test that wrote the game's board directly.
    void showBoard();

    std::string message() const;
    std::string caption() const;

    // A real grab of the window; pixels in window or in board coordinates.
    QImage windowImage() const;
    QColor windowPixel(int x, int y) const;
    QColor boardPixel(int X, int Y) const;

    void processEvents();

    FakeDesktop desktop;
    FakeClipboard clipboard;

private:
    std::unique_ptr<Unit1::TForm1> form_;
};
