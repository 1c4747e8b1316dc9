// Pixel-sized fonts. A cell height is turned into an em size through the face's own
// proportion of ascent plus descent to em, measured once per face at a large size so
// that the rounding of the metrics to whole pixels hardly shows in it. One GUI thread
// uses them.
#include "font.h"

#include <QFontInfo>
#include <QPalette>
#include <QRawFont>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

namespace platform {

namespace {

constexpr int probePixels = 1000;

using FaceKey = std::pair<std::string, FontStyle>;


QFont face(const Font& font)
{
    QFont result(QString::fromStdString(font.name));
    result.setBold(font.style == FontStyle::bold);
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

// Ascent plus descent at probePixels.
double probeCell(const Font& font)
{
    static std::map<FaceKey, double> measured;
    const auto [entry, added] = measured.try_emplace({font.name, font.style});
    if (added) {
        QFont base = face(font);
        base.setPixelSize(font.height);
        QRawFont probe = QRawFont::fromFont(base);
        probe.setPixelSize(probePixels);
        entry->second = probe.ascent() + probe.descent();
    }
    return entry->second;
}

int emPixels(const Font& font)
{
    if (font.measure == FontHeight::character) {
        return font.height;
    }
    return std::max(1, qRound(font.height * probePixels / probeCell(font)));
}

}  // namespace

Face faceOf(const Font& font)
{
    return {font.name, font.height, font.style, font.measure, Smoothing::none};
}

Font fontOf(const Face& face, Color color)
{
    return {face.name, face.height, face.style, color, face.measure};
}

Face faceOf(const QFont& font)
{
    // A font that no applyFont gave is sized in points; its pixel size needs it loaded.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return {font.family().toStdString(), pixels, font.bold() ? FontStyle::bold : FontStyle::regular,
            FontHeight::character, Smoothing::antialiased};
}

QFont toQFont(const Font& font)
{
    QFont result = face(font);
    result.setPixelSize(emPixels(font));
    return result;
}

void applyFont(QWidget& control, const Font& font)
{
    control.setFont(toQFont(font));
    QPalette palette = control.palette();
    const QColor color = font.color.toQColor();
    // The disabled group keeps the desktop's greyed text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(group, role, color);
        }
    }
    control.setPalette(palette);
}

}  // namespace platform
