// The controls' own rules: speed button groups, the list box's clicks, pictures,
// labels, the paint box's image, key preview and the error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/paint_box.h"
#include "platform/picture.h"
#include "platform/speed_button.h"

namespace {

// Drives the controls on a real form with simulated mouse and key events and checks what they show
// and report. The Controls fixture puts this desktop in place before a test and removes it
// afterwards, so error texts gather in a list instead of opening a box. Tests that need input or
// painting add their controls first, then show the form, then send events; handlers write to the
// tests' own variables, which are checked at the end.
class RecordingDesktop final : public platform::Desktop {
public:
    std::vector<std::string> errors;

    std::optional<std::string> chooseFile(platform::FileDialogKind, const platform::FileFilter&) override
    {
        return std::nullopt;
    }
    bool confirmOkCancel(const std::string&) override { return false; }
    void showError(const std::string& text) override { errors.push_back(text); }
    void openUrl(const std::string&) override {}
};

// TearDown runs before the members are destroyed, so the desktop is taken out while it still
// exists. The form outlives the variables of a test body, so nothing after the body may run a
// handler that refers to them.
class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        platform::setDesktop(&desktop);
        form.setClientSize(300, 200);
    }
    void TearDown() override { platform::setDesktop(nullptr); }

    void show()
    {
        form.show();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Lets waiting paint events run, so that tests can count paints from a settled state.
        QApplication::processEvents();
    }

    platform::SpeedButton* button(int left, int group, std::vector<std::string>& clicks, const std::string& name)
    {
        auto* result = new platform::SpeedButton(&form);
        result->setGeometry(left, 0, 40, 20);
        result->setGroup(group, true);
        // The name is copied because the caller's string may be a temporary; the click list is
        // held by reference and must outlive the clicks.
        result->onClick = [&clicks, name](QObject*) { clicks.push_back(name); };
        return result;
    }

    // A list of three entries holding the focus, its first entry selected, on the shown
    // form with key preview on and onKeyDown as its key handler.
    platform::ListBox* focusedList(platform::KeyEvent onKeyDown)
    {
        auto* list = new platform::ListBox(&form, 16);
        list->setItems({"a", "b", "c"});
        form.onKeyDown = std::move(onKeyDown);
        form.setKeyPreview(true);
        // The window must be up before the list can take the focus. The selection is set last, so
        // a Down key that gets through moves it from 0 to 1.
        show();
        list->setFocus();
        list->setItemIndex(0);
        return list;
    }

    static void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(control, button, {}, control->rect().center());
    }

    RecordingDesktop desktop;
    platform::Form form;
};

// The key colour stands in the bottom-left corner and once more at the top right, so a test can
// tell clearing the whole colour from clearing just the corner.
QImage bitmapWithKey(QColor key)
{
    QImage bitmap(4, 3, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    bitmap.setPixelColor(0, 2, key);  // bottom-left
    bitmap.setPixelColor(3, 0, key);
    return bitmap;
}

}  // namespace

TEST_F(Controls, SpeedButtonsOfAGroupHaveAtMostOneDown)
{
    std::vector<std::string> clicks;
    platform::SpeedButton* a = button(0, 1, clicks, "a");
    platform::SpeedButton* b = button(50, 1, clicks, "b");
    // Group 0 means no group, so this button comes up again after its click.
    platform::SpeedButton* loose = button(100, 0, clicks, "loose");
    show();

    click(a);
    EXPECT_TRUE(a->isDown());
    click(b);
    EXPECT_TRUE(b->isDown());
    EXPECT_FALSE(a->isDown());
    click(b);  // all up allowed: the down one comes up
    EXPECT_FALSE(b->isDown());
    click(loose);
    EXPECT_FALSE(loose->isDown());
    // The click that brings b up counts as a click too, hence b twice.
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b", "b", "loose"}));

    // The group rule holds for changes from code as well: setting b down brings a up, but neither
    // call runs onClick.
    a->setDown(true);
    b->setDown(true);
    EXPECT_FALSE(a->isDown());
    EXPECT_EQ(clicks.size(), 4u);  // none from code
}

