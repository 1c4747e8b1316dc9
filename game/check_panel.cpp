// The check panel's texts, from a count of the givens' solutions.
#include "check_panel.h"

#include "changes.h"

namespace game {

std::string verdictText(const binp_unit::SolutionCount& count)
{
    // Comes first because a count cut short proves nothing, not even that there is no solution
    // when it stands at 0.
    if (!count.decided) {
        return "not decided";
    }
    if (count.count == 0) {
        return "no solution";
    }
    if (count.count == 1) {
        return "1 solution";
    }
    // The live count is asked to stop at the limit, so 100 means at least 100, while 99 is exact.
    if (count.count >= liveCheckLimit) {
        return std::to_string(liveCheckLimit) + "+ solutions";
    }
    return std::to_string(count.count) + " solutions";
}

TCheckPanelText liveCheck(const binp_unit::Grid& puzzle, std::uint64_t workBudget)
{
    const binp_unit::SolutionCount count = binp_unit::countSolutions(puzzle, liveCheckLimit, workBudget);
    // The level is worked out only for a unique solution, from the solution the count has already
    // found.
    if (count.decided && count.count == 1) {
        return uniqueSolutionText(binp_unit::puzzleLevel(puzzle, count.solution));
    }
    return {verdictText(count), ""};
}

TCheckPanelText uniqueSolutionText(binp_unit::Level level)
{
    // Goes through verdictText with a decided count of one, so the wording matches that of a live
    // count.
    return {verdictText({1, true, {}}), std::string(binp_unit::levelName(level))};
}

TCheckPanelText missingLevelText(binp_unit::Level level, int size)
{
    const std::string side = std::to_string(size);
    return {"no " + std::string(binp_unit::levelName(level)), "at " + side + " x " + side};
}

std::optional<TCheckPanelText> checkPanelAfter(const Game& g, const TChanges& changes)
{
    // A named text wins even when givensChanged is set, which spares a count whose answer is
    // already known.
    if (changes.checkPanel) {
        return changes.checkPanel;
    }
    if (changes.givensChanged) {
        return liveCheck(binp_unit::givensOfBoard(g));
    }
    return std::nullopt;
}

}  // namespace game
