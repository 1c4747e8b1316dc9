// The program's icon: a solved 4 x 4 puzzle, black digits in white cells inside a
// thick black grid, on white ground ruled in faint grey.
//
// One drawing serves every size, but each size gets its own line widths and cell
// size in whole pixels so the grid stays crisp. Below 12-pixel cells a font's digits
// blur into grey, so 48 and 32 pixels use hand-set pixel digits; 16 pixels, with
// room for no digit at all, shows the ones as filled black cells between grey inner
// lines, so that they stand out from the grid.
#include "pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pictures {
namespace {

constexpr int gridCells = 4;

// Rows from the top, digits from the left.
constexpr std::array<std::array<int, gridCells>, gridCells> solution{{
    {0, 0, 1, 1},
    {1, 0, 0, 1},
    {0, 1, 1, 0},
    {1, 1, 0, 0},
}};

const QColor paper(255, 255, 255);
const QColor ink(0, 0, 0);
const QColor ruling(221, 221, 221);

struct Layout {
    QSize canvas;
    int outerLine;
    int innerLine;
    int cell;
    int rulingPitch; // 0: no ruling
    QColor innerLines = ink;
};

constexpr int gridSide(const Layout& layout)
{
    return 2 * layout.outerLine + (gridCells - 1) * layout.innerLine + gridCells * layout.cell;
}

Layout desktopLayout(int side)
{
    switch (side) {
    case 16: return {{16, 16}, 1, 1, 2, 0, QColor(168, 168, 168)};
    case 32: return {{32, 32}, 2, 1, 6, 0};
    case 48: return {{48, 48}, 2, 2, 9, 0};
    case 64: return {{64, 64}, 3, 2, 12, 4};
    case 128: return {{128, 128}, 4, 4, 24, 6};
    case 256: return {{256, 256}, 8, 6, 48, 10};
    default: throw std::invalid_argument("no desktop icon layout for this size");
    }
}

// Hand-set digits, one string per pixel row: 3 x 4 for the 6-pixel cells of the
// 32-pixel icon, 5 x 7 with two-pixel strokes for the 9-pixel cells of the 48.
using PixelDigit = std::array<const char*, 7>;
constexpr std::array<PixelDigit, 2> smallDigits{{
    {".#.", "#.#", "#.#", ".#.", nullptr, nullptr, nullptr},
    {".#.", "##.", ".#.", "###", nullptr, nullptr, nullptr},
}};
constexpr std::array<PixelDigit, 2> largeDigits{{
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "..##.", "..##.", "..##.", "..##.", ".####"},
}};

void drawPixelDigit(QPainter& painter, const QRect& cell, const PixelDigit& glyph)
{
    const auto rows = static_cast<int>(std::count_if(glyph.begin(), glyph.end(),
                                                      [](const char* row) { return row != nullptr; }));
    const auto columns = static_cast<int>(std::strlen(glyph.front()));
    const int left = cell.left() + (cell.width() - columns) / 2;
    const int top = cell.top() + (cell.height() - rows) / 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (glyph.at(static_cast<std::size_t>(row))[column] == '#') {
                painter.fillRect(left + column, top + row, 1, 1, ink);
            }
        }
    }
}

void drawFontDigit(QPainter& painter, const QRect& cell, int digit)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(cell.height() * 0.92)));
    painter.setFont(font);
    painter.setPen(ink);
    const QString text = QString::number(digit);
    const QRect bounds = QFontMetrics(font).tightBoundingRect(text);
    const double left = cell.left() + (cell.width() - bounds.width()) / 2.0 - bounds.left();
    const double baseline = cell.top() + (cell.height() - bounds.height()) / 2.0 - bounds.top();
    painter.drawText(QPointF(left, baseline), text);
}

void drawDigit(QPainter& painter, const QRect& cell, int digit)
{
    const auto index = static_cast<std::size_t>(digit);
    if (cell.width() >= 12) {
        drawFontDigit(painter, cell, digit);
    } else if (cell.width() >= 9) {
        drawPixelDigit(painter, cell, largeDigits.at(index));
    } else if (cell.width() >= 6) {
        drawPixelDigit(painter, cell, smallDigits.at(index));
    } else if (digit == 1) {
        painter.fillRect(cell, ink);
    }
}

void drawRuling(QPainter& painter, const Layout& layout, QPoint origin)
{
    if (layout.rulingPitch == 0) {
        return;
    }
    painter.setPen(ruling);
    const int pitch = layout.rulingPitch;
    for (int x = origin.x() % pitch; x < layout.canvas.width(); x += pitch) {
        painter.drawLine(x, 0, x, layout.canvas.height() - 1);
    }
    for (int y = origin.y() % pitch; y < layout.canvas.height(); y += pitch) {
        painter.drawLine(0, y, layout.canvas.width() - 1, y);
    }
}

QImage drawPuzzle(const Layout& layout)
{
    QImage image(layout.canvas, QImage::Format_RGB32);
    image.fill(paper);
    const int side = gridSide(layout);
    const QPoint origin((layout.canvas.width() - side) / 2, (layout.canvas.height() - side) / 2);

    QPainter painter(&image);
    drawRuling(painter, layout, origin);
    painter.fillRect(QRect(origin, QSize(side, side)), ink);
    const int frame = layout.outerLine;
    painter.fillRect(QRect(origin, QSize(side, side)).adjusted(frame, frame, -frame, -frame), layout.innerLines);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int pitch = layout.cell + layout.innerLine;
    for (int row = 0; row < gridCells; ++row) {
        for (int column = 0; column < gridCells; ++column) {
            const QRect cell(origin.x() + layout.outerLine + column * pitch,
                             origin.y() + layout.outerLine + row * pitch, layout.cell, layout.cell);
            painter.fillRect(cell, paper);
            drawDigit(painter, cell, solution.at(row).at(column));
        }
    }
    return image;
}

// Every colour drawn is a grey, so sixteen evenly spaced greys (the ruling's grey
// among them) hold the picture with only the antialiased digit edges rounded.
QImage toSixteenGreys(const QImage& image)
{
    constexpr int levels = 16;
    constexpr int step = 255 / (levels - 1);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int level = 0; level < levels; ++level) {
        table.append(qRgb(level * step, level * step, level * step));
    }
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            indexed.setPixel(x, y, static_cast<uint>(std::clamp((grey + step / 2) / step, 0, levels - 1)));
        }
    }
    return indexed;
}

} // namespace

QImage drawWindowIcon()
{
    return toSixteenGreys(drawPuzzle({{133, 136}, 4, 3, 24, 6}));
}

QImage drawDesktopIcon(int side)
{
    return drawPuzzle(desktopLayout(side));
}

} // namespace pictures
