// The table of slow boards: boards on which the solver once took far longer than on the
// boards around them, found by hand, by random sweeps or by the slowness fuzzer
// (tests/fuzz/slow_board_fuzzer.cpp). Each is a puzzle text in tests/puzzle/slow_boards/,
// with a comment line on where it came from and one that says what "tavrel solve
// --limit 100" says of it ("# solutions 0", "# solutions at least 100"). The solver's
// tests count each within slowBoardWorkBound, the fuzzer seeds from them, and the
// solver's benchmark times them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

namespace slow_boards {

// The work that no count of any board may take, in the solver's steps: the budget of
// the window's live check (6 to 10 ms), so that no board the table or the fuzzer knows
// makes the window say "not decided".
inline constexpr std::uint64_t slowBoardWorkBound = binp_unit::liveCheckWorkBudget;

struct SlowBoard {
    std::string name;  // the file's name without ".txt"
    binp_unit::Grid grid;
    std::uint64_t solutionsUpTo100 = 0;  // the count, 100 standing for at least 100
};

inline std::uint64_t solutionsOfComment(const std::string& text)
{
    const std::string key = "# solutions ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) {
        throw std::runtime_error("a slow board without its '# solutions' line");
    }
    const std::string count = text.substr(at + key.size(), text.find('\n', at) - at - key.size());
    return count == "at least 100" ? 100 : std::stoull(count);
}

// Every board of the folder TAVREL_SLOW_BOARDS, in the order of their names.
inline std::vector<SlowBoard> slowBoards()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TAVREL_SLOW_BOARDS)) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<SlowBoard> boards;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<binp_unit::Grid> grid = binp_unit::parsePuzzleText(text.str());
        if (!grid) {
            throw std::runtime_error(file.string() + " holds no board");
        }
        boards.push_back({file.stem().string(), *grid, solutionsOfComment(text.str())});
    }
    return boards;
}

}  // namespace slow_boards
