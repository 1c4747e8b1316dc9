// Writes the puzzle text on standard input as a SAT problem in DIMACS CNF on standard
// output: variable y * N + x + 1 is cell (x, y) from 0 holding a 1. The clauses are the
// givens; for every three cells side by side in a line, not all 0 and not all 1; for
// every N/2 + 1 cells of a line, not all 0 and not all 1; and for every two lines of
// one orientation, a variable per place that is true only where they differ, one of
// which must be true. The encoding of choice for solvers without cardinality
// constraints: it keeps their propagation as strong as the rules' own.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_text.h"

namespace {

using Clause = std::vector<int>;

// Every clause over the subsets of line with count cells, all of them negated or not.
void noSubsetAlike(const std::vector<int>& line, std::size_t count, std::vector<Clause>& clauses)
{
    std::vector<int> chosen;
    const auto choose = [&](const auto& self, std::size_t from) -> void {
        if (chosen.size() == count) {
            Clause negated;
            for (const int v : chosen) {
                negated.push_back(-v);
            }
            clauses.push_back(chosen);
            clauses.push_back(negated);
            return;
        }
        for (std::size_t i = from; i < line.size(); ++i) {
            chosen.push_back(line[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    choose(choose, 0);
}

}  // namespace

int main()
{
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    const std::optional<binp_unit::Grid> board = binp_unit::parsePuzzleText(text);
    if (!board) {
        std::fprintf(stderr, "board_cnf: no puzzle text on standard input\n");
        return 2;
    }
    const int n = board->size;
    std::vector<Clause> clauses;
    std::vector<std::vector<int>> lines(static_cast<std::size_t>(2 * n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int variable = y * n + x + 1;
            lines[static_cast<std::size_t>(y)].push_back(variable);
            lines[static_cast<std::size_t>(n + x)].push_back(variable);
            const int digit = binp_unit::cellDigit(*board, x + 1, y + 1);
            if (digit >= 0) {
                clauses.push_back({digit == 1 ? variable : -variable});
            }
        }
    }
    for (const std::vector<int>& line : lines) {
        for (std::size_t i = 0; i + 2 < line.size(); ++i) {
            clauses.push_back({line[i], line[i + 1], line[i + 2]});
            clauses.push_back({-line[i], -line[i + 1], -line[i + 2]});
        }
        noSubsetAlike(line, line.size() / 2 + 1, clauses);
    }
    int variables = n * n;
    for (const int first : {0, n}) {
        for (int a = first; a < first + n; ++a) {
            for (int b = a + 1; b < first + n; ++b) {
                Clause somewhereDifferent;
                for (int k = 0; k < n; ++k) {
                    const int differ = ++variables;
                    const int p = lines[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
                    const int q = lines[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
                    clauses.push_back({-differ, p, q});
                    clauses.push_back({-differ, -p, -q});
                    somewhereDifferent.push_back(differ);
                }
                clauses.push_back(somewhereDifferent);
            }
        }
    }
    std::printf("p cnf %d %zu\n", variables, clauses.size());
    for (const Clause& clause : clauses) {
        for (const int literal : clause) {
            std::printf("%d ", literal);
        }
        std::printf("0\n");
    }
    return 0;
}
