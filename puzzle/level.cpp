// The level is read off the strategies in the order a player meets them: line
// completion alone, then with the twin line, then with one-cell trials. Each step
// goes on from where the one before stopped, since the strategies only add cells.
#include "level.h"

#include <array>

#include "cell_trials.h"
#include "hint_fixpoint.h"

namespace binp_unit {

namespace {

constexpr std::array<std::string_view, 4> levelNames = {"easy", "medium", "hard", "extreme"};

}  // namespace

std::string_view levelName(Level level)
{
    return levelNames.at(static_cast<std::size_t>(level));
}

std::optional<Level> levelFromName(std::string_view name)
{
    for (std::size_t k = 0; k < levelNames.size(); ++k) {
        if (levelNames.at(k) == name) {
            return static_cast<Level>(k);
        }
    }
    return std::nullopt;
}

std::optional<Level> levelUpTo(const Grid& puzzle, const Grid& solution, Level ceiling, LineCompletionMemo& memo)
{
    LineGrid lines = lineGridOf(puzzle);
    const Closure alone = closeUnderStrategies(lines, Strategies::lineCompletion, allLines, memo).closure;
    if (alone == Closure::complete) {
        return Level::easy;
    }
    if (alone == Closure::broken || ceiling == Level::easy) {
        return std::nullopt;
    }
    if (closeUnderStrategies(lines, Strategies::withTwin, 0, memo).closure == Closure::complete) {
        return Level::medium;
    }
    if (ceiling == Level::medium) {
        return std::nullopt;
    }
    if (closeWithTrials(lines, solution, memo)) {
        return Level::hard;
    }
    if (ceiling == Level::hard) {
        return std::nullopt;
    }
    return Level::extreme;
}

Level puzzleLevel(const Grid& puzzle, const Grid& solution)
{
    LineCompletionMemo memo(puzzle.size);
    return levelUpTo(puzzle, solution, Level::extreme, memo).value_or(Level::extreme);
}

}  // namespace binp_unit
