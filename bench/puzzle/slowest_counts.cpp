// The slowest counts over a folder of boards, such as a slowness fuzzer's corpus: every
// puzzle text among the files counted to 1, to 2 and to the check panel's 100, as the
// coach, `tavrel solve` and the window count, by the steps each count takes (the same
// on every machine) and, for the slowest, by time on this one (the fastest of five).
// Not a Google Benchmark program: its input is whatever folder a run produced.
//   slowest_counts FOLDER-OR-FILE... [--show K]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

namespace {

struct Count {
    std::string file;
    std::uint64_t limit = 0;
    std::uint64_t steps = 0;
    binp_unit::Grid board;
};

std::optional<binp_unit::Grid> boardOfFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return binp_unit::parsePuzzleText(text.str());
}

double fastestMilliseconds(const binp_unit::Grid& board, std::uint64_t limit)
{
    double fastest = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const binp_unit::SolutionCount counted = binp_unit::countSolutions(board, limit);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count() + (counted.decided ? 0.0 : 1e300));
    }
    return fastest;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    std::size_t shown = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--show" && i + 1 < argc) {
            shown = std::strtoul(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(argument)) {
            std::copy(std::filesystem::directory_iterator(argument), std::filesystem::directory_iterator(),
                      std::back_inserter(files));
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: slowest_counts FOLDER-OR-FILE... [--show K]\n");
        return 2;
    }
    std::vector<Count> counts;
    std::size_t boards = 0;
    for (const std::filesystem::path& file : files) {
        const std::optional<binp_unit::Grid> board = boardOfFile(file);
        if (!board) {
            continue;
        }
        ++boards;
        for (const std::uint64_t limit : {1u, 2u, 100u}) {
            counts.push_back({file.filename().string(), limit, binp_unit::countSolutions(*board, limit).steps, *board});
        }
    }
    std::sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) { return a.steps > b.steps; });
    std::printf("%zu boards of %zu files, %zu counts\n", boards, files.size(), counts.size());
    for (std::size_t i = 0; i < std::min(shown, counts.size()); ++i) {
        const Count& count = counts[i];
        std::printf("%10llu steps %8.3f ms  to %3llu  %s\n", static_cast<unsigned long long>(count.steps),
                    fastestMilliseconds(count.board, count.limit), static_cast<unsigned long long>(count.limit),
                    count.file.c_str());
    }
    return 0;
}
