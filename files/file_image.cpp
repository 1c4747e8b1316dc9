// The puzzle file's layout in both directions. The reader decides on the whole image
// first and stores only after a success, so a damaged file cannot leave a half-loaded
// game; it never reads a word past the terminator of the size it found.
#include "file_image.h"

#include <algorithm>

namespace io_unit {

namespace {

using binp_unit::TCell;

constexpr std::uint32_t headerTag = 10;  // byte 7 of every file

std::uint8_t byteOf(std::uint32_t word, int index)
{
    return narrow<std::uint8_t>((word >> (8 * index)) & 0xFF);
}

std::uint8_t lowNibble(std::uint8_t byte)
{
    return narrow<std::uint8_t>(byte & 0x0F);
}

std::uint32_t cellWord(const TCell& cell)
{
    return std::uint32_t{cell.kind} | std::uint32_t{cell.digit} << 8 | std::uint32_t{cell.link} << 16 |
           std::uint32_t{cell.highlight} << 24;
}

// Kind and digit keep their low four bits only, as every reader of the format does.
TCell cellOfWord(std::uint32_t word)
{
    return {static_cast<binp_unit::TCellKind>(lowNibble(byteOf(word, 0))), lowNibble(byteOf(word, 1)),
            byteOf(word, 2), byteOf(word, 3)};
}

// Only the cells of the latest hint are highlighted, and Esc, "org" and a press take the
// highlight off hint cells alone: a highlight that a file put on a cell of another kind
// would stay on the board for good.
bool isSavedCell(const TCell& cell)
{
    const std::uint8_t highestHighlight = cell.kind == binp_unit::ckHint ? 1 : 0;
    return cell.kind <= binp_unit::ckHint && cell.digit <= 1 && cell.highlight <= highestHighlight;
}

// Only user and hint cells are ever pushed on the move chain, so a chain position
// names no cell at all, or a cell of the board that is not a given.
bool isChainPosition(const TStoredGame& game, std::uint8_t position)
{
    if (position == 0) {
        return true;
    }
    const int x = binp_unit::packedColumn(position);
    const int y = binp_unit::packedRow(position);
    return x >= 1 && x <= game.size && y >= 1 && y <= game.size && game.cells[x][y].kind != binp_unit::ckGiven;
}

// Ends the chain at the first link that names an empty cell or a cell already on the
// chain, so that it runs through user and hint cells only and ends. Such links come
// from a game whose "org" left the head on a cell it had emptied, and were saved with
// it; the cells themselves are all kept. Left as they were, a press on that empty cell
// would link the new cell to itself, and a cycle would keep "back" going round.
void endChainWhereItBreaks(TStoredGame& game)
{
    CheckedArray<bool, 0, 255> onChain{};
    std::uint8_t* link = &game.chainHead;
    while (*link != 0) {
        TCell& cell = game.cells[binp_unit::packedColumn(*link)][binp_unit::packedRow(*link)];
        if (onChain[*link] || (cell.kind != binp_unit::ckUser && cell.kind != binp_unit::ckHint)) {
            *link = 0;
            return;
        }
        onChain[*link] = true;
        link = &cell.link;
    }
}

}  // namespace

TFileImage gameImage(const TStoredGame& game)
{
    TFileImage image{};
    int count = 0;
    const auto put = [&](std::uint32_t word) { image[count++] = word; };
    put(typeWord);
    put(std::uint32_t{game.size} | std::uint32_t{game.chainHead} << 8 | headerTag << 24);
    for (int y = 1; y <= game.size; ++y) {
        for (int x = 1; x <= game.size; ++x) {
            put(cellWord(game.cells[x][y]));
        }
    }
    put(terminatorWord);
    return image;
}

TFileStatus readImage(const TFileImage& image, TStoredGame& game)
{
    if (image[0] != typeWord) {
        return fsWrongType;
    }
    TStoredGame read;
    read.size = lowNibble(byteOf(image[1], 0));
    read.chainHead = byteOf(image[1], 1);
    if (!binp_unit::isGameSize(read.size) || image[wordsForSize(read.size) - 1] != terminatorWord) {
        return fsDamaged;
    }
    int index = 2;
    for (int y = 1; y <= read.size; ++y) {
        for (int x = 1; x <= read.size; ++x) {
            const TCell cell = cellOfWord(image[index++]);
            if (!isSavedCell(cell)) {
                return fsDamaged;
            }
            read.cells[x][y] = cell;
        }
    }
    if (!isChainPosition(read, read.chainHead)) {
        return fsDamaged;
    }
    for (int y = 1; y <= read.size; ++y) {
        for (int x = 1; x <= read.size; ++x) {
            if (!isChainPosition(read, read.cells[x][y].link)) {
                return fsDamaged;
            }
        }
    }
    endChainWhereItBreaks(read);
    game = read;
    return fsDone;
}

TFileImage imageFromBytes(std::span<const std::uint8_t> bytes)
{
    TFileImage image{};
    const std::size_t taken = std::min(bytes.size(), maxFileBytes);
    for (std::size_t start = 0; start < taken; start += 4) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4 && start + b < taken; ++b) {
            word |= std::uint32_t{bytes[start + b]} << (8 * b);
        }
        image[static_cast<int>(start / 4)] = word;
    }
    return image;
}

TFileStatus readBytes(std::span<const std::uint8_t> bytes, TStoredGame& game)
{
    return readImage(imageFromBytes(bytes), game);
}

std::vector<std::uint8_t> imageBytes(const TFileImage& image, int count)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(narrow<std::size_t>(4 * count));
    for (int i = 0; i < count; ++i) {
        for (int b = 0; b < 4; ++b) {
            bytes.push_back(byteOf(image[i], b));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> gameBytes(const TStoredGame& game)
{
    return imageBytes(gameImage(game), wordsForSize(game.size));
}

}  // namespace io_unit
