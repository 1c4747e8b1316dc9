// What the words after "tavrel" ask for:
//   (nothing) or FILE        the window, with FILE (never an empty word)
//   --help, -h / --version   the usage text / the version
//   solve [--limit K] [--explain] [FILE]
//   generate --size N [--level L] [--count K] [--seed S] [--out FILE [--force]]
//   coach FILE
//   read IMAGE [--size N]
//   book --out FILE.pdf [--force] (--size N [--level L] [--count K] [--seed S] | FILE...)
//        [--paper a4|letter] [--per-page P] [--title TEXT]
// A level and a paper are words in any case (--level Hard, --paper A4).
// An option's value follows it as the next word or after '=' (--limit=5); --explain
// and --force take none. In a command, --help asks for the usage text too; the last
// of a repeated option counts; "--" ends the options, every word after it being a FILE.
// Only the words' form is checked here: whether a level can be made at a size is the
// generator's to say.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/level.h"

namespace command_line {

struct StartWindow {
    // The word that names the window's puzzle file to the window program, if any: a
    // name that looks like an option comes with "./" in front.
    std::optional<std::string> file;
};
struct ShowHelp {};
struct ShowVersion {};

struct Solve {
    std::uint64_t limit = 2;  // 0 = count every solution
    bool explain = false;     // the solving path too, for a puzzle with one solution
    std::string file = "-";   // "-" = standard input
};

struct Generate {
    int size = 0;
    binp_unit::Level level = binp_unit::Level::medium;
    std::uint64_t count = 1;                // at least 1; exactly 1 with out
    std::optional<std::uint64_t> seed;      // none = a fresh one
    std::optional<std::string> out;         // the puzzle file to write instead of printing; "-" = standard output
    bool force = false;                     // out may replace a file that is not a puzzle file
};

struct Coach {
    std::string file;  // "-" = standard input
};

// The puzzle that a picture shows, as text.
struct Read {
    std::string file;  // "-" = standard input
    int size = 0;      // 0 = as the grid shows
};

enum class Paper : std::uint8_t { a4, letter };

inline constexpr int maxPuzzlesPerPage = 30;
// A book is drawn in memory whole; 100 000 puzzles are some 150 MB of PDF.
inline constexpr std::uint64_t maxBookPuzzles = 100'000;

// A printable book of puzzles: made by the generator when generated is set, else read
// from files, in their order.
struct Book {
    std::optional<Generate> generated;  // its out is never set
    std::vector<std::string> files;
    Paper paper = Paper::a4;
    std::optional<int> perPage;         // 1 to maxPuzzlesPerPage; none = as the size suits
    std::string title = "Binary puzzles";
    std::string out;                    // "-" = standard output
    bool force = false;                 // out may replace a file that is not a PDF
};

// Words that ask for nothing the program does; message is one line, without the
// program's name.
struct UsageError {
    std::string message;
};

using Request = std::variant<StartWindow, ShowHelp, ShowVersion, Solve, Generate, Coach, Book, Read, UsageError>;

// words: the arguments after the program's name.
Request parseCommandLine(std::span<const std::string_view> words);

}  // namespace command_line
