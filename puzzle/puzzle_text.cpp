// Puzzles as text, read leniently in what may surround the cells (spaces, blank lines,
// '#' lines, either line ending) and strictly in the cells themselves: a character that
// is neither a digit nor an empty cell means the text is something else, and guessing
// would give the player a puzzle they never typed. A web page's table arrives with its
// cells between tabs and an empty cell as nothing at all, so a line of such fields is
// read field by field; any other line with tabs is read as before, tabs as spaces.
#include "puzzle_text.h"

#include <algorithm>
#include <vector>

#include "utf8_character.h"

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

using Problem = TextProblem::Kind;

// The cells of one field or line, with what is skipped taken out; nothing, with
// problem set, at a character that is no cell. A '#' before any cell ends the line
// when comments count.
std::optional<std::string> cellsOf(std::string_view line, int lineNumber, bool comments, TextProblem& problem)
{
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
        if (comments && cells.empty() && c == '#') {
            break;
        }
        if (!isCell(c)) {
            // The whole character, so that the message can name it as it stands.
            const std::size_t length = std::max<std::size_t>(1, printableCharacterLength(line.substr(i)));
            problem = {Problem::notACell, lineNumber, std::string(line.substr(i, length)), 0, 0};
            return std::nullopt;
        }
        cells += c;
    }
    return cells;
}

// The row of a line of tab-separated fields, each '0', '1' or empty; nothing for a line
// without a tab or with any other field.
std::optional<std::string> tableRow(std::string_view line)
{
    if (line.find('\t') == std::string_view::npos) {
        return std::nullopt;
    }
    std::string row;
    for (;;) {
        const std::size_t tab = line.find('\t');
        TextProblem ignored;
        const std::optional<std::string> field = cellsOf(line.substr(0, tab), 0, false, ignored);
        if (!field || field->size() > 1 || (field->size() == 1 && isEmptyCell(field->front()))) {
            return std::nullopt;
        }
        row += field->empty() ? '.' : field->front();
        if (tab == std::string_view::npos) {
            return row;
        }
        line.remove_prefix(tab + 1);
    }
}

// The lines of text that hold cells, with what is skipped taken out.
std::optional<std::vector<std::string>> cellLines(std::string_view text, TextProblem& problem)
{
    std::vector<std::string> lines;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        std::optional<std::string> cells = tableRow(line);
        if (!cells) {
            cells = cellsOf(line, lineNumber, true, problem);
        }
        if (!cells) {
            return std::nullopt;
        }
        if (!cells->empty()) {
            lines.push_back(std::move(*cells));
        }
    }
    return lines;
}

// Whether the line parts two boards: it holds no cell, being blank or a '#' line. A
// line of blanks parts them even with tabs, which alone would be a table's empty row.
bool partsBoards(std::string_view line)
{
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
        return true;
    }
    if (tableRow(line)) {
        return false;
    }
    TextProblem ignored;
    const std::optional<std::string> cells = cellsOf(line, 0, true, ignored);
    return cells && cells->empty();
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

// The cells every line holds when all hold as many, else -1.
int commonLength(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        if (line.size() != lines.front().size()) {
            return -1;
        }
    }
    return static_cast<int>(lines.front().size());
}

std::optional<Grid> gridOfLines(const std::vector<std::string>& lines, TextProblem& problem)
{
    if (lines.empty()) {
        problem = {Problem::noCells, 0, {}, 0, 0};
        return std::nullopt;
    }
    std::string cells;
    int size = 0;
    const int rowCount = static_cast<int>(lines.size());
    if (lines.size() == 1) {
        const std::optional<int> side = sideOfSquare(lines[0].size());
        if (!side) {
            problem = {Problem::oneLineNoBoard, 0, {}, static_cast<int>(lines[0].size()), 1};
            return std::nullopt;
        }
        size = *side;
        cells = lines[0];
    } else {
        if (lines.size() > maxGameSize || !isGameSize(rowCount)) {
            problem = {Problem::rowCount, 0, {}, commonLength(lines), rowCount};
            return std::nullopt;
        }
        size = rowCount;
        for (std::size_t y = 0; y < lines.size(); ++y) {
            if (lines[y].size() != lines.size()) {
                problem = {Problem::rowLength, static_cast<int>(y + 1), {}, static_cast<int>(lines[y].size()), rowCount};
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

std::optional<Grid> boardOfText(std::string_view text, TextProblem& problem)
{
    const auto lines = cellLines(text, problem);
    return lines ? gridOfLines(*lines, problem) : std::nullopt;
}

}  // namespace

std::string characterName(std::string_view character)
{
    std::string name = "'";
    if (character.size() > 1 && printableCharacterLength(character) == character.size()) {
        name += character;
        return name + "'";
    }
    constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : character) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            name += '\\';
            name += c;
        } else if (byte >= ' ' && byte < 127) {
            name += c;
        } else {
            name += "\\x";
            name += hex[byte >> 4];
            name += hex[byte & 15];
        }
    }
    return name + "'";
}

std::vector<std::string_view> puzzleTextParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    bool inPart = false;
    std::size_t partStart = 0;
    std::size_t partEnd = 0;
    for (std::size_t lineStart = 0; lineStart <= text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        if (partsBoards(text.substr(lineStart, lineEnd - lineStart))) {
            if (inPart) {
                parts.push_back(text.substr(partStart, partEnd - partStart));
            }
            inPart = false;
        } else {
            partStart = inPart ? partStart : lineStart;
            partEnd = lineEnd;
            inPart = true;
        }
        lineStart = lineEnd + 1;
    }
    if (inPart) {
        parts.push_back(text.substr(partStart, partEnd - partStart));
    }
    return parts;
}

// A text of several boards (two runs of generate joined) reads as no board, since rows
// of two boards make none; it is said as such, rather than as rows of the wrong length.
std::optional<Grid> readPuzzleText(std::string_view text, TextProblem& problem)
{
    std::optional<Grid> grid = boardOfText(text, problem);
    if (grid || problem.kind == Problem::notACell || problem.kind == Problem::noCells) {
        return grid;
    }
    const std::vector<std::string_view> parts = puzzleTextParts(text);
    if (parts.size() < 2) {
        return grid;
    }
    for (const std::string_view part : parts) {
        TextProblem ignored;
        if (!boardOfText(part, ignored)) {
            return grid;
        }
    }
    problem = {Problem::severalBoards, 0, {}, 0, static_cast<int>(parts.size())};
    return std::nullopt;
}

std::optional<Grid> parsePuzzleText(std::string_view text, std::string* error)
{
    TextProblem problem;
    std::optional<Grid> grid = readPuzzleText(text, problem);
    if (!grid && error != nullptr) {
        *error = textProblemWords(problem);
    }
    return grid;
}

std::string textProblemWords(const TextProblem& problem)
{
    switch (problem.kind) {
    case Problem::noCells:
        return "no cells";
    case Problem::notACell:
        return characterName(problem.character) + " in line " + std::to_string(problem.line) + " is not a cell";
    case Problem::oneLineNoBoard:
        return std::to_string(problem.cells) + " cells in one line: " + notABoard;
    case Problem::rowCount:
        return std::to_string(problem.rows) + " rows: " + notABoard;
    case Problem::rowLength:
        return "row " + std::to_string(problem.line) + " has " + std::to_string(problem.cells) + " cells, not " +
               std::to_string(problem.rows);
    case Problem::severalBoards:
        return std::to_string(problem.rows) + " puzzles, where one is read";
    }
    return "no cells";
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
