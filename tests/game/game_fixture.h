// What the game tests share: a game of its own for every test, boards laid out
// from little pictures and read back as pictures, the move chain as cell names, and
// the operations of the game named by a word, so that a case is a line of a table.
//
// Pictures are rows, cell 1 first: '_' empty, '0' and '1' givens, 'o' and 'i' user
// cells, 'O' and 'I' hint cells.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_pictures.h"
#include "game/cell_keys.h"
#include "game/changes.h"
#include "game/coach.h"
#include "game/board_press.h"
#include "game/entry_mode.h"
#include "game/game.h"
#include "game/guesses.h"
#include "game/hint_command.h"
#include "game/play_mode.h"
#include "puzzle/binp_unit.h"

// "(2, 3)"; "-" for no cell.
inline std::string cellName(std::uint8_t position)
{
    if (position == 0) {
        return "-";
    }
    std::string name = "(";
    name.append(std::to_string(binp_unit::packedColumn(position)))
        .append(", ")
        .append(std::to_string(binp_unit::packedRow(position)))
        .append(")");
    return name;
}

inline std::vector<std::string> cellNames(const std::vector<std::uint8_t>& positions)
{
    std::vector<std::string> names;
    for (const std::uint8_t position : positions) {
        names.push_back(cellName(position));
    }
    return names;
}

// A table's row named as a test: the words of its name run together, each capitalised
// ("back after a hint" reads BackAfterAHint).
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    bool upper = true;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        if (*p == ' ') {
            upper = true;
        } else if (std::isalnum(static_cast<unsigned char>(*p)) != 0) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        }
    }
    return name;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { game::chooseSize(g, 10); }

    game::Game g;

    // The picture's size chosen, its givens entered, and play mode when play: the
    // cells the picture names as user or hint cells are then written as they stand,
    // outside the chain.
    void lay(const Picture& rows, bool play)
    {
        const int size = static_cast<int>(rows.size());
        game::chooseSize(g, size);
        for (int y = 1; y <= size; ++y) {
            for (int x = 1; x <= size; ++x) {
                const auto mark = std::string_view("_01oiOI").find(rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]);
                const auto kind = static_cast<binp_unit::TCellKind>((mark + 1) / 2);
                g.board[x][y] = {kind, static_cast<std::uint8_t>(mark == 0 ? 0 : (mark + 1) % 2), 0, 0};
            }
        }
        binp_unit::rebuildMasksFromCells(g);
        if (play) {
            game::enterPlayMode(g);
        }
    }


    // The chain from its head down, as cell names.
    std::vector<std::string> chain() const
    {
        std::vector<std::string> names;
        for (std::uint8_t p = g.lastmove; p != 0 && names.size() <= 196;
             p = g.board[binp_unit::packedColumn(p)][binp_unit::packedRow(p)].link) {
            names.push_back(cellName(p));
        }
        return names;
    }

    std::vector<std::string> highlighted() const
    {
        std::vector<std::string> names;
        for (int y = 1; y <= g.gamesize; ++y) {
            for (int x = 1; x <= g.gamesize; ++x) {
                if (g.board[x][y].highlight != 0) {
                    names.push_back(cellName(binp_unit::packPosition(x, y)));
                }
            }
        }
        return names;
    }

    // Each operation of steps in turn; what the last one reported.
    game::TChanges runAll(const std::vector<std::string>& steps)
    {
        game::TChanges changes;
        for (const std::string& step : steps) {
            changes = run(step);
        }
        return changes;
    }

    // One operation by its word: "press X Y", "key X Y 0", "key X Y 1", "key X Y del"
    // (the keys on the cursor's cell), "clear", "new", "play", "back", "backspace",
    // "org", "hint", "hint key", "esc", "coach", "forward", "mark", "to mark", "counts".
    game::TChanges run(const std::string& step)
    {
        int x = 0;
        int y = 0;
        if (step.starts_with("press ")) {
            std::sscanf(step.c_str(), "press %d %d", &x, &y);
            return game::boardPress(g, x, y);
        }
        if (step.starts_with("key ")) {
            char what[4] = {};
            std::sscanf(step.c_str(), "key %d %d %3s", &x, &y, what);
            const std::string_view asked = what;
            return game::cellKey(g, x, y, asked == "del" ? std::nullopt : std::optional<std::uint8_t>(asked == "1"));
        }
        using Operation = game::TChanges (*)(game::Game&);
        static const std::map<std::string, Operation, std::less<>> operations = {
            {"clear", game::clearCommand},
            {"new", [](game::Game& game) { return game::switchMode(game, game::mdEntry); }},
            {"play", [](game::Game& game) { return game::switchMode(game, game::mdPlay); }},
            {"back", game::backCommand},
            {"backspace", game::backKey},
            {"org", game::orgCommand},
            {"hint", game::hintCommand},
            {"hint key", game::hintKey},
            {"esc", game::cancelHint},
            {"coach", game::coachCommand},
            {"forward", game::forwardCommand},
            {"mark", game::setMark},
            {"to mark", game::backToMark},
            {"counts", game::toggleLineCounts},
        };
        if (const auto found = operations.find(step); found != operations.end()) {
            return found->second(g);
        }
        ADD_FAILURE() << "no operation " << step;
        return {};
    }
};
