/*
 * Builds the answers to --help and --version and returns each as a fresh string, leaving the
 * printing to the caller. The usage is one fixed literal, while the version line is put together
 * at each call from the version that the build facts hold. The two functions share no state and
 * neither calls the other, so they may be called in any order. Both texts already end in a line
 * end, so a caller that prints them need not add one.
 */
#include "help_text.h"

#include "cli/build_facts.h"
#include "cli/joined_text.h"

namespace help_text {

// Defaults, limits and quoted messages are typed out here, not built from the constants the
// commands use, so a change there must be repeated by hand; BIN_, for one, is also
// puzzle_file::puzzleFileStart. The wording has to keep the edge cases exact: with the default
// limit of 2, a puzzle with one solution stays below it and reads "solutions 1", while one with
// five reads "solutions at least 2". A limit of 1 could not tell these two apart, as the first
// solution already reaches it.
std::string usageText()
{
    // A raw literal keeps quotes, line breaks and column spaces as typed, so indenting it to match
    // the source would shift the printed text. It starts right after the opening parenthesis,
    // because a line break there would print an empty first line. A closing parenthesis directly
    // followed by a double quote would end the literal early, so the wording must avoid that pair;
    // the reverse order, as after "000 detected", does no harm.
    return R"(Usage: tavrel [FILE]
       tavrel solve [--limit K] [--explain] [FILE]
       tavrel generate --size N [--level L] [--count K] [--seed S]
                       [--out FILE [--force]]
       tavrel coach FILE
       tavrel book --out FILE.pdf [--force] [--paper a4|letter]
                   [--per-page P] [--title T]
                   (--size N [--level L] [--count K] [--seed S] | FILE...)
       tavrel read IMAGE [--size N]
       tavrel --help | --version

Binary puzzles: grids of N x N cells (N = 4, 6, 8, 10, 12 or 14), each cell
0 or 1, no three equal digits side by side, as many zeros as ones in every row
and column, and no two equal rows or columns.

Without a command, tavrel opens its window, with the puzzle file FILE if one is
given; a PNG or JPEG picture FILE is read as read reads it, its puzzle the
givens.

Commands:
  solve      count the solutions of the puzzle in FILE, a puzzle file or text;
             without FILE, or with -, the puzzle is read from standard input.
             Prints "size N", then "solutions C", or "solutions at least K"
             when the count reached the limit; for givens that break a rule
             that rule ("error in row 1: 000 detected"); for exactly one
             solution "level L" and "solution" followed by its N lines.
    --limit K    stop counting at K solutions (2 unless given; 0 counts all)
    --explain    for exactly one solution, then the path a solver takes from
                 the givens, one line a step: "step K: row R column C = D:
                 TECHNIQUE: EVIDENCE", the technique pair, gap, full, one left,
                 completion, twin, trial, deep trial or solution (the last
                 without evidence); for any other count, nothing more
  generate   print new puzzles as text, one blank line between them, after a
             line "# seed S" that names the run's seed; each has exactly one
             solution, and leaving out any one of its givens would give it more
             solutions or make it harder. Each puzzle is printed as soon as it
             and those before it are made; an interrupt keeps them.
    --size N     the board size: 4, 6, 8, 10, 12 or 14
    --level L    easy, medium (unless given), hard or extreme, in any case;
                 every level comes at every size but extreme at 4 x 4, where
                 none exists
    --count K    how many puzzles (1 unless given), made on every processor
                 the process may run on
    --seed S     a whole number; the same S gives the same puzzles
    --out FILE   write the one puzzle to FILE as a puzzle file instead (- for
                 standard output); a file that exists is replaced only if it
                 is a puzzle file (it begins with BIN_) or empty; a link is
                 followed, and a device or FIFO is written into, never replaced
    --force      with --out: replace FILE whatever it holds
  coach      say in one line what the coach says of FILE, a saved game or a
             puzzle as text (- for standard input): "step: row R column C = D:
             TECHNIQUE: EVIDENCE" for the next step, "mistake: row R column C:
             B back" when B presses of back take a wrong move away, "mistake
             before the chain" (with ": row R column C" when the puzzle has one
             solution), "no solution", "solved", "no step: more than one
             solution remains", or the rule the board breaks.
  book       lay out puzzles for print as a PDF, several a page, the solutions
             at the back: new ones, with generate's options, each printed with
             the seed S that makes it again (generate --size N --level L
             --seed S), or those of puzzle files and texts (a text may hold
             many, blank or # lines apart), each with exactly one solution; up to
             100000 puzzles.
    --out FILE.pdf   the PDF to write (needed; - for standard output), by the
                     rules of generate's --out with a PDF (it begins with %PDF-)
                     for a puzzle file; never one of the book's own FILEs
    --force          replace FILE.pdf whatever it holds
    --paper a4|letter
                     the paper: a4 (unless given) or letter, in any case
    --per-page P     puzzles a page, 1 to 30 (unless given, as the size suits)
    --title T        the first page's title ("Binary puzzles" unless given)
  read       read the puzzle in the PNG or JPEG picture IMAGE (- for standard
             input): a photo or scan of a printed puzzle, or a screenshot of an
             app that shows the digits as squares of two colours (the first
             coloured square's colour is 0). Prints "# read from 'IMAGE':
             N x N, K givens", then "# unsure: row R column C, ..." when some
             cells were read with doubt, then the puzzle as text, for tavrel
             solve. No grid, another size, or no picture (a truncated one, more
             than 50 megapixels, a FIFO or device): one line on standard error.
    --size N     the board size, where the picture leaves a doubt

A puzzle as text is N lines of N characters: 0, 1 and . for an empty cell
(_ and - are read as empty too). Spaces, blank lines and lines starting with #
are skipped; one line of N x N characters is read as the same board, row by
row. A line of tab-separated fields, each 0, 1 or empty, is a row (a table
copied from a web page). Boards a blank or # line apart are puzzles of their
own (two runs of generate joined by cat): a book takes them all, solve and
coach say "2 puzzles, where one is read". Every command but read (64 MiB)
reads at most 1 MiB of a file or of standard input, and calls longer input
"too large".

"--" ends the options: every word after it is a FILE.

Exit status: 0 when the work is done (whatever the number of solutions),
2 for bad arguments, or input or output that cannot be read or written, a
picture of no puzzle, or a book's puzzle with no solution or several.
SOURCE_DATE_EPOCH, when set, is a book's creation date, so that the same input
gives the same PDF.
)";
}

// A version of 1.2 would give "tavrel 1.2" and the line end. The number is taken from the build
// facts alone, so a new version needs no edit here.
std::string versionText()
{
    // The pieces are copied into a string of its own, so the result does not depend on how long
    // the list or its views live. Nothing is put between pieces, which is why the first one
    // carries the space.
    return joined_text::joined({"tavrel ", build_facts::version, "\n"});
}

}  // namespace help_text
