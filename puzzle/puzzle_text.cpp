// Puzzles as text, read leniently in what may surround the cells (spaces, blank lines,
// '#' lines, either line ending) and strictly in the cells themselves: a character that
// is neither a digit nor an empty cell means the text is something else, and guessing
// would give the player a puzzle they never typed.
#include "puzzle_text.h"

#include <vector>

namespace binp_unit {

namespace {

bool isEmptyCell(char c) { return c == '.' || c == '_' || c == '-'; }
bool isCell(char c) { return c == '0' || c == '1' || isEmptyCell(c); }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Text copied from a web page or a word processor often carries these between or before
// the cells, in UTF-8; they are spaces to the reader, so they are skipped like spaces.
constexpr std::string_view noBreakSpace = "\xC2\xA0";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::size_t skippedSequenceLength(std::string_view rest)
{
    for (const std::string_view sequence : {noBreakSpace, byteOrderMark}) {
        if (rest.starts_with(sequence)) {
            return sequence.size();
        }
    }
    return 0;
}

std::string characterName(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 127) {
        return std::string("'") + c + "'";
    }
    constexpr char hex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 15];
}

// The lines of text that hold cells, with what is skipped taken out.
std::optional<std::vector<std::string>> cellLines(std::string_view text, std::string& error)
{
    std::vector<std::string> lines;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        std::string cells;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (const std::size_t skipped = skippedSequenceLength(line.substr(i)); skipped != 0) {
                i += skipped - 1;
                continue;
            }
            if (isSkipped(c)) {
                continue;
            }
            if (cells.empty() && c == '#') {
                break;
            }
            if (!isCell(c)) {
                error = characterName(c) + " in line " + std::to_string(lineNumber) + " is not a cell";
                return std::nullopt;
            }
            cells += c;
        }
        if (!cells.empty()) {
            lines.push_back(std::move(cells));
        }
    }
    return lines;
}

// The side of a square of cellCount cells, if it is one of the six sizes.
std::optional<int> sideOfSquare(std::size_t cellCount)
{
    for (int size = 4; size <= maxGameSize; size += 2) {
        if (static_cast<std::size_t>(size * size) == cellCount) {
            return size;
        }
    }
    return std::nullopt;
}

constexpr char notABoard[] = "not a board of side 4, 6, 8, 10, 12 or 14";

std::optional<Grid> gridOfLines(const std::vector<std::string>& lines, std::string& error)
{
    if (lines.empty()) {
        error = "no cells";
        return std::nullopt;
    }
    std::string cells;
    int size = 0;
    if (lines.size() == 1) {
        const std::optional<int> side = sideOfSquare(lines[0].size());
        if (!side) {
            error = std::to_string(lines[0].size()) + " cells in one line: " + notABoard;
            return std::nullopt;
        }
        size = *side;
        cells = lines[0];
    } else {
        if (lines.size() > maxGameSize || !isGameSize(static_cast<int>(lines.size()))) {
            error = std::to_string(lines.size()) + " rows: " + notABoard;
            return std::nullopt;
        }
        size = static_cast<int>(lines.size());
        for (std::size_t y = 0; y < lines.size(); ++y) {
            if (lines[y].size() != lines.size()) {
                error = "row " + std::to_string(y + 1) + " has " + std::to_string(lines[y].size()) +
                        " cells, not " + std::to_string(size);
                return std::nullopt;
            }
            cells += lines[y];
        }
    }
    Grid grid;
    grid.size = size;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const char c = cells[static_cast<std::size_t>((y - 1) * size + (x - 1))];
            setCellDigit(grid, x, y, isEmptyCell(c) ? -1 : c - '0');
        }
    }
    return grid;
}

}  // namespace

std::optional<Grid> parsePuzzleText(std::string_view text, std::string* error)
{
    std::string why;
    std::optional<Grid> grid;
    if (const auto lines = cellLines(text, why)) {
        grid = gridOfLines(*lines, why);
    }
    if (!grid && error != nullptr) {
        *error = why;
    }
    return grid;
}

std::string puzzleText(const Grid& grid)
{
    std::string text;
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            const int digit = cellDigit(grid, x, y);
            text += digit < 0 ? '.' : static_cast<char>('0' + digit);
        }
        text += '\n';
    }
    return text;
}

}  // namespace binp_unit
