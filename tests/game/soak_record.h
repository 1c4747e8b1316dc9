// What the two soak tests share: the cells picked by a rule, what the soak remembers
// between its steps (the latest hint's cells, each saved game by its file), the
// invariants it judges the game by after every step, and damaged copies of a file.
// The game soak drives the game layer, the window soak the real window; both judge
// the same game by the same rules.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "game/game.h"
#include "puzzle/board.h"
#include "tests/fuzz/game_invariants.h"

namespace soak {

using Positions = std::set<std::uint8_t>;

inline int fromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

inline int below(std::mt19937& random, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

inline Positions cellsWhere(const binp_unit::TBoard& g, bool (*picks)(const binp_unit::TCell&))
{
    Positions cells;
    for (int y = 1; y <= g.gamesize; ++y) {
        for (int x = 1; x <= g.gamesize; ++x) {
            if (picks(g.board[x][y])) {
                cells.insert(binp_unit::packPosition(x, y));
            }
        }
    }
    return cells;
}

inline Positions highlightedCells(const binp_unit::TBoard& g)
{
    return cellsWhere(g, [](const binp_unit::TCell& c) { return c.highlight != 0; });
}

inline Positions hintCells(const binp_unit::TBoard& g)
{
    return cellsWhere(g, [](const binp_unit::TCell& c) { return c.kind == binp_unit::ckHint; });
}

// A copy of bytes (a string or a vector of bytes) cut short, or with one byte changed.
template <typename Bytes>
Bytes damagedCopy(Bytes bytes, std::mt19937& random)
{
    if (below(random, 2) == 0) {
        bytes.resize(static_cast<std::size_t>(below(random, static_cast<int>(bytes.size()))));
    } else {
        bytes[static_cast<std::size_t>(below(random, static_cast<int>(bytes.size())))] =
            static_cast<typename Bytes::value_type>(below(random, 256));
    }
    return bytes;
}

class Record {
public:
    // Before a hint request: which cells are hint cells already.
    void beforeHint(const game::Game& g) { hintsBefore_ = hintCells(g); }

    // After the request, with the message it left: a hint found makes its new cells the
    // latest hint; a search that placed nothing cleared the highlight.
    void afterHint(const game::Game& g, const std::string& message)
    {
        if (message.starts_with("Hint found")) {
            latestHint_.clear();
            for (const std::uint8_t cell : hintCells(g)) {
                if (!hintsBefore_.contains(cell)) {
                    latestHint_.insert(cell);
                }
            }
        } else if (message == "No hints." || message.ends_with("no valid completion") ||
                   message.ends_with(" disagree")) {
            latestHint_.clear();
        }
    }

    // After a press of the coach: a step it placed is the latest hint; a mistake named,
    // or wrong cells taken away, leave the highlight as it was.
    void afterCoach(const game::Game& g)
    {
        Positions placed;
        for (const std::uint8_t cell : hintCells(g)) {
            if (!hintsBefore_.contains(cell)) {
                placed.insert(cell);
            }
        }
        if (!placed.empty()) {
            latestHint_ = placed;
        }
    }

    // After "forward": the hint cells it put back highlighted are the latest hint's
    // again, as they were when "back" took them away.
    void afterForward(const game::Game& g)
    {
        const Positions highlighted = highlightedCells(g);
        for (const std::uint8_t cell : hintCells(g)) {
            if (!hintsBefore_.contains(cell) && highlighted.contains(cell)) {
                latestHint_.insert(cell);
            }
        }
    }

    void hintCancelled() { latestHint_.clear(); }

    // The game as it stands was saved to file.
    void saved(const game::Game& g, const std::string& file)
    {
        saved_[file] = {g.gamesize, g.board, g.lastmove, latestHint_};
    }

    // A file the soak saved, at random; nullopt when it saved none.
    std::optional<std::string> anySavedFile(std::mt19937& random) const
    {
        if (saved_.empty()) {
            return std::nullopt;
        }
        auto file = saved_.begin();
        std::advance(file, below(random, static_cast<int>(saved_.size())));
        return file->first;
    }

    // The game was loaded from file: a game the soak saved there comes back as it was,
    // cell for cell, with its chain head. What differs, or "".
    std::string loaded(const game::Game& g, const std::string& file)
    {
        const auto remembered = saved_.find(file);
        if (remembered == saved_.end()) {
            latestHint_ = highlightedCells(g);
            return {};
        }
        const SavedGame& game = remembered->second;
        latestHint_ = game.latestHint;
        if (g.gamesize != game.size || g.lastmove != game.lastmove) {
            return "the game loaded from " + file + " has another size or chain head than the one saved";
        }
        for (int x = 1; x <= game.size; ++x) {
            for (int y = 1; y <= game.size; ++y) {
                if (!(g.board[x][y] == game.board[x][y])) {
                    return "cell " + invariants::cellName(x, y) + " loaded from " + file + " is not the one saved";
                }
            }
        }
        return {};
    }

    // The first invariant that the game, with message in the message line, breaks; "" when all hold.
    std::string problem(const game::Game& g, const std::string& message)
    {
        std::string found = invariants::lineWordsProblem(g);
        if (found.empty()) {
            found = invariants::chainProblem(g, g.lastmove);
        }
        // Only the cells that the latest hint placed (or that an opened file marked),
        // less those a later command emptied.
        std::erase_if(latestHint_, [&g](std::uint8_t cell) {
            const binp_unit::TCell& c = g.board[binp_unit::packedColumn(cell)][binp_unit::packedRow(cell)];
            return c.kind == binp_unit::ckEmpty && c.highlight == 0;
        });
        if (found.empty() && highlightedCells(g) != latestHint_) {
            found = "the highlighted cells are not those of the latest hint";
        }
        if (found.empty() &&
            !cellsWhere(g, [](const binp_unit::TCell& c) { return c.highlight != 0 && c.kind != binp_unit::ckHint; })
                 .empty()) {
            found = "a cell that is not a hint is highlighted";
        }
        if (found.empty() && g.mode == game::mdEntry &&
            !cellsWhere(g, [](const binp_unit::TCell& c) { return c.kind > binp_unit::ckGiven; }).empty()) {
            found = "entry mode holds user or hint cells";
        }
        if (found.empty() && !invariants::isProgramText(message)) {
            found = "the message line reads \"" + message + "\"";
        }
        return found;
    }

private:
    struct SavedGame {
        std::uint8_t size;
        decltype(binp_unit::TBoard::board) board;
        std::uint8_t lastmove;
        Positions latestHint;
    };

    Positions hintsBefore_;
    Positions latestHint_;
    std::map<std::string, SavedGame> saved_;
};

}  // namespace soak
