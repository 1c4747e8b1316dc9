// The hint picture: a lit bulb on squared paper beside the word "hint".
//
// The window shows it with its bottom-left colour made transparent, so that colour
// must occur in that one pixel only. Antialiased edges blend colours freely, so the
// finished image is swept once and any other pixel that landed on the key colour is
// moved one step off it.
#include "pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {

constexpr int width = 80;
constexpr int height = 41;
constexpr int rulingPitch = 5;
constexpr int halfWidth = width / 2;

const QColor keyColour(193, 193, 220);
const QColor ground(255, 255, 255);
const QColor ruling(220, 220, 243);
const QColor border(196, 196, 196);
const QColor glassEdge(128, 150, 182);
const QColor filament(232, 168, 20);
const QColor wire(150, 150, 150);
const QColor brass(190, 152, 72);
const QColor brassDark(128, 96, 38);
const QColor brassLight(232, 204, 128);
const QColor ray(255, 132, 0);
const QColor ink(28, 28, 32);

const QPointF bulbCentre(20.5, 14.5);
constexpr double glassRadius = 9.0;

void drawPaper(QPainter& painter)
{
    painter.fillRect(0, 0, width, height, ground);
    painter.setPen(ruling);
    for (int x = 0; x < width; x += rulingPitch) {
        painter.drawLine(x, 0, x, height - 1);
    }
    for (int y = 0; y < height; y += rulingPitch) {
        painter.drawLine(0, y, width - 1, y);
    }
    painter.setPen(border);
    painter.drawLine(0, 0, halfWidth, 0);
    painter.drawLine(0, 0, 0, height - 1);
    painter.drawLine(halfWidth, 0, halfWidth, height - 1);
}

// Three rays on each side, fanned about the horizontal through the glass's centre.
void drawRays(QPainter& painter)
{
    painter.setPen(QPen(ray, 1.6, Qt::SolidLine, Qt::RoundCap));
    constexpr std::array<double, 3> angles{-38.0, 0.0, 38.0};
    for (const double side : {-1.0, 1.0}) {
        for (const double degrees : angles) {
            const double radians = degrees * std::numbers::pi / 180.0;
            const QPointF direction(side * std::cos(radians), std::sin(radians));
            painter.drawLine(bulbCentre + direction * 12.5, bulbCentre + direction * 16.5);
        }
    }
}

// The glass: a round bulb narrowing into a neck that meets the base at y = 27.
QPainterPath glassOutline()
{
    QPainterPath path;
    const QRectF round(bulbCentre.x() - glassRadius, bulbCentre.y() - glassRadius, 2 * glassRadius,
                       2 * glassRadius);
    path.arcMoveTo(round, -50);
    path.arcTo(round, -50, 280);
    path.cubicTo(QPointF(14.6, 21.5), QPointF(16.5, 23.5), QPointF(16.5, 27.0));
    path.lineTo(24.5, 27.0);
    path.cubicTo(QPointF(24.5, 23.5), QPointF(26.4, 21.5), bulbCentre + QPointF(5.8, 6.9));
    path.closeSubpath();
    return path;
}

void drawGlass(QPainter& painter)
{
    QRadialGradient tint(bulbCentre + QPointF(-3, -3), 12);
    tint.setColorAt(0.0, QColor(255, 255, 255));
    tint.setColorAt(1.0, QColor(226, 238, 250));
    painter.setBrush(tint);
    painter.setPen(QPen(glassEdge, 1.0));
    painter.drawPath(glassOutline());

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 1.4, Qt::SolidLine, Qt::RoundCap));
    const QRectF shine(bulbCentre.x() - 6, bulbCentre.y() - 6, 12, 12);
    painter.drawArc(shine, 100 * 16, 60 * 16);
}

// Two support wires rise from the base; the coil hangs between their tips.
void drawFilament(QPainter& painter)
{
    painter.setPen(QPen(wire, 0.9));
    painter.drawLine(QPointF(18.5, 26.5), QPointF(17.0, 15.5));
    painter.drawLine(QPointF(22.5, 26.5), QPointF(24.0, 15.5));

    QPainterPath coil;
    coil.moveTo(17.0, 15.5);
    constexpr int turns = 4;
    const double step = 7.0 / turns;
    for (int turn = 0; turn < turns; ++turn) {
        const double x = 17.0 + turn * step;
        coil.cubicTo(QPointF(x, 11.5), QPointF(x + step, 11.5), QPointF(x + step, 15.5));
    }
    painter.setPen(QPen(filament, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(coil);
}

// A screw base of brass bands with dark threads between them, ending in a dark tip.
void drawBase(QPainter& painter)
{
    QLinearGradient metal(16, 0, 25, 0);
    metal.setColorAt(0.0, brassDark);
    metal.setColorAt(0.35, brassLight);
    metal.setColorAt(1.0, brass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawRect(QRectF(16.0, 27.0, 9.0, 7.0));
    painter.setPen(QPen(brassDark, 1.0));
    painter.drawLine(QPointF(16.0, 29.5), QPointF(25.0, 29.5));
    painter.drawLine(QPointF(16.0, 31.5), QPointF(25.0, 31.5));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 60, 48));
    painter.drawRoundedRect(QRectF(18.0, 34.0, 5.0, 2.5), 1.2, 1.2);
}

void drawWord(QPainter& painter)
{
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    const QString word = QStringLiteral("hint");
    const QRect bounds = QFontMetrics(font).tightBoundingRect(word);
    const int left = halfWidth + (width - halfWidth - bounds.width()) / 2 - bounds.left();
    const int baseline = (height - bounds.height()) / 2 - bounds.top();
    painter.drawText(left, baseline, word);
}

// Every pixel but the bottom-left one is moved off the key colour.
void setKeyPixel(QImage& image)
{
    const QRgb key = keyColour.rgb();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.pixel(x, y) == key) {
                image.setPixel(x, y, qRgb(qRed(key), qGreen(key), qBlue(key) + 1));
            }
        }
    }
    image.setPixel(0, height - 1, key);
}

} // namespace

QImage drawHintPicture()
{
    QImage image(width, height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        drawPaper(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        drawRays(painter);
        drawGlass(painter);
        drawFilament(painter);
        drawBase(painter);
        drawWord(painter);
    }
    setKeyPixel(image);
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace pictures