TEST_F(Controls, ASpeedButtonClicksOnTheLeftButtonAloneAndReportsEveryRelease)
{
    std::vector<std::string> clicks;
    platform::SpeedButton* a = button(0, 0, clicks, "a");
    std::vector<platform::MouseButton> ups;
    a->onMouseUp = [&](QObject*, platform::MouseButton released, platform::ShiftState, int, int) {
        ups.push_back(released);
    };
    show();

    click(a, Qt::RightButton);
    click(a, Qt::MiddleButton);
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    // The button is 40 by 20, so (200,150) lies well outside it and the press makes no click.
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(200, 150));  // released elsewhere
    EXPECT_TRUE(clicks.empty());
    click(a);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(ups, (std::vector<platform::MouseButton>{platform::MouseButton::right, platform::MouseButton::middle,
                                                        platform::MouseButton::left}));
    // Clicking a speed button must not take the keyboard focus.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(Controls, AListSelectionFromCodeRunsNoClick)
{
    auto* list = new platform::ListBox(&form, 16);
    list->setGeometry(10, 10, 80, 105);
    list->setItems({"a", "b", "c"});
    int clicks = 0;
    list->onClick = [&](QObject*) { ++clicks; };
    show();

    list->setItemIndex(2);
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(clicks, 0);
    // Three entries allow 0 to 2; a refused index leaves the selection as it was.
    EXPECT_THROW(list->setItemIndex(3), std::out_of_range);
    EXPECT_EQ(list->itemIndex(), 2);

    const QRect entry = list->visualItemRect(list->item(1));
    EXPECT_EQ(entry.height(), 16);
    // An item view gets its mouse events through the viewport, which is also what the entry's
    // rectangle is relative to.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->focusPolicy(), Qt::ClickFocus);
}

TEST_F(Controls, APictureLeavesItsBottomLeftColourUndrawn)
{
    const QImage shown = platform::withTransparentColour(bitmapWithKey(QColor(193, 193, 220)));
    for (const QPoint key : {QPoint(0, 2), QPoint(3, 0)}) {
        EXPECT_EQ(qAlpha(shown.pixel(key)), 0);
    }
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(Controls, ADisabledPictureLooksTheSameAndReportsNoClick)
{
    auto* picture = new platform::Picture(&form, bitmapWithKey(Qt::white));
    picture->move(10, 10);
    int clicks = 0;
    picture->onClick = [&](QObject*) { ++clicks; };
    show();
    // No size was set, so the picture takes that of its bitmap.
    EXPECT_EQ(picture->size(), QSize(4, 3));

    const QImage enabled = picture->grab().toImage();
    click(picture);
    EXPECT_EQ(clicks, 1);
    picture->setEnabled(false);
    // The count staying at 1 shows that a disabled picture takes no click, and the grab below that
    // it is not greyed.
    click(picture);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(picture->grab().toImage(), enabled);
}

TEST_F(Controls, LabelsShowTheirTextAsItStands)
{
    auto* fitting = new platform::Label(&form, platform::LabelSize::fitsText);
    auto* fixed = new platform::Label(&form, platform::LabelSize::fixed);
    fixed->setGeometry(0, 50, 60, 25);
    platform::applyFont(*fitting, {"Arial", 16, platform::FontStyle::regular});
    // The angle brackets look like markup, so the width below is that of the whole string,
    // brackets and all.
    fitting->setCaption("use <BACK> button.");
    // Eighty letters are far wider than 60 pixels, yet a fixed label must keep its size.
    fixed->setCaption(std::string(80, 'w'));
    show();
    EXPECT_EQ(fitting->caption(), "use <BACK> button.");
    EXPECT_EQ(fitting->size(), QSize(fitting->fontMetrics().horizontalAdvance("use <BACK> button."),
                                     fitting->fontMetrics().height()));
    EXPECT_EQ(fixed->size(), QSize(60, 25));
}

TEST_F(Controls, APaintBoxShowsItsDrawingAtOnceAndPaintsInFullOnlyWhenAsked)
{
    auto* box = new platform::PaintBox(&form);
    box->setGeometry(10, 10, 50, 50);
    int fullPaints = 0;
    box->onPaint = [&](QObject*) {
        ++fullPaints;
        box->canvas().brush = {platform::Color::bgr(0xFFFFFF), platform::BrushStyle::solid};
        box->canvas().fillRect({0, 0, 50, 50});
    };
    std::vector<QPoint> presses;
    box->onMouseDown = [&](QObject*, platform::MouseButton, platform::ShiftState, int x, int y) {
        presses.emplace_back(x, y);
    };
    show();
    EXPECT_EQ(fullPaints, 1);

    // Drawn outside onPaint, this must reach the form while the count of full paints stays at 1.
    box->canvas().brush = {platform::Color::bgr(0x0000FF), platform::BrushStyle::solid};
    box->canvas().fillRect({5, 5, 10, 10});
    QApplication::processEvents();
    EXPECT_EQ(fullPaints, 1);
    // The box stands at (10,10), so form pixel (16,16) is box pixel (6,6), inside the red square
    // of 5 to 9.
    EXPECT_EQ(form.grab().toImage().pixelColor(16, 16), QColor(Qt::red));

    // Asks for a full paint, whose white fill covers the red square.
    box->invalidate();
    QApplication::processEvents();
    EXPECT_EQ(fullPaints, 2);
    EXPECT_EQ(form.grab().toImage().pixelColor(16, 16), QColor(Qt::white));

    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(7, 9));
    // The position is relative to the box; in the form it would be (17,19).
    EXPECT_EQ(presses, std::vector<QPoint>{QPoint(7, 9)});
}

