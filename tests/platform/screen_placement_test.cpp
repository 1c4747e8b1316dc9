// Where the window opens: at its own position when it fits, else moved onto the
// screen's free area by the least distance, its top-left on the area's where it is
// too large.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "platform/form.h"
#include "platform/screen_placement.h"

namespace {

// The window's client area; the title bar is not known before the window is framed.
constexpr QSize window{706, 704};
constexpr QPoint wanted{1168, 106};

}  // namespace

TEST(ScreenPlacement, KeepsTheWantedPositionWhereTheWindowFitsAndMovesItTheLeastOtherwise)
{
    struct Case {
        const char* name;
        QRect area;
        QSize frame;
        QPoint placed;
    };
    const Case cases[] = {
        {"1920 x 1080: unchanged", {0, 0, 1920, 1080}, window, wanted},
        {"1920 x 1080, the frame just fits", {0, 0, 1920, 1080}, {752, 974}, {1168, 106}},
        {"1366 x 768 with a panel on top", {0, 27, 1366, 741}, window, {660, 64}},
        {"1366 x 768 with a frame as tall as the free area", {0, 27, 1366, 741}, {712, 741}, {654, 27}},
        {"1280 x 1024: only moved left", {0, 0, 1280, 1024}, window, {574, 106}},
        {"800 x 600: too low, so at the top", {0, 0, 800, 600}, window, {94, 0}},
        {"a second screen to the right, the wanted point on it", {800, 0, 1366, 768}, window, {1168, 64}},
        {"a second screen to the right, the window left of it", {1920, 0, 1280, 1024}, window, {1920, 106}},
        {"a second screen too small both ways", {1920, 200, 640, 480}, window, {1920, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::placeOnScreen(c.area, c.frame, wanted), c.placed);
    }
}

TEST(ScreenPlacement, AFormAskedToOpenPartlyOffTheScreenOpensWhollyOnIt)
{
    platform::Form form;
    form.setClientSize(300, 200);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    form.setOuterPosition(area.right() - 100, area.bottom() - 50);
    EXPECT_EQ(form.pos(), QPoint(area.right() + 1 - 300, area.bottom() + 1 - 200));
}

// Before it is shown a window has no frame; the offscreen platform then frames it as a
// window manager does, and the frame would stick out at the screen's corner.
TEST(ScreenPlacement, AFormIsPlacedAgainWithItsFrameOnceItIsOnTheScreen)
{
    platform::Form form;
    form.setClientSize(300, 200);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    form.setOuterPosition(area.right() + 1 - 300, area.bottom() + 1 - 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    ASSERT_GT(form.frameGeometry().width(), 300);
    EXPECT_TRUE(area.contains(form.frameGeometry())) << form.frameGeometry().x() << ", " << form.frameGeometry().y();
    EXPECT_EQ(form.frameGeometry().bottomRight(), area.bottomRight());
}
