// Writes the fuzzer's seed files into the folder named on the command line: a game in
// progress of each size, with givens, user and hint cells and a chain, as the
// program's own image writer lays it out, and damaged files made from the 10 x 10 one;
// then puzzles as text, for the command line's readers: one of each size as the
// program's own text writer prints it, the other forms the text reader takes, and
// texts that are no puzzle; and small pictures of a puzzle, for the picture reading.
//   write_corpus tests/fuzz/corpus
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "files/file_image.h"
#include "puzzle/binp_unit.h"
#include "puzzle/puzzle_text.h"
#include "tests/fuzz/game_layout.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Givens, user and hint cells spread over the board; the digits of a checkerboard
// never put three equal digits side by side.
Bytes gameOfSize(int size)
{
    using namespace binp_unit;
    TBoard b;
    b.gamesize = narrow<std::uint8_t>(size);
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            static constexpr TCellKind kinds[] = {ckGiven, ckEmpty, ckUser, ckEmpty, ckHint, ckEmpty, ckEmpty};
            const TCellKind kind = kinds[(3 * x + 5 * y) % 7];
            b.board[x][y] = {kind, static_cast<std::uint8_t>(kind == ckEmpty ? 0 : (x + y) % 2), 0, 0};
        }
    }
    const std::uint8_t head = game_layout::pushOnChain(b);
    return io_unit::gameBytes({.size = b.gamesize, .chainHead = head, .cells = b.board});
}

Bytes withByte(Bytes bytes, std::size_t offset, std::uint8_t value)
{
    bytes.at(offset) = value;
    return bytes;
}

Bytes cutTo(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// Every third cell filled, with the digits of a checkerboard, as the text writer prints it.
Bytes puzzleTextOfSize(int size)
{
    binp_unit::Grid puzzle;
    puzzle.size = size;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            if ((x + 2 * y) % 3 == 0) {
                binp_unit::setCellDigit(puzzle, x, y, (x + y) % 2);
            }
        }
    }
    const std::string text = binp_unit::puzzleText(puzzle);
    return Bytes(text.begin(), text.end());
}

Bytes textBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// A printed 4 x 4 puzzle, small enough for the fuzzer's inputs: a frame, grid lines
// and the digits of every third cell.
cv::Mat printedFour()
{
    constexpr int cell = 13;
    cv::Mat page(4 * cell + 8, 4 * cell + 8, CV_8U, cv::Scalar(255));
    for (int line = 0; line <= 4; ++line) {
        cv::line(page, {4 + line * cell, 4}, {4 + line * cell, 4 + 4 * cell}, cv::Scalar(0), line % 4 == 0 ? 2 : 1);
        cv::line(page, {4, 4 + line * cell}, {4 + 4 * cell, 4 + line * cell}, cv::Scalar(0), line % 4 == 0 ? 2 : 1);
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            if ((x + 2 * y) % 3 == 0) {
                cv::putText(page, std::to_string((x + y) % 2), {4 + x * cell + 3, 4 + y * cell + 11},
                            cv::FONT_HERSHEY_PLAIN, 0.75, cv::Scalar(0));
            }
        }
    }
    return page;
}

// A 4 x 4 board of coloured squares on a light ground, as an app shows one.
cv::Mat squaresFour()
{
    constexpr int pitch = 12;
    cv::Mat shot(4 * pitch + 6, 4 * pitch + 6, CV_8UC3, cv::Scalar(236, 236, 236));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int kind = (x + 2 * y) % 3;
            const cv::Scalar colour = kind == 0 ? cv::Scalar(40, 140, 250) : kind == 1 ? cv::Scalar(220, 120, 30)
                                                                                      : cv::Scalar(210, 210, 210);
            cv::rectangle(shot, cv::Rect(5 + x * pitch, 5 + y * pitch, pitch - 2, pitch - 2), colour, cv::FILLED);
        }
    }
    return shot;
}

Bytes encoded(const std::string& extension, const cv::Mat& picture, std::vector<int> options = {})
{
    Bytes bytes;
    cv::imencode(extension, picture, bytes, options);
    return bytes;
}

// Offset of cell (x, y)'s first byte in a 10 x 10 file.
constexpr std::size_t cellOffset(int x, int y)
{
    return static_cast<std::size_t>(8 + 4 * ((y - 1) * 10 + (x - 1)));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_corpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::pair<std::string, Bytes>> files;
    for (int size = 4; size <= binp_unit::maxGameSize; size += 2) {
        files.emplace_back("game_" + std::to_string(size), gameOfSize(size));
    }
    // In the 10 x 10 game, (1, 1) is empty, (3, 1) a given and (6, 1) a user cell.
    const Bytes game = gameOfSize(10);
    files.insert(files.end(), {
        {"cut_by_one_byte", cutTo(game, game.size() - 1)},
        {"cut_after_header", cutTo(game, 8)},
        {"empty", {}},
        {"wrong_type", withByte(game, 0, 'b')},
        {"size_9", withByte(game, 4, 9)},
        {"size_15", withByte(game, 4, 15)},
        {"size_8_of_10", withByte(game, 4, 8)},
        {"kind_4", withByte(game, cellOffset(6, 1), 4)},
        {"digit_2", withByte(game, cellOffset(6, 1) + 1, 2)},
        {"highlight_2", withByte(game, cellOffset(6, 1) + 3, 2)},
        {"link_past_the_board", withByte(game, cellOffset(6, 1) + 2, 0xBB)},
        {"link_on_a_given", withByte(game, cellOffset(6, 1) + 2, 0x13)},
        {"head_on_a_given", withByte(game, 5, 0x13)},
        {"head_on_an_empty_cell", withByte(game, 5, 0x11)},
        {"head_in_column_0", withByte(game, 5, 0x30)},
        {"terminator_changed", withByte(game, game.size() - 1, 0xFE)},
    });
    for (int size = 4; size <= binp_unit::maxGameSize; size += 2) {
        files.emplace_back("text_" + std::to_string(size), puzzleTextOfSize(size));
    }
    files.insert(files.end(), {
        {"text_one_line", textBytes("..11.0........1.")},
        {"text_comments_blanks_and_spaces", textBytes("# from a book\n\n. . 1 1\n_0__\n----\n..1.\n")},
        {"text_crlf_lines", textBytes("..11\r\n.0..\r\n....\r\n..1.\r\n")},
        {"text_5_rows", textBytes("0101.\n.....\n.....\n.....\n.....\n")},
        {"text_rows_of_two_lengths", textBytes("0101\n010\n....\n....\n")},
        {"text_letter", textBytes("01x.\n....\n....\n....\n")},
        {"text_control_byte", textBytes("01\x1b.\n....\n....\n....\n")},
    });
    const Bytes png = encoded(".png", printedFour(), {cv::IMWRITE_PNG_COMPRESSION, 9});
    files.insert(files.end(), {
        {"picture_png", png},
        {"picture_png_cut", cutTo(png, png.size() / 2)},
        {"picture_jpeg", encoded(".jpg", printedFour(), {cv::IMWRITE_JPEG_QUALITY, 10, cv::IMWRITE_JPEG_OPTIMIZE, 1})},
        {"picture_squares_png", encoded(".png", squaresFour(), {cv::IMWRITE_PNG_COMPRESSION, 9})},
    });
    for (const auto& [name, bytes] : files) {
        std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "write_corpus: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
