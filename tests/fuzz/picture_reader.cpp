/*
 * Runs the picture reading on arbitrary bytes and aborts on the first result that breaks its
 * rules. The header is read first, and a refusal there, like one from the full reading, must carry
 * a printable message. Small pictures go on to be decoded. A reading that results is checked for
 * size, digits and unsure cells, in that order because each check relies on the one before, and is
 * then handed to a fresh game to see that its givens come back unchanged.
 */
#include "picture_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <opencv2/core.hpp>

#include "game/entry_mode.h"
#include "game/picture_givens.h"
#include "picture_reading/picture_gate.h"
#include "picture_reading/picture_reading.h"
#include "puzzle/grid.h"

namespace picture_reader {

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "open_file_fuzzer: read: %s\n", what.c_str());
    std::abort();
}

void requireSoundReading(const picture_reading::Reading& reading)
{
    if (!binp_unit::isGameSize(reading.size)) {
        fail("a board of size " + std::to_string(reading.size));
    }
    const auto cells = static_cast<std::size_t>(reading.size * reading.size);
    // The digits are one per cell, -1 for an empty cell and 0 or 1 for a filled one.
    if (reading.digits.size() != cells ||
        std::any_of(reading.digits.begin(), reading.digits.end(), [](std::int8_t d) { return d < -1 || d > 1; })) {
        fail("digits that are no board's");
    }
    // Once the list is known to be sorted, equal entries must be neighbours, so adjacent_find is
    // enough to find a repeat: {5, 3} fails the first test and {3, 3} the second.
    if (!std::is_sorted(reading.unsure.begin(), reading.unsure.end()) ||
        std::adjacent_find(reading.unsure.begin(), reading.unsure.end()) != reading.unsure.end() ||
        std::any_of(reading.unsure.begin(), reading.unsure.end(),
                    [&](int cell) { return cell < 0 || cell >= reading.size * reading.size; })) {
        fail("unsure cells that are not the board's, once each");
    }
    // The window takes the reading as it stands.
    binp_unit::Grid puzzle{reading.size, {}};
    // Cells are numbered from 0, row by row, while the grid counts from 1: on a 10 x 10 board cell
    // 23 is column 4, row 3.
    for (int cell = 0; cell < reading.size * reading.size; ++cell) {
        binp_unit::setCellDigit(puzzle, cell % reading.size + 1, cell / reading.size + 1,
                                reading.digits[static_cast<std::size_t>(cell)]);
    }
    game::Game g;
    // The game starts at 10 x 10 whatever the reading's size, so a reading of another size passes
    // only if taking it also changes the board's size.
    game::chooseSize(g, 10);
    const game::TChanges changes = game::pictureGivens(g, {puzzle, reading.unsure, {}});
    if (binp_unit::givensOfBoard(g) != puzzle || changes.doubted.size() != reading.unsure.size()) {
        fail("a reading that the window does not take as read");
    }
}

void requireOneLine(const std::string& problem)
{
    // Only the characters from space to '~' pass, so a line break, a control byte or an empty
    // message fails.
    const bool oneLine =
        !problem.empty() && std::all_of(problem.begin(), problem.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (!oneLine) {
        fail("a refusal that is not one printable line: " + problem);
    }
}

}  // namespace

void requireSoundPictureRead(std::span<const std::uint8_t> bytes)
{
    const std::string_view picture(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string problem;
    const std::optional<picture_reading::PictureHeader> header = picture_reading::pictureHeader(picture, problem);
    if (!header) {
        requireOneLine(problem);
        return;
    }
    // The header's check is the whole of the refusal of a large picture, and a large
    // picture's decoding is the library's: only small ones go on to be decoded, so that
    // the fixed run keeps its pace.
    constexpr std::uint64_t decodedPixels = 64 * 64;
    // The product is taken in 64 bits, so large sides do not wrap round to a small area. The limit
    // is on area, not on each side: 128 x 32 is still decoded, 65 x 64 is not.
    if (std::uint64_t{header->width} * header->height > decodedPixels) {
        return;
    }
    // The library's worker threads cost more to wake than a small picture's work.
    [[maybe_unused]] static const bool oneThread = [] {
        // Zero makes OpenCV run its work in the calling thread; as the initialiser of a static,
        // this happens once, before the first decoding.
        cv::setNumThreads(0);
        return true;
    }();
    const picture_reading::ReadOutcome outcome = picture_reading::readPicture(picture);
    if (outcome.reading) {
        requireSoundReading(*outcome.reading);
    } else {
        requireOneLine(outcome.problem);
    }
}

}  // namespace picture_reader
