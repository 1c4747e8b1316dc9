// Feeds arbitrary bytes to the game as the content of the file the user opens, on a
// 10 x 10 game in play with user and hint cells and a move chain; no window. The same
// bytes then go to every reader of the command line (command_readers.h), and to the
// picture reading (picture_reader.h).
//
// Every input starts from that same game. A file that opens is judged by what the open
// reports to draw, then asked for a hint and taken back with "back" until its chain is
// empty; a file that does not open must leave the game, the mode and the chain head
// exactly as they were and report nothing to draw, so the screen stays as it was. In
// every case the line words mirror the cells, the size is one of the six, the chain
// ends on user and hint cells, every reported cell lies on the board, and no cell or
// line beyond the board in play changed. Any breach aborts with a message naming it,
// which libFuzzer reports as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/entry_mode.h"
#include "game/game_files.h"
#include "game/game.h"
#include "game/hint_command.h"
#include "game/play_mode.h"
#include "puzzle/binp_unit.h"
#include "tests/fuzz/command_readers.h"
#include "tests/fuzz/game_invariants.h"
#include "tests/fuzz/game_layout.h"
#include "tests/fuzz/picture_reader.h"

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "open_file_fuzzer: %s\n", what.c_str());
    std::abort();
}

void require(const std::string& problem)
{
    if (!problem.empty()) {
        fail(problem);
    }
}

// The game in progress: '0'/'1' givens, 'o'/'i' user cells, 'O'/'I' hint cells.
// User and hint cells are pushed on the chain row by row; the hint cells after the
// last user cell are the latest hint and stay highlighted.
constexpr std::string_view gameInProgress[10] = {
    "0___1____1", "_1__1__i__", "__0___I___", "o___0____I", "____O_1___",
    "_1_o____0_", "___0__O___", "O_____o_0_", "__1_I_____", "1____o__IO",
};

// What lies beyond the 10 x 10 board: values no command of a 10 x 10 game may change.
constexpr binp_unit::TCell outsideCell{binp_unit::ckHint, 1, 0x77, 1};
constexpr binp_unit::TLine outsideLine{0x2A, 0x3F};

// The game in progress, opened from its own file, with the outside values laid out;
// made once and copied for every input.
const game::Game& gameInProgress10()
{
    static const game::Game state = [] {
        using namespace binp_unit;
        game::Game g;
        game::chooseSize(g, 10);
        for (int y = 1; y <= 10; ++y) {
            for (int x = 1; x <= 10; ++x) {
                const char mark = gameInProgress[y - 1][static_cast<std::size_t>(x - 1)];
                const std::size_t index = std::string_view("_01oiOI").find(mark);
                const auto kind = static_cast<TCellKind>((index + 1) / 2);
                g.board[x][y] = {kind, static_cast<std::uint8_t>(index == 0 ? 0 : (index + 1) % 2), 0, 0};
            }
        }
        g.mode = game::mdPlay;
        g.lastmove = game_layout::pushOnChain(g);
        const std::vector<std::uint8_t> bytes = *game::savedGame(g);
        if (game::openBytes(g, bytes, "game").message != "game loaded") {
            fail("the game in progress does not open");
        }
        for (int x = 1; x <= maxGameSize; ++x) {
            for (int y = 1; y <= maxGameSize; ++y) {
                if (x > 10 || y > 10) {
                    g.board[x][y] = outsideCell;
                }
            }
        }
        for (int line = 11; line <= maxGameSize; ++line) {
            g.rows[line] = outsideLine;
            g.columns[line] = outsideLine;
        }
        return g;
    }();
    return state;
}

void requireSoundGame(const game::Game& g)
{
    if (!binp_unit::isGameSize(g.gamesize)) {
        fail("gamesize " + std::to_string(g.gamesize) + " is not a board size");
    }
    require(invariants::lineWordsProblem(g));
    require(invariants::chainProblem(g, g.lastmove));
}

// Every cell the changes mark lies on the board.
void requireSoundReport(const game::Game& g, const game::TChanges& changes)
{
    const int n = g.gamesize;
    for (const std::uint8_t position : changes.marks) {
        const int x = binp_unit::packedColumn(position);
        const int y = binp_unit::packedRow(position);
        if (x < 1 || x > n || y < 1 || y > n) {
            fail("the changes mark " + invariants::cellName(x, y) + ", outside the board");
        }
    }
}

void requireUntouchedBeyondBoard(const game::Game& g, const game::Game& before)
{
    const int n = g.gamesize;
    for (int x = 1; x <= binp_unit::maxGameSize; ++x) {
        for (int y = 1; y <= binp_unit::maxGameSize; ++y) {
            if ((x > n || y > n) && !(g.board[x][y] == before.board[x][y])) {
                fail("cell " + invariants::cellName(x, y) + " beyond the " + std::to_string(n) + " x " +
                     std::to_string(n) + " board changed");
            }
        }
    }
    for (int line = n + 1; line <= binp_unit::maxGameSize; ++line) {
        if (!(g.rows[line] == before.rows[line]) || !(g.columns[line] == before.columns[line])) {
            fail("line " + std::to_string(line) + " beyond the board changed");
        }
    }
}

// The open applied the size, so that the window draws the board whole; then one
// hint, then "back" until the chain is empty.
void playLoadedGame(game::Game& g, const game::Game& before, const game::TChanges& opened)
{
    if (g.mode != game::mdPlay) {
        fail("a loaded game is not in play mode");
    }
    const int n = g.gamesize;
    if (!opened.sizeApplied) {
        fail("a loaded game is not drawn in full");
    }
    requireSoundGame(g);
    requireSoundReport(g, opened);
    requireUntouchedBeyondBoard(g, before);
    requireSoundReport(g, game::hintCommand(g));
    requireSoundGame(g);
    for (int backs = 0; g.lastmove != 0; ++backs) {
        if (backs > n * n) {
            fail("\"back\" does not empty the chain");
        }
        requireSoundReport(g, game::backCommand(g));
        requireSoundGame(g);
    }
    requireUntouchedBeyondBoard(g, before);
}

// A failed open changes nothing but the puzzle's name, which the caption shows.
void requireUnchanged(const game::Game& g, const game::Game& before, const game::TChanges& refused)
{
    game::Game expected = before;
    expected.puzzlename = g.puzzlename;
    if (!(g == expected)) {
        fail("a failed open changed the game");
    }
    if (refused.sizeApplied || refused.controls || refused.downButton || refused.givensChanged) {
        fail("a failed open reports a change of the screen");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const game::Game& before = gameInProgress10();
    game::Game g = before;
    const game::TChanges changes = game::openBytes(g, std::span(data, size), "fuzzed");
    if (changes.message == "game loaded") {
        playLoadedGame(g, before, changes);
    } else {
        requireUnchanged(g, before, changes);
    }
    command_readers::requireSoundReads(std::span(data, size));
    picture_reader::requireSoundPictureRead(std::span(data, size));
    return 0;
}
