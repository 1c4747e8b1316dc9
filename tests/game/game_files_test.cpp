// The game as bytes: what a save takes, what an open of any bytes brings into play or
// leaves alone, the texts of the file commands, and the givens replaced by a puzzle.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_files.h"
#include "game/hint_command.h"
#include "game_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The shared game holds a given, user cells and a hint in the middle of the chain, so a save of it
// has every kind of filled cell and a chain of several links to carry.
class GameFiles : public GameTest {
protected:
    // A 4 x 4 game in play: a given, then the chain from its bottom up: a user 0 at (2, 1),
    // the latest hint (3, 2), a user 1 at (1, 4) on top.
    void layOutGameInPlay()
    {
        lay({"1___", "____", "____", "____"}, true);
        // The order of these calls is the order of the chain: each new cell goes on top, so the
        // hint has to be placed between the two user cells.
        game::boardPress(g, 2, 1);
        game::placeHintCell(g, 3, 2, 0);
        // The first press puts a 0 into the empty cell and the second turns it into a 1, so (1, 4)
        // needs both.
        game::boardPress(g, 1, 4);
        game::boardPress(g, 1, 4);
    }
};

TEST_F(GameFiles, ASaveTakesTheGameInPlayModeOnly)
{
    lay({"1___", "____", "____", "____"}, false);
    EXPECT_EQ(game::savedGame(g), std::nullopt);
    EXPECT_EQ(game::saveRefused().message, "select PLAY for game saving");
    EXPECT_EQ(game::saveRefused().caption, std::nullopt);
    layOutGameInPlay();
    const std::optional<Bytes> bytes = game::savedGame(g);
    ASSERT_TRUE(bytes.has_value());
    // Each of the 4 x 4 cells takes 4 bytes, which makes 64, and 12 more bytes bring the save to
    // 76.
    EXPECT_EQ(bytes->size(), 4u * 4 * 4 + 12);
    // The start of the save is compared with literal bytes, because a save and an open changed
    // together would still agree with each other while older saves no longer opened.
    EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + 8), (Bytes{'B', 'I', 'N', '_', 4, 0x41, 0, 10}));
}

TEST_F(GameFiles, AnOpenedGameGoesOnExactlyAsItWasSaved)
{
    layOutGameInPlay();
    const Bytes saved = *game::savedGame(g);
    // The expected state is read before the size changes below, since that wipes the game it is
    // read from.
    const std::vector<std::string> board = boardPicture(g);
    const std::vector<std::string> savedChain = chain();
    const std::vector<std::string> savedHighlight = highlighted();
    // With another size and an empty board in place, whatever matches afterwards must have come
    // from the bytes and not from the game that was there before.
    game::chooseSize(g, 10);

    const game::TChanges changes = game::openBytes(g, saved, "four");

    EXPECT_EQ(g.gamesize, 4);
    // One bit for each cell of a line: four cells give 0b1111, which is 15.
    EXPECT_EQ(g.fullmask, 15);
    EXPECT_EQ(boardPicture(g), board);
    EXPECT_EQ(chain(), savedChain);
    EXPECT_EQ(highlighted(), savedHighlight);
    EXPECT_EQ(g.mode, game::mdPlay);
    // The open has to report the size, the givens and the controls as changed, or a window that
    // follows the report would go on showing the 10 x 10 game.
    EXPECT_TRUE(changes.sizeApplied);
    EXPECT_TRUE(changes.givensChanged);
    EXPECT_EQ(changes.controls, game::mdPlay);
    EXPECT_EQ(changes.downButton, game::mdPlay);
    EXPECT_EQ(changes.message, "game loaded");
    EXPECT_EQ(changes.caption, "Tavrel: four");
    // Every filled cell is in the line words, so "back" takes the chain down as before.
    EXPECT_EQ(g.rows[1].known, 0b0011);
    // One step back takes off the user 1 at (1, 4) and also the hint under it, which leaves the
    // first user cell as the whole chain.
    game::goBack(g);
    EXPECT_EQ(chain(), std::vector<std::string>{"(2, 1)"});
}

