// Glyphs are rendered one by one at their pen position, which at full hinting is the
// pixels they take in any text, and cut down to their ink.
#include "bitmap_face.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Tables in the order they were added, built on the first call so that code running before main
// can already add to them. addBakedFaces appends here, and BitmapFace::of searches through
// bakedFace the first time a face is asked for, so a table added after that no longer changes that
// face.
std::vector<std::span<const BakedFace>>& bakedTables()
{
    static std::vector<std::span<const BakedFace>> tables;
    return tables;
}

// A face must match on all five fields, smoothing included; the first match in table order wins,
// and nullptr sends the caller to the live font.
const BakedFace* bakedFace(const Face& face)
{
    for (const std::span<const BakedFace> table : bakedTables()) {
        for (const BakedFace& each : table) {
            if (each.name == face.name && each.height == face.height && each.style == face.style &&
                each.measure == face.measure && each.smoothing == face.smoothing) {
                return &each;
            }
        }
    }
    return nullptr;
}

// The glyph's ink, with its coverage laid out as a baked table lays it out.
struct Ink {
    BitmapFace::Glyph glyph;
    std::vector<std::uint8_t> coverage;
};

// Black on white, so that each pixel's darkness is the glyph's coverage of it as the
// face draws it, blending included.
Ink renderGlyph(QFont font, Smoothing smoothing, char32_t code)
{
    font.setStyleStrategy(smoothing == Smoothing::none ? QFont::NoAntialias : QFont::PreferAntialias);
    const QString character = QString::fromUcs4(&code, 1);
    const QFontMetrics metrics(font);
    // Room around the outline's box for whatever hinting moves past it.
    const QRect room = metrics.boundingRect(character).adjusted(-4, -4, 4, 4);
    QImage drawn(room.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and anything but white would count as ink below.
    drawn.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing, smoothing == Smoothing::antialiased);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Puts the pen's origin where the room's top-left corner lands on pixel (0, 0): a room
        // starting at (-3, -13) draws with its baseline origin at (3, 13).
        painter.drawText(-room.topLeft(), character);
    }
    const auto coverage = [&drawn](int x, int y) { return 255 - qGray(drawn.pixel(x, y)); };
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (coverage(x, y) != 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    Ink result;
    result.glyph.advance = metrics.horizontalAdvance(character);
    // A blank such as a space keeps its advance but has zero width and no coverage, which pixels()
    // relies on to skip it.
    if (ink.isEmpty()) {
        return result;
    }
    // Back from image to pen coordinates: a room starting at -3 with ink from column 4 gives left
    // 1.
    result.glyph.left = room.left() + ink.left();
    result.glyph.top = room.top() + ink.top();
    result.glyph.width = ink.width();
    result.glyph.height = ink.height();
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            result.coverage.push_back(static_cast<std::uint8_t>(coverage(x, y)));
        }
    }
    return result;
}

// Source over, in premultiplied pixels.
QRgb over(QRgb top, QRgb below)
{
    // Adding 127 rounds to nearest: a channel of 128 at alpha 128 over 200 gives 128 + (200 * 127
    // + 127) / 255 = 228. Premultiplied channels never exceed their alpha, so the sum stays within
    // 255.
    const int keep = 255 - qAlpha(top);
    const auto channel = [keep](int a, int b) { return a + (b * keep + 127) / 255; };
    return qRgba(channel(qRed(top), qRed(below)), channel(qGreen(top), qGreen(below)),
                 channel(qBlue(top), qBlue(below)), channel(qAlpha(top), qAlpha(below)));
}

}  // namespace

void addBakedFaces(std::span<const BakedFace> faces)
{
    auto& tables = bakedTables();
    // A table is known by its address, so adding the same one again changes nothing.
    if (std::find_if(tables.begin(), tables.end(), [&](std::span<const BakedFace> t) {
            return t.data() == faces.data();
        }) == tables.end()) {
        tables.push_back(faces);
    }
}

BitmapFace::BitmapFace(const Face& face) : face_(face) {}