TEST_F(Controls, KeyPreviewSeesEveryKeyOnceBeforeTheFocusedControl)
{
    std::vector<std::uint16_t> seen;
    bool consume = true;
    platform::ListBox* list = focusedList([&](QObject*, std::uint16_t& key, platform::ShiftState) {
        seen.push_back(key);
        if (consume) {
            // The key comes by reference, and setting it to 0 consumes it, so the list does not
            // see it.
            key = 0;
        }
    });

    // Sent to the window rather than to the list, so that the key passes the form's preview on its
    // way to the focused control.
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(list->itemIndex(), 0);
    consume = false;
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(list->itemIndex(), 1);
    // With no control focused, the form must still see the next two keys.
    list->clearFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
    // Four key strokes give four entries, so no key is previewed twice on its way to the list.
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{platform::vkDown, platform::vkDown, platform::vkEscape,
                                                platform::vkBack}));
}

TEST_F(Controls, AnExceptionInAHandlerEndsInTheErrorBox)
{
    std::vector<std::string> clicks;
    platform::SpeedButton* a = button(0, 0, clicks, "a");
    a->onClick = [&](QObject*) {
        // Noted before the throw, so the count proves that the handler ran again on the second
        // click.
        clicks.push_back("a");
        throw std::range_error("index 15 outside 1..14");
    };
    show();
    click(a);
    click(a);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(desktop.errors, (std::vector<std::string>{"index 15 outside 1..14", "index 15 outside 1..14"}));
}

// A key handler that raised used to leave the key unconsumed, so the focused list
// moved although the window takes every key.
TEST_F(Controls, AKeyWhoseHandlerRaisedReachesNoControl)
{
    platform::ListBox* list =
        focusedList([](QObject*, std::uint16_t&, platform::ShiftState) { throw std::range_error("bad key"); });

    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(list->itemIndex(), 0);
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"bad key"});
}

TEST_F(Controls, AnExceptionThatReachesTheApplicationIsShownToo)
{
    class Failing final : public QObject {
    public:
        // The exception leaves the event function itself, with no control's handler in between, so
        // it must be caught where the application delivers events. sendEvent then returns true, as
        // for a handled event.
        bool event(QEvent*) override { throw std::runtime_error("no such cell"); }
    } failing;
    QEvent event(QEvent::User);
    EXPECT_TRUE(QApplication::sendEvent(&failing, &event));
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"no such cell"});
}
