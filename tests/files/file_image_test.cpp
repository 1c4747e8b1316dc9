// The file layout in both directions: bytes exactly as other readers of the format
// expect them, and a reader that refuses every file a save never writes without
// touching the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_image.h"
#include "files/io_unit.h"
#include "game_support.h"
#include "puzzle/binp_unit.h"
#include "puzzle/board.h"

namespace {

using namespace binp_unit;
using namespace io_unit;
using files_test::mixedGame;
using files_test::putCell;
using Bytes = std::vector<std::uint8_t>;

Bytes hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    unsigned value = 0;
    while (in >> std::hex >> value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Bytes zeros(std::size_t count)
{
    return Bytes(count, 0);
}

Bytes withByte(Bytes bytes, std::size_t offset, std::uint8_t value)
{
    bytes.at(offset) = value;
    return bytes;
}

// The 4 x 4 game in play: given 1 at (1, 1), given 0 at (3, 2), user 0 at (2, 1) as
// the chain head.
const Bytes exampleFile = hex("42 49 4E 5F  04 12 00 0A  01 01 00 00  02 00 00 00") + zeros(16) +
                          hex("01 00 00 00") + zeros(36) + hex("00 00 00 FF");

// Empty cells and a terminator placed right for the size byte, whatever the size.
Bytes emptyFileOfSize(std::uint8_t size)
{
    return hex("42 49 4E 5F") + Bytes{size, 0, 0, 10} + zeros(4u * size * size) + hex("00 00 00 FF");
}

Bytes mixedFile(std::uint8_t size)
{
    return gameBytes(mixedGame(size));
}

// A game the reader must not touch unless it succeeds.
TStoredGame untouchedGame()
{
    TStoredGame game = mixedGame(6);
    game.chainHead = 0x77;
    return game;
}

struct ReadOutcome {
    TFileStatus status;
    TStoredGame game;
};

ReadOutcome readFile(const Bytes& bytes)
{
    ReadOutcome outcome{static_cast<TFileStatus>(0xEE), untouchedGame()};
    outcome.status = readBytes(bytes, outcome.game);
    return outcome;
}

using FileImage = ::testing::Test;

TEST_F(FileImage, WritesAndReadsTheExampleGameByteForByte)
{
    TStoredGame written;
    written.size = 4;
    putCell(written, 1, 1, ckGiven, 1);
    putCell(written, 3, 2, ckGiven, 0);
    putCell(written, 2, 1, ckUser, 0);
    written.chainHead = packPosition(2, 1);
    EXPECT_EQ(gameBytes(written), exampleFile);

    const ReadOutcome read = readFile(exampleFile);
    EXPECT_EQ(read.status, fsDone);
    EXPECT_EQ(read.game, written);
    EXPECT_EQ(read.game.chainHead, 0x12);
}

TEST_F(FileImage, BeginsATenByTenGameWithTypeAndHeader)
{
    EXPECT_EQ(imageBytes(gameImage({.size = 10}), 2), hex("42 49 4E 5F 0A 00 00 0A"));
}

TEST_F(FileImage, ReadsBackEverySizeAsItWasWritten)
{
    const struct {
        std::uint8_t size;
        int words;
        std::size_t bytes;
    } cases[] = {{4, 19, 76}, {6, 39, 156}, {8, 67, 268}, {10, 103, 412}, {12, 147, 588}, {14, 199, 796}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.size});
        const TStoredGame written = mixedGame(c.size);
        const Bytes file = gameBytes(written);
        EXPECT_EQ(wordsForSize(c.size), c.words);
        EXPECT_EQ(file.size(), c.bytes);
        const TFileImage image = gameImage(written);
        EXPECT_EQ(image[c.words - 1], terminatorWord);
        EXPECT_EQ(image[imageWords - 1], 0u);

        const ReadOutcome read = readFile(file);
        EXPECT_EQ(read.status, fsDone);
        EXPECT_EQ(read.game, written);
    }
}

TEST_F(FileImage, KeepsTheLowFourBitsOfSizeKindAndDigitAndLinkAndHighlightWhole)
{
    const Bytes saved = mixedFile(10);
    Bytes file = withByte(withByte(saved, 4, 0x1A), 12, 0x13);
    file = withByte(withByte(file, 13, 0x31), 14, 0xA5);
    file = withByte(file, 15, 0x01);
    // The chain goes on from (2, 1) to 0xA5, cell (5, 10), which must be a chain cell too.
    file = withByte(file, 8 + 4 * (9 * 10 + 4), 0x02);
    const ReadOutcome read = readFile(file);
    EXPECT_EQ(read.status, fsDone);
    EXPECT_EQ(read.game.size, 10);
    EXPECT_EQ(read.game.cells[2][1], (TCell{ckHint, 1, 0xA5, 1}));
}

