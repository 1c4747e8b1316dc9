// What must hold of the game after any command, as checks that name the first thing
// broken; an empty text means all holds. The open-file fuzzer and the two soak tests
// share them, so all judge the game by the same rules.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board.h"

namespace invariants {

// Appended piece by piece: GCC 12 at -O3 warns falsely of an overlapping copy in
// "(" + std::to_string(x).
inline std::string cellName(int x, int y)
{
    std::string name = "(";
    name.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
    return name;
}

// Lines 1..N against the cells of every kind: known where filled, value where a 1.
inline std::string lineWordsProblem(const binp_unit::TBoard& b)
{
    using namespace binp_unit;
    // The names bind to the board's members by position, so their order here has to follow the
    // order in which TBoard declares them.
    const auto& [board, rows, columns, gamesize, fullmask, validlines] = b;
    for (int line = 1; line <= gamesize; ++line) {
        TLine row;
        TLine column;
        for (int i = 1; i <= gamesize; ++i) {
            // Position 1 is the lowest bit: i = 3 gives 1 << 2 = 4.
            const auto bit = static_cast<std::uint16_t>(1 << (i - 1));
            // The board is indexed column first, so board[i][line] walks along row line while
            // board[line][i] walks down column line. Each cell is a copy, but the words are held
            // by pointer, so the updates below reach row and column themselves.
            for (auto [cell, words] : {std::pair{board[i][line], &row}, std::pair{board[line][i], &column}}) {
                // An empty cell leaves both bits clear, a filled 0 sets only the known bit and a
                // filled 1 sets both. A row that starts 0, empty, 1 and is empty after that gives
                // known = 1 + 4 = 5 and value = 4.
                if (cell.kind != ckEmpty) {
                    words->known |= bit;
                    words->value |= cell.digit != 0 ? bit : 0;
                }
            }
        }
        // The row of a number is compared before the column of the same number, so a cell changed
        // without its words is reported at the lower of its two line numbers, and as a row when
        // they are equal.
        if (rows[line] != row) {
            return "the words of row " + std::to_string(line) + " do not mirror its cells";
        }
        if (columns[line] != column) {
            return "the words of column " + std::to_string(line) + " do not mirror its cells";
        }
    }
    return {};
}

// The chain from head ends within N * N cells, and every cell on it is a filled user
// or hint cell of the N x N board.
inline std::string chainProblem(const binp_unit::TBoard& b, std::uint8_t head)
{
    using namespace binp_unit;
    const auto& board = b.board;
    const int n = b.gamesize;
    int steps = 0;
    // Position 0 marks the end of the chain, so a head of 0 is an empty chain and passes at once.
    for (std::uint8_t position = head; position != 0;) {
        // A chain that visits no cell twice has at most n * n cells, so one step more proves a
        // loop: on a 10 x 10 board the 101st step fails. Without this bound a looping chain would
        // keep the walk going for ever.
        if (++steps > n * n) {
            return "the move chain does not end";
        }
        const int x = packedColumn(position);
        const int y = packedRow(position);
        // Columns and rows count from 1. This test has to come before board[x][y] is read, because
        // a damaged position can name a cell outside the board in play: on a 10 x 10 board 0xBB
        // unpacks to column 11 and row 11.
        if (x < 1 || x > n || y < 1 || y > n) {
            return "the move chain names " + cellName(x, y) + ", outside the board";
        }
        const TCell& cell = board[x][y];
        // Givens and empty cells are never pushed on the chain, so meeting one means that a link
        // or the head is wrong.
        if (cell.kind != ckUser && cell.kind != ckHint) {
            return "the move chain names " + cellName(x, y) + ", which is neither a user nor a hint cell";
        }
        // The link names the cell pushed just before this one, so the walk runs from the latest
        // move back to the first.
        position = cell.link;
    }
    return {};
}

// True when text is pattern with each '#' standing for a decimal number.
inline bool matchesPattern(std::string_view text, std::string_view pattern)
{
    // The index t is the first character of text not yet matched; it only moves forward, as
    // nothing here backtracks.
    std::size_t t = 0;
    for (const char p : pattern) {
        if (p != '#') {
            // The end of the text is tested first, so text[t] is never read past it, and t moves
            // on only when there was a character to compare.
            if (t == text.size() || text[t++] != p) {
                return false;
            }
            continue;
        }
        // A '#' takes the whole run of digits, so a pattern must not put a digit or another '#'
        // straight after it: "##" could match nothing, as the first would leave no digit for the
        // second.
        const std::size_t start = t;
        while (t < text.size() && text[t] >= '0' && text[t] <= '9') {
            ++t;
        }
        // At least one digit is needed, and a sign is not one: "row #" takes "row 10" but neither
        // "row " nor "row -1".
        if (t == start) {
            return false;
        }
    }
    // Text left over after the pattern is a mismatch, so the empty pattern matches only the empty
    // text.
    return t == text.size();
}

// Every text the program writes into the message line.
inline bool isProgramText(const std::string& text)
{
    // The list is built on the first call and kept, so later calls pay only for the matching.
    static const std::vector<std::string> patterns = [] {
        std::vector<std::string> all = {"", "Game Solved. Congratulations!", "Game Solved. Hints: #", "No hints.",
                                        "use <BACK> button.", "cannot change hint", "select PLAY for game saving",
                                        "puzzle saved", "Save cancelled", "write error", "game loaded",
                                        "Load cancelled", "read error", "wrong filetype", "data error",
                                        "clipboard holds no puzzle",
                                        "solution: row # column # = #: the only solution holds it",
                                        "mistake in row # column #: # press of back takes it away",
                                        "mistake in row # column #: # presses of back take it away",
                                        "mistake before the chain: row # column #; coach again takes the wrong cells away",
                                        "mistake before the chain; org starts the board again",
                                        "the givens have no solution", "no step: more than one solution remains",
                                        "the coach helps in play mode: press play", "coach took # wrong cell away",
                                        "coach took # wrong cells away",
                                        "forward: row # column # = # is back",
                                        "forward: # cells are back, up to row # column # = #", "nothing to redo",
                                        "mark set at row # column #", "mark # set at row # column #",
                                        "mark set at the start of the chain", "mark # set at the start of the chain",
                                        "the mark stands at row # column # already",
                                        "the mark stands at the start of the chain already",
                                        "back to the mark: # cell taken back", "back to the mark: # cells taken back",
                                        "the mark at row # column # is taken away",
                                        "the mark at the start of the chain is taken away", "no mark to go back to",
                                        "marks are set in play mode: press play",
                                        "mistake in row # column #, after the mark: back to the mark takes it away",
                                        "line counts shown", "line counts hidden"};
        const std::string next = " <SPACE> for next hint, <ECS> to cancel hint";
        for (const std::string line : {"row", "column"}) {
            for (const char* rule : {"000 detected", "111 detected", "too many zeros", "too many ones",
                                     "no valid completion"}) {
                all.push_back("error in " + line + " #: " + rule);
            }
            all.push_back("error: duplicate " + line + "s # , #");
            // The inner loop runs over both words for each outer one, which gives four texts,
            // those naming two rows or two columns among them.
            for (const std::string other : {"row", "column"}) {
                all.push_back("error: " + line + " # and " + other + " # disagree");
            }
            all.push_back("Hint found in " + line + " #" + next);
            // The coach's steps.
            const std::string step = ": row # column # = #: ";
            all.push_back("pair" + step + "next to two #s side by side in " + line + " #");
            all.push_back("gap" + step + "between two #s in " + line + " #");
            all.push_back("full" + step + line + " # has all its #s");
            // The last cell, which a pair, a gap or a full line always gives, solves the game.
            for (const std::string& last : {"pair" + step + "next to two #s side by side in " + line + " #",
                                           "gap" + step + "between two #s in " + line + " #",
                                           "full" + step + line + " # has all its #s"}) {
                // These stand beside the plain step texts and do not replace them: matchesPattern
                // wants the whole text matched, so a step with this ending would fail against the
                // pattern without it.
                all.push_back(last + ". Game Solved. Hints: #");
            }
            all.push_back("one left" + step + line + " # lacks one #, and a # here would force #");
            all.push_back("completion" + step + "every valid way to fill " + line + " # has it");
            all.push_back("twin" + step + "else " + line + " # would equal " + line + " #");
            for (const std::string& trial :
                 {"trial" + step + "a # here fails: ", "deep trial" + step + "a # here fails deeper: "}) {
                // Both kinds of trial can end in either contradiction, which makes four patterns
                // for rows and four for columns.
                all.push_back(trial + line + " # cannot be completed");
                all.push_back(trial + line + "s # and # become equal");
            }
            all.push_back("Hint found comparing " + line + "s #, #" + next);
        }
        return all;
    }();
    // One matching pattern is enough, and the search stops at the first.
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& p) { return matchesPattern(text, p); });
}

}  // namespace invariants
