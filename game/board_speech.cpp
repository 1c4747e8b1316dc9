// The board read out. Digits are read as digits and counts as words, so that "two
// ones" cannot be heard as "2 1s".
#include "board_speech.h"

#include <array>
#include <cstddef>
#include <string>

#include "puzzle/binp_unit.h"

namespace game {

namespace {

// The index is the count itself, from 0 up to maxGameSize. A larger maxGameSize needs more words
// here, since entries without one would be null pointers.
constexpr std::array<const char*, binp_unit::maxGameSize + 1> countWords{
    "no",    "one",   "two",  "three",  "four",   "five",     "six",      "seven",
    "eight", "nine",  "ten",  "eleven", "twelve", "thirteen", "fourteen",
};

// Only a count of one takes the singular, so zero gives "no zeros" and 1 gives "one zero".
std::string counted(int count, const char* singular, const char* plural)
{
    return countWord(count) + " " + (count == 1 ? singular : plural);
}

std::string holding(const binp_unit::TCell& cell)
{
    // An empty cell returns before its digit is read, so a digit left in it is not spoken.
    if (cell.kind == binp_unit::ckEmpty) {
        return "empty";
    }
    // The kind's number is the index, so these words must stay in the order of the kinds; at()
    // throws on a number past 3.
    static constexpr std::array<const char*, 4> kindWords{"", "given", "yours", "hint"};
    return std::to_string(cell.digit) + ", " + kindWords.at(cell.kind);
}

}  // namespace

std::string countWord(int count)
{
    // Tested while count is still signed: the cast below would turn -1 into a huge index.
    if (count < 0 || count > binp_unit::maxGameSize) {
        throw RangeError("no word for the count " + std::to_string(count));
    }
    return countWords.at(static_cast<std::size_t>(count));
}

std::string cellSpeech(int row, int column, const binp_unit::TCell& cell, bool ringed)
{
    return "row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + holding(cell) +
           (ringed ? ", ringed" : "");
}

std::string lineSpeech(binp_unit::TOrientation orientation, int line, int zeros, int ones, int half)
{
    return std::string(orientation == binp_unit::orRow ? "row " : "column ") + std::to_string(line) + ": " + counted(zeros, "zero", "zeros") +
           ", " + counted(ones, "one", "ones") + " of " + countWord(half);
}

std::string cellSpeechAt(const BoardCells& cells, std::uint8_t head, int x, int y)
{
    // Cells are indexed column first but spoken row first, so x and y change places here.
    return cellSpeech(y, x, cells[x][y], head != 0 && head == binp_unit::packPosition(x, y));
}

std::string lineSpeechAt(const BoardCells& cells, int size, binp_unit::TOrientation orientation, int line)
{
    const TLineCount count = lineCountAt(cells, size, orientation, line);
    // Half the size is what a full line holds of each digit: 7 at size 14, spoken "of seven".
    return lineSpeech(orientation, line, count.zeros, count.ones, size / 2);
}

}  // namespace game