// Stored files may rely on the high bits being dropped, so a size or kind byte out of
// range is read by its low bits and not refused: the documented cases themselves.
TEST_F(FileImage, ReadsSizeByte0x24AsFourAndKindByte0xF1AsAGiven)
{
    const ReadOutcome read = readFile(withByte(withByte(exampleFile, 4, 0x24), 8, 0xF1));
    EXPECT_EQ(read.status, fsDone);
    EXPECT_EQ(read.game.size, 4);
    EXPECT_EQ(read.game.cells[1][1], (TCell{ckGiven, 1, 0, 0}));
}

TEST_F(FileImage, NeverLooksBeyondTheTerminator)
{
    EXPECT_EQ(readFile(exampleFile + hex("FF FF FF FF 12 34")).status, fsDone);
}

// Every refusal leaves the caller's game, its size, cells and chain head, as it was.
void expectRefusedUntouched(const Bytes& file, TFileStatus status)
{
    const ReadOutcome read = readFile(file);
    EXPECT_EQ(read.status, status);
    EXPECT_EQ(read.game, untouchedGame());
}

TEST_F(FileImage, RefusesAFileNotBeginningWithBinExactly)
{
    for (const char* type : {"62 69 6E 5F", "42 49 4E 2D", "5F 4E 49 42", "00 49 4E 5F"}) {
        SCOPED_TRACE(type);
        Bytes file = exampleFile;
        const Bytes start = hex(type);
        std::copy(start.begin(), start.end(), file.begin());
        expectRefusedUntouched(file, fsWrongType);
    }
}

TEST_F(FileImage, RefusesAsDamagedWhatNoSaveWrites)
{
    const Bytes tenByTen = mixedFile(10);
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"size 0", emptyFileOfSize(0)},
        {"size 2", emptyFileOfSize(2)},
        {"size 3", emptyFileOfSize(3)},
        {"size 5", emptyFileOfSize(5)},
        {"size 13", emptyFileOfSize(13)},
        {"size 15, past the board", emptyFileOfSize(15)},
        {"size byte 8 in a 10 x 10 file", withByte(tenByTen, 4, 8)},
        {"terminator changed", withByte(exampleFile, 75, 0xFE)},
        {"kind 4", withByte(exampleFile, 12, 0x04)},
        {"kind byte 0x1F", withByte(exampleFile, 12, 0x1F)},
        {"digit 2", withByte(exampleFile, 13, 0x02)},
        {"digit byte 0x12", withByte(exampleFile, 13, 0x12)},
        {"highlight 2", withByte(exampleFile, 15, 0x02)},
        {"highlight byte 0x10", withByte(exampleFile, 15, 0x10)},
        {"highlight on a given", withByte(exampleFile, 11, 0x01)},
        {"highlight on a user cell", withByte(exampleFile, 15, 0x01)},
        {"highlight on an empty cell", withByte(exampleFile, 19, 0x01)},
        {"chain head in column 0", withByte(exampleFile, 5, 0x10)},
        {"chain head in row 0", withByte(exampleFile, 5, 0x01)},
        {"chain head in column 5 of 4", withByte(exampleFile, 5, 0x15)},
        {"chain head in row 5 of 4", withByte(exampleFile, 5, 0x51)},
        {"chain head on a given", withByte(exampleFile, 5, 0x11)},
        {"link in row 0", withByte(exampleFile, 14, 0x03)},
        {"link past the board", withByte(exampleFile, 14, 0x55)},
        {"link on a given", withByte(exampleFile, 14, 0x23)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefusedUntouched(c.file, fsDamaged);
    }
}

TEST_F(FileImage, RefusesAFileCutShortAnywhere)
{
    const Bytes file = mixedFile(14);
    TStoredGame game;
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(readBytes(cut, game), length < 4 ? fsWrongType : fsDamaged);
    }
    EXPECT_EQ(readBytes(file, game), fsDone);
}

// Whatever a single wrong byte does, the reader answers with a status and stays
// within the board and the image.
TEST_F(FileImage, AnswersEverySingleByteChangeWithAStatus)
{
    const Bytes saved = mixedFile(14);
    TStoredGame game;
    for (std::size_t offset = 0; offset < saved.size(); ++offset) {
        for (int value = 0; value < 256; ++value) {
            const Bytes file = withByte(saved, offset, static_cast<std::uint8_t>(value));
            auto status = static_cast<TFileStatus>(0xEE);
            ASSERT_NO_THROW(status = readBytes(file, game)) << "offset " << offset << " value " << value;
            ASSERT_TRUE(status == fsDone || status == fsWrongType || status == fsDamaged)
                << "offset " << offset << " value " << value;
        }
    }
}

}  // namespace