const BitmapFace& BitmapFace::of(const Face& face)
{
    static std::map<Face, std::unique_ptr<BitmapFace>> made;
    // A missing face gets a null entry first; if making it throws, the entry stays null and the
    // next call tries again. The objects sit behind pointers that are never dropped, so returned
    // references stay good.
    std::unique_ptr<BitmapFace>& entry = made[face];
    if (entry) {
        return *entry;
    }
    const BakedFace* baked = bakedFace(face);
    if (baked == nullptr) {
        entry = std::make_unique<BitmapFace>(rendered(face));
        return *entry;
    }
    // The constructor is private, out of reach of make_unique.
    entry.reset(new BitmapFace(face));
    entry->baked_ = baked;
    entry->ascent_ = baked->ascent;
    entry->descent_ = baked->descent;
    entry->bakedGlyphs_.reserve(static_cast<std::size_t>(baked->glyphCount));
    for (const BakedGlyph& each : std::span(baked->glyphs, static_cast<std::size_t>(baked->glyphCount))) {
        // The offset into the face's shared coverage array becomes a pointer, so the table must
        // outlive this object.
        entry->bakedGlyphs_.push_back(
            {each.advance, each.left, each.top, each.width, each.height, baked->coverage + each.coverage});
    }
    return *entry;
}

// Leaves baked_ null, so glyph() goes to the live font for each character.
BitmapFace BitmapFace::rendered(const Face& face)
{
    BitmapFace result(face);
    const QFontMetrics metrics(result.liveFont());
    result.ascent_ = metrics.ascent();
    result.descent_ = metrics.descent();
    return result;
}

const QFont& BitmapFace::liveFont() const
{
    if (!live_) {
        // The colour has no effect on the glyphs, since renderGlyph sets a black pen itself.
        live_ = toQFont(fontOf(face_, Color::windowText()));
    }
    return *live_;
}

const BitmapFace::Glyph& BitmapFace::glyph(char32_t code) const
{
    // With first 32 and 95 glyphs, code 65 is index 33, while 127 gives 95 and falls through to
    // rendering. Testing against first beforehand keeps the unsigned subtraction from wrapping.
    if (baked_ != nullptr && code >= baked_->first && code - baked_->first < bakedGlyphs_.size()) {
        return bakedGlyphs_[code - baked_->first];
    }
    auto found = rendered_.find(code);
    if (found == rendered_.end()) {
        Ink ink = renderGlyph(liveFont(), face_.smoothing, code);
        found = rendered_.emplace(code, Rendered{ink.glyph, std::move(ink.coverage)}).first;
        // Set only once the bytes have reached their final place; map nodes do not move, so later
        // glyphs leave this pointer valid.
        found->second.glyph.coverage = found->second.coverage.data();
    }
    return found->second.glyph;
}

// Sums advances, not ink, so trailing spaces count and overhang does not.
int BitmapFace::width(const QString& text) const
{
    int total = 0;
    for (const char32_t code : text.toUcs4()) {
        total += glyph(code).advance;
    }
    return total;
}

// Works in two passes: the first places the glyphs and unites their boxes to size the image, the
// second blends them in. Glyph addresses may be kept between the passes because rendering further
// characters does not move earlier ones.
TextPixels BitmapFace::pixels(const QString& text, QColor color) const
{
    struct Placed {
        const Glyph* glyph;
        int left;
    };
    std::vector<Placed> placed;
    QRect ink;
    int pen = 0;
    for (const char32_t code : text.toUcs4()) {
        const Glyph& shown = glyph(code);
        if (shown.width > 0) {
            placed.push_back({&shown, pen + shown.left});
            ink |= QRect(pen + shown.left, ascent_ + shown.top, shown.width, shown.height);
        }
        pen += shown.advance;
    }
    if (ink.isEmpty()) {
        return {};
    }
    QImage image(ink.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The colour's own alpha is dropped; opacity comes from coverage alone.
    const QRgb solid = color.rgb();
    for (const Placed& each : placed) {
        const Glyph& shown = *each.glyph;
        // With ascent 10, a glyph top of -8 lies on row 2 of the text, which is image row 0 if the
        // ink starts there.
        const int top = ascent_ + shown.top - ink.top();
        const std::uint8_t* covered = shown.coverage;
        for (int y = 0; y < shown.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + y)) + (each.left - ink.left());
            for (int x = 0; x < shown.width; ++x, ++covered) {
                if (*covered != 0) {
                    // Blending rather than storing keeps the earlier glyph's pixels where two
                    // boxes overlap.
                    line[x] = over(qPremultiply(qRgba(qRed(solid), qGreen(solid), qBlue(solid), *covered)), line[x]);
                }
            }
        }
    }
    // The offset can be negative when the first glyph reaches left of the pen.
    return {ink.topLeft(), image};
}

void drawText(QPainter& painter, QPoint topLeft, const BitmapFace& face, const QString& text, QColor color)
{
    const TextPixels shown = face.pixels(text, color);
    if (!shown.image.isNull()) {
        painter.drawImage(topLeft + shown.offset, shown.image);
    }
}

}  // namespace platform
