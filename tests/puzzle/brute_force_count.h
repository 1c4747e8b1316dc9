// A solution counter for the solver's tests, written to be obviously right rather than
// fast: rows are tried one after another from every line that has N/2 of each digit and
// no three equal side by side; a row must keep the givens, differ from the rows above
// it and leave no column with three equal digits side by side or more than N/2 of one
// digit; a full grid counts when its columns are pairwise different. It shares no code
// with the solver.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/grid.h"

namespace brute_force {

// The digits of a grid, rows[y][x] from 0, with -1 for an empty cell.
using Digits = std::vector<std::vector<int>>;

inline Digits digitsOf(const binp_unit::Grid& grid)
{
    Digits digits(static_cast<std::size_t>(grid.size), std::vector<int>(static_cast<std::size_t>(grid.size)));
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            digits[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = binp_unit::cellDigit(grid, x, y);
        }
    }
    return digits;
}

// Whether cells, all filled, hold no three equal side by side and at most half of each digit.
inline bool keepsLineRules(const std::vector<int>& cells, std::size_t half)
{
    std::size_t ones = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ones += static_cast<std::size_t>(cells[i]);
        if (i >= 2 && cells[i] == cells[i - 1] && cells[i] == cells[i - 2]) {
            return false;
        }
    }
    return ones <= half && cells.size() - ones <= half;
}

class Counter {
public:
    explicit Counter(const binp_unit::Grid& puzzle) : givens_(digitsOf(puzzle)), size_(givens_.size())
    {
        for (unsigned bits = 0; bits < (1u << size_); ++bits) {
            std::vector<int> line;
            for (std::size_t i = 0; i < size_; ++i) {
                line.push_back(static_cast<int>((bits >> i) & 1));
            }
            if (keepsLineRules(line, size_ / 2)) {
                lines_.push_back(line);
            }
        }
    }

    // Every solution, in no particular order.
    std::vector<Digits> solutions()
    {
        found_.clear();
        grid_.clear();
        columns_.assign(size_, {});
        addRows();
        return found_;
    }

private:
    Digits givens_;
    std::size_t size_;
    std::vector<std::vector<int>> lines_;
    Digits grid_;
    Digits columns_;  // the columns of grid_, as far as its rows go
    std::vector<Digits> found_;

    bool fits(const std::vector<int>& line) const
    {
        const std::vector<int>& givens = givens_[grid_.size()];
        for (std::size_t x = 0; x < size_; ++x) {
            if (givens[x] >= 0 && givens[x] != line[x]) {
                return false;
            }
        }
        for (const std::vector<int>& row : grid_) {
            if (row == line) {
                return false;
            }
        }
        return true;
    }

    bool columnsKeepRules() const
    {
        for (std::size_t x = 0; x < size_; ++x) {
            if (!keepsLineRules(columns_[x], size_ / 2)) {
                return false;
            }
        }
        return true;
    }

    bool columnsDiffer() const
    {
        for (std::size_t a = 0; a < size_; ++a) {
            for (std::size_t b = a + 1; b < size_; ++b) {
                if (columns_[a] == columns_[b]) {
                    return false;
                }
            }
        }
        return true;
    }

    void addRows()
    {
        if (grid_.size() == size_) {
            if (columnsDiffer()) {
                found_.push_back(grid_);
            }
            return;
        }
        for (const std::vector<int>& line : lines_) {
            if (!fits(line)) {
                continue;
            }
            grid_.push_back(line);
            for (std::size_t x = 0; x < size_; ++x) {
                columns_[x].push_back(line[x]);
            }
            if (columnsKeepRules()) {
                addRows();
            }
            for (std::vector<int>& column : columns_) {
                column.pop_back();
            }
            grid_.pop_back();
        }
    }
};

}  // namespace brute_force
