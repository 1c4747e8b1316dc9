// Side by side: Debian's sgt-unruly (package sgt-puzzles) and Tavrel, each making 100
// puzzles of 14 x 14 at its middle level, in one run on whatever processor the runner
// is pinned to; the child process inherits the pinning, so both search on the same
// processor. sgt-unruly runs only as a black box through its command line.
//
// A round times sgt-unruly making 1 and then 101 puzzles, and takes the difference as
// the cost of 100, so that its start-up (it looks for a display first) does not count
// against it; then it times Tavrel making 100 in this process. The figures are the
// medians over the rounds. Givens, as read off its output: it prints each puzzle as
// SIZEu:CODE, where a letter from a to y (either case) of CODE stands for that many
// empty cells (a none) ended by a given, z for 25 empty cells alone, and the last
// given falls one past the board; every code is checked to cover the board exactly.
//
// Without sgt-unruly installed the runner says so and ends with status 0.
#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "puzzle/generator.h"

namespace {

constexpr int puzzles = 100;
constexpr int boardSize = 14;

std::optional<std::string> unrulyProgram()
{
    for (const char* path : {"/usr/games/sgt-unruly", "/usr/bin/sgt-unruly"}) {
        if (access(path, X_OK) == 0) {
            return path;
        }
    }
    return std::nullopt;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs sgt-unruly for count puzzles; its standard output, and the wall time it took.
std::pair<std::string, double> runUnruly(const std::string& program, int count)
{
    const std::string command =
        program + " --generate " + std::to_string(count) + " 14x14udn 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start " + program);
    }
    std::string output;
    char buffer[4096];
    for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    if (pclose(pipe) != 0) {
        throw std::runtime_error(program + " failed");
    }
    return {output, secondsSince(start)};
}

// The givens of every puzzle line of sgt-unruly's output.
std::vector<int> unrulyGivens(const std::string& output)
{
    std::vector<int> givens;
    std::size_t begin = 0;
    for (std::size_t end; (end = output.find('\n', begin)) != std::string::npos; begin = end + 1) {
        const std::string line = output.substr(begin, end - begin);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        int cells = 0;
        int count = 0;
        for (const char c : line.substr(colon + 1)) {
            const int letter = std::tolower(static_cast<unsigned char>(c)) - 'a';
            const bool given = letter < 25;
            cells += letter + (given ? 1 : 0);
            count += given ? 1 : 0;
        }
        if (cells != boardSize * boardSize + 1) {
            throw std::runtime_error("unexpected puzzle code " + line);
        }
        givens.push_back(count - 1);
    }
    return givens;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double mean(const std::vector<int>& values)
{
    double sum = 0;
    for (const int v : values) {
        sum += v;
    }
    return sum / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::optional<std::string> unruly = unrulyProgram();
    if (!unruly) {
        std::cout << "sgt-unruly is not installed (Debian package sgt-puzzles): comparison skipped\n";
        return 0;
    }
    std::vector<double> theirs;
    std::vector<double> ours;
    std::vector<int> theirGivens;
    std::vector<int> ourGivens;
    for (int round = 0; round < rounds; ++round) {
        const double startUp = runUnruly(*unruly, 1).second;
        const auto [output, total] = runUnruly(*unruly, puzzles + 1);
        theirs.push_back((total - startUp) / puzzles);
        if (round == 0) {
            theirGivens = unrulyGivens(output);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < puzzles; ++k) {
            const auto puzzle = binp_unit::generatePuzzle(
                boardSize, binp_unit::Level::medium,
                binp_unit::puzzleSeed(static_cast<std::uint64_t>(round), static_cast<std::uint64_t>(k)));
            if (round == 0) {
                int count = 0;
                for (const binp_unit::TLine& row : puzzle.value().rows) {
                    count += std::popcount(row.known);
                }
                ourGivens.push_back(count);
            }
        }
        ours.push_back(secondsSince(start) / puzzles);
    }
    const double theirTime = median(theirs);
    const double ourTime = median(ours);
    std::printf("14 x 14, %d puzzles per round, median of %d rounds, one processor\n", puzzles, rounds);
    std::printf("  sgt-unruly 14x14udn  %7.3f ms per puzzle, %5.1f givens on average\n", theirTime * 1e3,
                mean(theirGivens));
    std::printf("  Tavrel medium        %7.3f ms per puzzle, %5.1f givens on average\n", ourTime * 1e3,
                mean(ourGivens));
    std::printf("  Tavrel is %.1f times as fast\n", theirTime / ourTime);
    return 0;
}
