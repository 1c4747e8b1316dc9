// One cairo surface writes the whole book into memory; the caller stores the bytes.
// A row is shown as one cluster of N characters over N glyphs, a space glyph standing in
// an empty cell, so the PDF carries "1..0.." as the row's actual text while the page
// shows only the digits. The PDF keeps the order in which things are drawn, so a reader
// of its text meets each puzzle's caption and then its rows.
#include "book_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "cli/joined_text.h"
#include "book/font_fallback.h"
#include "book/page_layout.h"
#include "puzzle/checked.h"

namespace book_pdf {

namespace {

using joined_text::joined;
using page_layout::Area;

constexpr std::string_view fontFamily = "Liberation Sans";
constexpr std::string_view rulesText =
    "Fill each empty cell with 0 or 1: no three equal digits side by side in a row or column, "
    "as many 0s as 1s in each row and column, and no two equal rows or columns.";

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
    bytes.insert(bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// What a board of the book looks like: the puzzles' and, smaller, the solutions'.
struct BoardLook {
    double captionSize;    // font size of the caption, in points
    double noteSize;       // of the line under it, for the seed; 0 = no such line
    double captionHeight;  // the band above the board that holds them
    double gridWidth;
    double frameWidth;
};

constexpr BoardLook puzzleLook{10, 7.5, 28, 0.5, 1.2};
constexpr BoardLook solutionLook{7, 0, 12, 0.3, 0.8};

class BookDrawing {
public:
    BookDrawing(cairo_t* context, const Area& page) : context_(context), page_(page), fonts_(fontFamily) {}

    void heading(std::string_view text, double size, std::string_view under);
    // grid in place, under caption and, when the look has room for one, note.
    void board(const Area& place, const binp_unit::Grid& grid, std::string_view caption, std::string_view note,
               const BoardLook& look);
    void endPage(int number);

    // The first failure of cairo in any of the drawing, or success.
    cairo_status_t status() const;

private:
    void useFont(cairo_font_weight_t weight, double size);
    // Each run of text in the font that has its characters (font_fallback.h), in the
    // weight of the last useFont and the size now set.
    void selectFamily(const std::string& family);
    double textWidth(std::string_view text);
    void text(std::string_view text, double x, double y);
    // text at (x, y), at size or as much smaller as keeps it within width.
    void fittedText(std::string_view text, cairo_font_weight_t weight, double size, double x, double y, double width);
    void digits(const binp_unit::Grid& grid, double left, double top, double cell);

    cairo_t* context_;
    Area page_;
    font_fallback::FontFallback fonts_;
    cairo_font_weight_t weight_ = CAIRO_FONT_WEIGHT_NORMAL;
    cairo_status_t glyphStatus_ = CAIRO_STATUS_SUCCESS;
};

cairo_status_t BookDrawing::status() const
{
    return glyphStatus_ != CAIRO_STATUS_SUCCESS ? glyphStatus_ : cairo_status(context_);
}

void BookDrawing::useFont(cairo_font_weight_t weight, double size)
{
    weight_ = weight;
    selectFamily(std::string(fontFamily));
    cairo_set_font_size(context_, size);
}

// A face chosen keeps the size set.
void BookDrawing::selectFamily(const std::string& family)
{
    cairo_select_font_face(context_, family.c_str(), CAIRO_FONT_SLANT_NORMAL, weight_);
}

double BookDrawing::textWidth(std::string_view text)
{
    double width = 0;
    for (const font_fallback::Run& run : fonts_.runs(text)) {
        selectFamily(run.family);
        cairo_text_extents_t extents;
        cairo_text_extents(context_, run.text.c_str(), &extents);
        width += extents.x_advance;
    }
    selectFamily(std::string(fontFamily));
    return width;
}

void BookDrawing::text(std::string_view text, double x, double y)
{
    cairo_move_to(context_, x, y);
    for (const font_fallback::Run& run : fonts_.runs(text)) {
        selectFamily(run.family);
        cairo_show_text(context_, run.text.c_str());
    }
    selectFamily(std::string(fontFamily));
}

// text in bold at the top of the page's heading band, and under it, when given, one line
// in the plain face; each made smaller if it would not fit the width.
void BookDrawing::heading(std::string_view text, double size, std::string_view under)
{
    const Area band = page_layout::headingArea(page_);
    fittedText(text, CAIRO_FONT_WEIGHT_BOLD, size, band.x, band.y + size, band.width);
    if (!under.empty()) {
        fittedText(under, CAIRO_FONT_WEIGHT_NORMAL, 9, band.x, band.y + size + 18, band.width);
    }
}

void BookDrawing::fittedText(std::string_view text, cairo_font_weight_t weight, double size, double x, double y,
                             double width)
{
    useFont(weight, size);
    const double natural = textWidth(text);
    if (natural > width) {
        cairo_set_font_size(context_, size * width / natural);
    }
    this->text(text, x, y);
}

void BookDrawing::digits(const binp_unit::Grid& grid, double left, double top, double cell)
{
    useFont(CAIRO_FONT_WEIGHT_BOLD, 0.62 * cell);
    cairo_scaled_font_t* font = cairo_get_scaled_font(context_);
    cairo_glyph_t* found = nullptr;
    int foundCount = 0;
    const cairo_status_t lookedUp =
        cairo_scaled_font_text_to_glyphs(font, 0, 0, "01 ", 3, &found, &foundCount, nullptr, nullptr, nullptr);
    if (lookedUp != CAIRO_STATUS_SUCCESS || foundCount != 3) {
        cairo_glyph_free(found);
        glyphStatus_ = lookedUp != CAIRO_STATUS_SUCCESS ? lookedUp : CAIRO_STATUS_USER_FONT_ERROR;
        return;
    }
    const std::array<unsigned long, 3> glyphOf{found[0].index, found[1].index, found[2].index};
    cairo_glyph_free(found);
    cairo_text_extents_t zero;
    cairo_text_extents(context_, "0", &zero);

    std::string text;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> rows;
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            const int digit = binp_unit::cellDigit(grid, x, y);
            text += digit < 0 ? '.' : static_cast<char>('0' + digit);
            const unsigned long glyph = glyphOf.at(narrow<std::size_t>(digit < 0 ? 2 : digit));
            glyphs.push_back({glyph, left + (x - 0.5) * cell - zero.x_advance / 2,
                              top + (y - 0.5) * cell - zero.y_bearing / 2});
        }
        rows.push_back({grid.size, grid.size});
    }
    cairo_show_text_glyphs(context_, text.c_str(), narrow<int>(text.size()), glyphs.data(), narrow<int>(glyphs.size()),
                           rows.data(), narrow<int>(rows.size()), cairo_text_cluster_flags_t{});
}

void BookDrawing::board(const Area& place, const binp_unit::Grid& grid, std::string_view caption,
                        std::string_view note, const BoardLook& look)
{
    const double side = 0.9 * std::min(place.width, place.height - look.captionHeight);
    const double cell = side / grid.size;
    const double left = place.x + (place.width - side) / 2;
    const double top = place.y + look.captionHeight;

    const double width = place.x + place.width - left;
    const double captionBase = place.y + look.captionSize + (look.captionHeight - look.captionSize - look.noteSize) / 3;
    fittedText(caption, CAIRO_FONT_WEIGHT_NORMAL, look.captionSize, left, captionBase, width);
    if (look.noteSize > 0 && !note.empty()) {
        fittedText(note, CAIRO_FONT_WEIGHT_NORMAL, look.noteSize, left, captionBase + 1.3 * look.noteSize, width);
    }

    cairo_set_line_width(context_, look.gridWidth);
    for (int line = 1; line < grid.size; ++line) {
        cairo_move_to(context_, left + line * cell, top);
        cairo_rel_line_to(context_, 0, side);
        cairo_move_to(context_, left, top + line * cell);
        cairo_rel_line_to(context_, side, 0);
    }
    cairo_stroke(context_);
    cairo_set_line_width(context_, look.frameWidth);
    cairo_rectangle(context_, left, top, side, side);
    cairo_stroke(context_);

    digits(grid, left, top, cell);
}

void BookDrawing::endPage(int number)
{
    useFont(CAIRO_FONT_WEIGHT_NORMAL, 9);
    const std::string text = std::to_string(number);
    const Area content = page_layout::contentArea(page_);
    this->text(text, page_.width / 2 - textWidth(text) / 2, content.y + content.height + 16);
    cairo_show_page(context_);
}

// "7   8 x 8   hard", with a multiplication sign.
std::string puzzleCaption(const BookPuzzle& puzzle, std::size_t number)
{
    const std::string size = std::to_string(puzzle.puzzle.size);
    return joined({std::to_string(number), "   ", size, " \u00d7 ", size, "   ", binp_unit::levelName(puzzle.level)});
}

// "seed S" for a generated puzzle, else nothing.
std::string seedNote(const BookPuzzle& puzzle)
{
    return puzzle.seed ? joined({"seed ", std::to_string(*puzzle.seed)}) : std::string();
}

int largestSize(const std::vector<BookPuzzle>& puzzles)
{
    int largest = 0;
    for (const BookPuzzle& puzzle : puzzles) {
        largest = std::max(largest, puzzle.puzzle.size);
    }
    return largest;
}

enum class Part : std::uint8_t { puzzles, solutions };

// The pages of one part of the book, perPage boards a page, numbered on from pageNumber.
void drawPart(BookDrawing& drawing, const Area& page, Part part, int perPage, int& pageNumber,
              const std::vector<BookPuzzle>& puzzles, const BookLook& look)
{
    const BoardLook& boardLook = part == Part::puzzles ? puzzleLook : solutionLook;
    const std::vector<Area> places = page_layout::places(page_layout::contentArea(page), perPage, boardLook.captionHeight);
    for (std::size_t first = 0; first < puzzles.size(); first += places.size()) {
        if (part == Part::solutions) {
            drawing.heading("Solutions", 14, "");
        } else {
            drawing.heading(look.title, first == 0 ? 20 : 10, first == 0 ? rulesText : "");
        }
        for (std::size_t at = first; at < std::min(puzzles.size(), first + places.size()); ++at) {
            const BookPuzzle& puzzle = puzzles[at];
            const Area& place = places.at(at - first);
            if (part == Part::puzzles) {
                drawing.board(place, puzzle.puzzle, puzzleCaption(puzzle, at + 1), seedNote(puzzle), boardLook);
            } else {
                drawing.board(place, puzzle.solution, std::to_string(at + 1), "", boardLook);
            }
        }
        drawing.endPage(pageNumber++);
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> bookPdf(const std::vector<BookPuzzle>& puzzles, const BookLook& look,
                                                 std::string& error)
{
    std::vector<std::uint8_t> bytes;
    const Area page = page_layout::paperArea(look.paper);
    {
        const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
            cairo_pdf_surface_create_for_stream(appendBytes, &bytes, page.width, page.height));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, look.title.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tavrel book");
        if (!look.creationDate.empty()) {
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, look.creationDate.c_str());
        }
        {
            const std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
            BookDrawing drawing(context.get(), page);
            const int perPage = look.perPage.value_or(page_layout::puzzlesPerPage(largestSize(puzzles)));
            int pageNumber = 1;
            drawPart(drawing, page, Part::puzzles, perPage, pageNumber, puzzles, look);
            drawPart(drawing, page, Part::solutions, page_layout::solutionsPerPage(perPage), pageNumber, puzzles, look);
            const cairo_status_t status = drawing.status();
            if (status != CAIRO_STATUS_SUCCESS) {
                error = cairo_status_to_string(status);
                return std::nullopt;
            }
        }
        cairo_surface_finish(surface.get());
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            error = cairo_status_to_string(cairo_surface_status(surface.get()));
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace book_pdf
