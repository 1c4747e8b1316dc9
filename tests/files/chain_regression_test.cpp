// Regression cases the open-file fuzzer found: files whose move chain runs onto an
// empty cell or back into itself. Loaded as they were, a press on the empty head
// linked the new user cell to itself. A game whose "org" left the head on a cell it
// had emptied saved just such a chain, so the file opens, with the chain ended there.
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

// The chain from the head, in popping order, as packed positions.
std::vector<std::uint8_t> chainOf(const io_unit::TStoredGame& game)
{
    std::vector<std::uint8_t> chain;
    for (std::uint8_t p = game.chainHead; p != 0 && chain.size() <= size * size;) {
        chain.push_back(p);
        p = game.cells[binp_unit::packedColumn(p)][binp_unit::packedRow(p)].link;
    }
    return chain;
}

TEST(ChainRegression, AChainThatRunsOntoAnEmptyCellOrBackIntoItselfEndsThere)
{
    using binp_unit::packPosition;
    // The chain: (3, 2) user -> (1, 6) hint -> (6, 6) hint -> (2, 1) user; (2, 2) is empty.
    const io_unit::TStoredGame game = files_test::mixedGame(size);
    const std::uint8_t head = game.chainHead;
    const Bytes saved = io_unit::gameBytes(game);
    const std::vector<std::uint8_t> fullChain = {head, packPosition(1, 6), packPosition(6, 6), packPosition(2, 1)};

    struct Case {
        std::string what;
        std::size_t offset;
        std::uint8_t value;
        std::vector<std::uint8_t> chain;
    };
    const std::vector<Case> cases = {
        {"as saved", 5, head, fullChain},
        {"head on an empty cell", 5, packPosition(2, 2), {}},
        {"bottom cell linked to an empty cell", linkOffset(2, 1), packPosition(2, 2), fullChain},
        {"bottom cell linked back to the head", linkOffset(2, 1), head, fullChain},
        {"head cell linked to itself", linkOffset(3, 2), head, {head}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = saved;
        file.at(c.offset) = c.value;
        io_unit::TStoredGame game;
        ASSERT_EQ(io_unit::readBytes(file, game), io_unit::fsDone);
        EXPECT_EQ(chainOf(game), c.chain);
        if (!c.chain.empty()) {
            const std::uint8_t bottom = c.chain.back();
            EXPECT_EQ(game.cells[binp_unit::packedColumn(bottom)][binp_unit::packedRow(bottom)].link, 0);
        }
        EXPECT_EQ(game.cells[2][2], binp_unit::TCell{});
    }
}

}  // namespace
