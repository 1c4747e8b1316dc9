// The picture reading's accuracy over a set of boards larger than the tests read:
// every size in three faces, clean and under every distortion of the photo test, with
// other puzzles and other noise. Prints, per set, the cells and the boards read right,
// the boards read wrong with no cell marked unsure and their givens still leaving a
// solution (which nothing would show the person), and the slowest reading.
//   picture_accuracy             the figures
//   picture_accuracy --photo F   writes the benchmark's 12-megapixel photo to F, for
//                                /usr/bin/time -v tavrel read F
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "puzzle/generator.h"
#include "puzzle/solver.h"
#include "twelve_megapixel_photo.h"

namespace {

using namespace board_pictures;

struct PhotoSet {
    const char* name;
    std::vector<Photo> photos;
};

struct Tally {
    int cells = 0;
    int cellsRight = 0;
    int boards = 0;
    int boardsRight = 0;
    int wrongUnmarked = 0;
    double slowest = 0;
};

// puzzle's digits as its colours read: the first given's colour is 0.
binp_unit::Grid asColoursRead(binp_unit::Grid puzzle)
{
    const std::vector<std::int8_t> digits = digitsOf(puzzle);
    const auto first = std::find_if(digits.begin(), digits.end(), [](std::int8_t d) { return d >= 0; });
    if (first != digits.end() && *first == 1) {
        for (int cell = 0; cell < puzzle.size * puzzle.size; ++cell) {
            const std::int8_t digit = digits[static_cast<std::size_t>(cell)];
            binp_unit::setCellDigit(puzzle, cell % puzzle.size + 1, cell / puzzle.size + 1, digit < 0 ? digit : 1 - digit);
        }
    }
    return puzzle;
}

void readBoard(const binp_unit::Grid& puzzle, const std::string& bytes, Tally& tally)
{
    const auto start = std::chrono::steady_clock::now();
    const picture_reading::ReadOutcome outcome = picture_reading::readPicture(bytes);
    tally.slowest = std::max(tally.slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const std::vector<std::int8_t> expected = digitsOf(puzzle);
    ++tally.boards;
    tally.cells += static_cast<int>(expected.size());
    if (!outcome.reading || outcome.reading->size != puzzle.size) {
        return;
    }
    int right = 0;
    binp_unit::Grid read{puzzle.size, {}};
    for (std::size_t at = 0; at < expected.size(); ++at) {
        right += outcome.reading->digits[at] == expected[at] ? 1 : 0;
        binp_unit::setCellDigit(read, static_cast<int>(at) % puzzle.size + 1, static_cast<int>(at) / puzzle.size + 1,
                                outcome.reading->digits[at]);
    }
    tally.cellsRight += right;
    const bool boardRight = right == static_cast<int>(expected.size());
    tally.boardsRight += boardRight ? 1 : 0;
    if (!boardRight && outcome.reading->unsure.empty() && binp_unit::countSolutions(read, 1).count != 0) {
        ++tally.wrongUnmarked;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--photo") {
        std::ofstream(argv[2], std::ios::binary) << bench_pictures::twelveMegapixelPhoto();
        return 0;
    }
    const std::vector<PrintStyle> faces = {
        {"Liberation Sans", false, ZeroMark::none, 40, 1.5, 3, false},
        {"Liberation Serif", true, ZeroMark::dot, 36, 1.5, 3, true},
        {"Liberation Mono", false, ZeroMark::slash, 40, 2, 4, false},
    };
    const std::vector<PhotoSet> sets = {
        {"clean", {Photo{0, 0, 0, 0, false, 0, 1}}},
        {"distorted",
         {{25, 0, 0, 0, false, 90, 1}, {0, 15, 0, 0, false, 90, 1}, {0, -12, 0, 0, false, 90, 1},
          {0, 0, 1.5, 0, false, 90, 1}, {0, 0, 0, 12, false, 90, 1}, {0, 0, 0, 0, true, 90, 1},
          {0, 0, 0, 0, false, 40, 1}, {20, 10, 1.2, 8, true, 40, 1}, {15, -8, 2.0, 6, true, 40, 2.5}}},
    };
    std::printf("%-12s %18s %16s %22s %10s\n", "set", "cells right", "boards right", "wrong, nothing shown", "slowest");
    for (const PhotoSet& set : sets) {
        Tally tally;
        std::uint64_t seed = 1000;
        for (const Photo& photo : set.photos) {
            for (const PrintStyle& face : faces) {
                for (const int size : {4, 6, 8, 10, 12, 14}) {
                    for (int round = 0; round < 2; ++round) {
                        const binp_unit::Grid puzzle = *binp_unit::generatePuzzle(size, binp_unit::Level::medium, seed);
                        const cv::Mat page = printedBoard(puzzle, face);
                        readBoard(puzzle, photo.jpegQuality == 0 ? pngOf(page) : photographed(page, photo, seed), tally);
                        ++seed;
                    }
                }
            }
        }
        std::printf("%-12s %8d of %7d %6d of %7d %22d %8.0f ms\n", set.name, tally.cellsRight, tally.cells,
                    tally.boardsRight, tally.boards, tally.wrongUnmarked, tally.slowest * 1000);
    }
    Tally screenshots;
    std::uint64_t seed = 2000;
    for (const int size : {4, 6, 8, 10, 12, 14}) {
        for (int round = 0; round < 6; ++round) {
            const binp_unit::Grid puzzle = *binp_unit::generatePuzzle(size, binp_unit::Level::medium, seed++);
            readBoard(asColoursRead(puzzle), pngOf(squaresScreenshot(puzzle, SquareStyle{})), screenshots);
        }
    }
    std::printf("%-12s %8d of %7d %6d of %7d %22d %8.0f ms\n", "screenshots", screenshots.cellsRight,
                screenshots.cells, screenshots.boardsRight, screenshots.boards, screenshots.wrongUnmarked,
                screenshots.slowest * 1000);
    return 0;
}