TEST_F(GameFiles, BytesThatAreNoGameLeaveTheGameAndTheScreenAlone)
{
    layOutGameInPlay();
    // A real save without its last byte still starts as a game does, so it gets past the file type
    // and fails on its length with "data error". The other two cases fail on the type.
    Bytes cut = *game::savedGame(g);
    cut.pop_back();
    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"no bytes", {}, "wrong filetype"},
        {"a text", {'n', 'o', 't', 'e', 's'}, "wrong filetype"},
        {"cut short by one byte", cut, "data error"},
    };
    const std::vector<std::string> board = boardPicture(g);
    const std::vector<std::string> before = chain();
    // The game is not laid out again between the cases, so a change made by one refused open would
    // also show in those after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const game::TChanges changes = game::openBytes(g, c.bytes, "name");
        EXPECT_EQ(changes.message, c.message);
        // A refused open still reports its message and puts the given name into the caption; what
        // stays alone is the size, the givens and the controls.
        EXPECT_EQ(changes.caption, "Tavrel: name");
        EXPECT_FALSE(changes.sizeApplied || changes.givensChanged || changes.controls);
        EXPECT_EQ(boardPicture(g), board);
        EXPECT_EQ(chain(), before);
    }
}

TEST_F(GameFiles, EveryStatusHasItsText)
{
    using io_unit::TFileStatus;
    const struct {
        TFileStatus status;
        const char* save;
        const char* open;
    } cases[] = {
        {TFileStatus::fsDone, "puzzle saved", "game loaded"},
        {TFileStatus::fsCancelled, "Save cancelled", "Load cancelled"},
        {TFileStatus::fsNoAccess, "write error", "read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        EXPECT_EQ(game::saveEnded(g, c.status, "x").message, c.save);
        // The save just before left "x" as the name. The bare prefix expected below for the open
        // shows that an open takes the name it is given, even an empty one and whatever the
        // status.
        EXPECT_EQ(game::openEnded(g, c.status, "").message, c.open);
        EXPECT_EQ(game::saveEnded(g, c.status, "x").caption, "Tavrel: x");
        EXPECT_EQ(game::openEnded(g, c.status, "").caption, "Tavrel: ");
    }
}

// A save cancelled before a file was chosen names none: the puzzle keeps its name. One
// that chose a file takes that file's name, written or not.
TEST_F(GameFiles, ASaveNamesThePuzzleAfterTheFileItChose)
{
    game::saveEnded(g, io_unit::fsDone, "first");
    // No name at all is different from an empty one: nullopt keeps "first", where an empty string
    // would be a name of its own.
    EXPECT_EQ(game::saveEnded(g, io_unit::fsCancelled, std::nullopt).caption, "Tavrel: first");
    EXPECT_EQ(g.puzzlename, "first");
    EXPECT_EQ(game::saveEnded(g, io_unit::fsNoAccess, "second").caption, "Tavrel: second");
    EXPECT_EQ(g.puzzlename, "second");
}

TEST_F(GameFiles, ReplacedGivensAreEnteredAndCheckedInEntryMode)
{
    // Starting from a 4 x 4 game in play, with a chain, lets the test see that the size, the mode
    // and the chain are all replaced.
    layOutGameInPlay();
    binp_unit::Grid grid;
    grid.size = 6;
    // The first word holds the digits and the second the known cells, with cell 1 in the lowest
    // bit. Digits 000011 under known 000111 therefore read 1, 1, 0 and three empty cells. The grid
    // counts its rows from 0, so rows[5] below is the row 6 of the message.
    grid.rows[0] = {0b000011, 0b000111};  // 1 1 0 _ _ _
    grid.rows[5] = {0b000000, 0b000111};  // 0 0 0 _ _ _
    const game::TChanges changes = game::replaceGivens(g, grid);
    EXPECT_EQ(boardPicture(g), picture({"110___", "______", "______", "______", "______", "000___"}));
    EXPECT_EQ(chain(), std::vector<std::string>{});
    EXPECT_EQ(g.mode, game::mdEntry);
    EXPECT_EQ(g.fullmask, 63);
    // Givens that break a rule are entered all the same, and the message names the break.
    EXPECT_EQ(changes.message, "error in row 6: 000 detected");
    EXPECT_EQ(changes.caption, "Tavrel: ");
    EXPECT_TRUE(changes.sizeApplied);
    EXPECT_TRUE(changes.givensChanged);
    EXPECT_EQ(changes.controls, game::mdEntry);
    EXPECT_EQ(changes.downButton, game::mdEntry);

    const std::vector<std::string> entered = boardPicture(g);
    // A size of 7 must be refused before anything is written, so the board and size from the call
    // above have to be found unchanged after the throw.
    binp_unit::Grid odd = grid;
    odd.size = 7;
    EXPECT_THROW(game::replaceGivens(g, odd), RangeError);
    EXPECT_EQ(boardPicture(g), entered);
    EXPECT_EQ(g.gamesize, 6);
}

}  // namespace
