// Pixel-sized fonts. A cell height is turned into an em size through the face's own
// proportion of ascent plus descent to em, measured at a large size so that the
// rounding of the metrics to whole pixels hardly shows in it.
//
// Loading a face at a size of its own costs a fontconfig query for its rendering
// settings; a copy of a face the program has already loaded, made at another size,
// costs none and measures the same. So each face remembers the first font asked of it
// at a character height (the controls load those anyway), measures through a copy of
// that, and keeps the proportion for the rest of the run. One GUI thread uses them.
#include "font.h"

#include <QPalette>
#include <QRawFont>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr int probePixels = 1000;

using FaceKey = std::pair<std::string, FontStyle>;

struct FaceRecord {
    std::optional<QFont> loaded;      // the first font of the face at a character height
    std::optional<double> probeCell;  // ascent plus descent at probePixels, once measured
};

std::map<FaceKey, FaceRecord>& faces()
{
    static std::map<FaceKey, FaceRecord> records;
    return records;
}

QFont face(const Font& font)
{
    QFont result(QString::fromStdString(font.name));
    result.setBold(font.style == FontStyle::bold);
    return result;
}

double probeCell(const Font& font)
{
    FaceRecord& record = faces()[{font.name, font.style}];
    if (!record.probeCell) {
        QFont base = record.loaded.value_or(face(font));
        if (!record.loaded) {
            base.setPixelSize(font.height);
        }
        QRawFont probe = QRawFont::fromFont(base);
        probe.setPixelSize(probePixels);
        record.probeCell = probe.ascent() + probe.descent();
    }
    return *record.probeCell;
}

int emPixels(const Font& font)
{
    if (font.measure == FontHeight::character) {
        return font.height;
    }
    return std::max(1, qRound(font.height * probePixels / probeCell(font)));
}

}  // namespace

QFont toQFont(const Font& font)
{
    QFont result = face(font);
    result.setPixelSize(emPixels(font));
    if (font.measure == FontHeight::character) {
        FaceRecord& record = faces()[{font.name, font.style}];
        if (!record.loaded) {
            record.loaded = result;
        }
    }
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
