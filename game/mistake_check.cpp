// The mistake check. With one solution, a comparison per cell; with several, one count
// of the whole board, and a bisection of the chain only when it is off track.
#include "mistake_check.h"

#include <optional>
#include <utility>

#include "game.h"
#include "puzzle/board.h"

namespace game {

namespace {

using binp_unit::Grid;
using TFinding = TMistake::TFinding;

// Whether grid has a solution; nothing when the budget ran out first.
std::optional<bool> hasSolution(const Grid& grid, std::uint64_t workBudget)
{
    const binp_unit::SolutionCount counted = binp_unit::countSolutions(grid, 1, workBudget);
    if (!counted.decided) {
        return std::nullopt;
    }
    return counted.count != 0;
}

constexpr TMistake undecided{TFinding::undecided, 0, 0, 0};

// filled less the cells of chain.
Grid withoutChain(Grid filled, std::span<const TChainMove> chain)
{
    for (const TChainMove& move : chain) {
        binp_unit::setCellDigit(filled, move.x, move.y, -1);
    }
    return filled;
}

bool agrees(const Grid& solution, const TChainMove& move)
{
    return binp_unit::cellDigit(solution, move.x, move.y) == move.digit;
}

TMistake onChain(std::span<const TChainMove> chain, std::size_t index)
{
    const TChainMove& move = chain[index];
    return {TFinding::onChain, move.x, move.y, backPressesToRemove(chain, index)};
}

TMistake againstSolution(const Grid& solution, const Grid& filled, std::span<const TChainMove> chain)
{
    const Grid offChain = withoutChain(filled, chain);
    for (int y = 1; y <= filled.size; ++y) {
        for (int x = 1; x <= filled.size; ++x) {
            const int digit = binp_unit::cellDigit(offChain, x, y);
            if (digit >= 0 && digit != binp_unit::cellDigit(solution, x, y)) {
                return {TFinding::beforeChain, x, y, 0};
            }
        }
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (!agrees(solution, chain[i])) {
            return onChain(chain, i);
        }
    }
    return {};
}

// Several solutions: the first prefix of the chain, on top of the cells off it, that
// leaves none. The whole board leaves none, so there is one.
TMistake bisectChain(const Grid& filled, std::span<const TChainMove> chain, std::uint64_t workBudget)
{
    const Grid offChain = withoutChain(filled, chain);
    const std::optional<bool> offChainSolved = hasSolution(offChain, workBudget);
    if (!offChainSolved) {
        return undecided;
    }
    if (!*offChainSolved) {
        return {TFinding::beforeChain, 0, 0, 0};
    }
    // offChain plus moves 0..low-1 has a solution; plus moves 0..high-1 has none.
    std::size_t low = 0;
    std::size_t high = chain.size();
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        Grid prefix = offChain;
        for (std::size_t i = 0; i < middle; ++i) {
            binp_unit::setCellDigit(prefix, chain[i].x, chain[i].y, chain[i].digit);
        }
        const std::optional<bool> prefixSolved = hasSolution(prefix, workBudget);
        if (!prefixSolved) {
            return undecided;
        }
        (*prefixSolved ? low : high) = middle;
    }
    return onChain(chain, high - 1);
}

}  // namespace

TMistake findMistake(const binp_unit::SolutionCount& givensCount, const Grid& filled,
                     std::span<const TChainMove> chain, std::uint64_t workBudget)
{
    if (!givensCount.decided) {
        return undecided;
    }
    if (givensCount.count == 0) {
        return {TFinding::noSolution, 0, 0, 0};
    }
    if (givensCount.count == 1) {
        return againstSolution(givensCount.solution, filled, chain);
    }
    const std::optional<bool> filledSolved = hasSolution(filled, workBudget);
    if (!filledSolved) {
        return undecided;
    }
    if (*filledSolved) {
        return {};
    }
    return bisectChain(filled, chain, workBudget);
}

int backPressesToRemove(std::span<const TChainMove> chain, std::size_t index)
{
    int presses = 0;
    std::size_t height = chain.size();  // moves still on the chain
    while (height > index) {
        ++presses;
        --height;
        while (height > 0 && !chain[height - 1].user) {
            --height;
        }
    }
    return presses;
}

std::vector<TChainMove> chainOfBoard(const Game& g)
{
    std::vector<TChainMove> chain;
    for (std::uint8_t p = g.lastmove; p != 0;) {
        const int x = binp_unit::packedColumn(p);
        const int y = binp_unit::packedRow(p);
        const binp_unit::TCell& cell = g.board[x][y];
        chain.push_back({x, y, cell.digit, cell.kind == binp_unit::ckUser});
        p = cell.link;
    }
    return {chain.rbegin(), chain.rend()};
}

binp_unit::SolutionCount givensSolutions(const Grid& givens, std::uint64_t workBudget)
{
    thread_local std::optional<std::pair<Grid, std::uint64_t>> counted;
    thread_local binp_unit::SolutionCount count;
    if (counted != std::pair(givens, workBudget)) {
        count = binp_unit::countSolutions(givens, 2, workBudget);
        counted = std::pair(givens, workBudget);
    }
    return count;
}


}  // namespace game
