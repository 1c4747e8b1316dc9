// Regression cases the open-file fuzzer found: files whose move chain no game could
// have pushed. Each once loaded and left lastmove on a cell that "back" and a press
// treat as a chain cell although it is none.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_image.h"
#include "game_support.h"
#include "puzzle/binp_unit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t size = 6;

// Offset of the link byte of cell (x, y) in a size x size file.
std::size_t linkOffset(int x, int y)
{
    return static_cast<std::size_t>(8 + 4 * ((y - 1) * size + (x - 1)) + 2);
}

TEST(ChainRegression, RefusesAChainThatNamesAnEmptyCellOrNeverEnds)
{
    binp_unit::startUp();
    io_unit::resetFileImage();
    // The chain: (3, 2) user -> (1, 6) hint -> (6, 6) hint -> (2, 1) user; (2, 2) is empty.
    const std::uint8_t head = files_test::layOutMixedGame(size);
    io_unit::buildImage(head);
    const Bytes saved = io_unit::imageBytes(io_unit::fileimage, io_unit::imagecount);
    io_unit::TStoredGame game;
    ASSERT_EQ(io_unit::readBytes(saved, game), io_unit::fsDone);

    struct Case {
        std::string what;
        std::size_t offset;
        std::uint8_t value;
    };
    // A head on an empty cell let the first press there link the new user cell to itself.
    const std::vector<Case> cases = {
        {"head on an empty cell", 5, binp_unit::packPosition(2, 2)},
        {"bottom cell linked to an empty cell", linkOffset(2, 1), binp_unit::packPosition(2, 2)},
        {"bottom cell linked back to the head", linkOffset(2, 1), head},
        {"head cell linked to itself", linkOffset(3, 2), head},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes damaged = saved;
        damaged.at(c.offset) = c.value;
        io_unit::TStoredGame untouched;
        EXPECT_EQ(io_unit::readBytes(damaged, untouched), io_unit::fsDamaged);
        EXPECT_EQ(untouched, io_unit::TStoredGame{});
    }
}

}  // namespace
