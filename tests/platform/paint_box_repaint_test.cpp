// What the screen repaints after the paint box's own drawing: every pixel the
// drawing changed, and nothing far from it, so that a press on one board cell
// repaints that cell and not the board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <functional>

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/paint_box.h"

namespace {

constexpr int boxSize = 81;
constexpr platform::Color white = platform::Color::bgr(0xFFFFFF);
constexpr platform::Color black = platform::Color::bgr(0x000000);
// The value reads blue, green, red from the high byte down, so 0x0080FF is red 255, green 128,
// blue 0.
constexpr platform::Color orange = platform::Color::bgr(0x0080FF);
constexpr platform::Color yellow = platform::Color::bgr(0x00E0FF);

// The union of the regions of every paint event the box receives while it lives.
class PaintRegions final : public QObject {
public:
    // The filter sees each event before the box does. The box must outlive this object, since the
    // destructor goes back to it to remove the filter.
    explicit PaintRegions(QWidget& box) : box_(box) { box_.installEventFilter(this); }
    ~PaintRegions() override { box_.removeEventFilter(this); }
    PaintRegions(const PaintRegions&) = delete;
    PaintRegions& operator=(const PaintRegions&) = delete;

    const QRegion& region() const { return region_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            region_ += static_cast<QPaintEvent*>(event)->region();
        }
        // False passes the event on, so the box still paints itself while it is being watched.
        return false;
    }

private:
    QWidget& box_;
    QRegion region_;
};

// Shows a box inside a form with a 10 pixel margin on each side, and lets the first paints finish
// before a test starts recording.
class PaintBoxRepaint : public testing::Test {
protected:
    void SetUp() override
    {
        form.setClientSize(boxSize + 20, boxSize + 20);
        box = new platform::PaintBox(&form);
        box->setGeometry(10, 10, boxSize, boxSize);
        // A full paint wipes the box to white, which gives each drawing the same blank ground to
        // be compared with.
        box->onPaint = [this](QObject*) {
            box->canvas().brush = {white, platform::BrushStyle::solid};
            box->canvas().fillRect({0, 0, boxSize, boxSize});
        };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
    }

    platform::Form form;
    platform::PaintBox* box = nullptr;
};

// Every pixel that differs between the two images.
QRegion changedPixels(const QImage& before, const QImage& after)
{
    // Built from 1 x 1 rectangles, so the region has the exact shape of the change and not its
    // bounding box. Both images must have the same size.
    QRegion changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed += QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

void drawCell(platform::Canvas& canvas)
{
    canvas.brush = {yellow, platform::BrushStyle::solid};
    canvas.fillRect({41, 41, 80, 80});
    canvas.font = {"Courier New", 24, platform::FontStyle::bold, black};
    canvas.textOut(53, 49, "1");
    canvas.pen = {orange, 2};
    // Hollow, so that the ring drawn last does not fill over the digit.
    canvas.brush.style = platform::BrushStyle::hollow;
    canvas.ellipse({44, 44, 77, 77});
}

}  // namespace

TEST_F(PaintBoxRepaint, OwnDrawingRepaintsWhatItChangedAndNoMore)
{
    struct Case {
        const char* what;
        std::function<void(platform::Canvas&)> draw;
        QRect within;  // no repaint reaches outside it
    };
    const Case cases[] = {
        {"a filled rectangle",
         [](platform::Canvas& canvas) {
             canvas.brush = {black, platform::BrushStyle::solid};
             // The right and bottom edges are exclusive: 20 to 60 and 30 to 50 give the 40 x 20
             // pixels allowed below.
             canvas.fillRect({20, 30, 60, 50});
         },
         QRect(20, 30, 40, 20)},
        {"a one-pixel line",
         [](platform::Canvas& canvas) {
             canvas.pen = {black, 1};
             canvas.moveTo(10, 20);
             canvas.lineTo(70, 20);
         },
         QRect(QPoint(8, 18), QPoint(71, 22))},
        {"a three-pixel diagonal",
         [](platform::Canvas& canvas) {
             canvas.pen = {black, 3};
             canvas.moveTo(60, 10);
             // The allowed rectangle reaches four pixels past both ends, as a thick slanted line
             // spills over its end points.
             canvas.lineTo(20, 50);
         },
         QRect(QPoint(16, 6), QPoint(64, 54))},
        {"a ring",
         [](platform::Canvas& canvas) {
             canvas.pen = {orange, 2};
             canvas.brush.style = platform::BrushStyle::hollow;
             // The two-pixel pen straddles the outline, so one pixel more is allowed around the 33
             // x 33 bounds: 35 x 35 from (9, 9).
             canvas.ellipse({10, 10, 43, 43});
         },
         QRect(9, 9, 35, 35)},
        {"text", [](platform::Canvas& canvas) {
             canvas.font = {"Courier New", 24, platform::FontStyle::bold, black};
             canvas.textOut(12, 8, "10");
         },
         QRect(11, 7, 2 * 24, 24 * 3 / 2)},
        {"a board cell: its ground, digit and ring", drawCell, QRect(41, 41, 39, 39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wipe to white is painted before the recorder exists; otherwise its full repaint
        // would count as the drawing's.
        box->invalidate();
        QApplication::processEvents();
        // A deep copy, which the drawing that follows cannot alter.
        const QImage before = box->image().copy();
        const PaintRegions repainted(*box);
        c.draw(box->canvas());
        // Paint requests wait in the event queue; only after this does the recorder hold their
        // regions.
        QApplication::processEvents();

        const QRegion changed = changedPixels(before, box->image());
        // Without a changed pixel the next check would pass emptily. This also fails if the
        // repaint wipes the drawing to white again.
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_TRUE((changed - repainted.region()).isEmpty()) << "a changed pixel was not repainted";
        EXPECT_TRUE((repainted.region() - c.within).isEmpty()) << "repainted beyond the drawing";
    }
}

// The counterpart to the narrow repaints: an explicit invalidate must still cover all 81 x 81
// pixels.
TEST_F(PaintBoxRepaint, AFullPaintStillRepaintsTheWholeBox)
{
    const PaintRegions repainted(*box);
    box->invalidate();
    QApplication::processEvents();
    EXPECT_EQ(repainted.region(), QRegion(0, 0, boxSize, boxSize));
}
