/*
 * Holds the command line's help as one fixed text and builds the version line from the build's
 * facts. Both functions only return a string that already ends in a newline, so where it is
 * printed is the caller's choice. They share no state and can be called in any order.
 */
#include "help_text.h"

#include "app/build_facts.h"
#include "app/joined_text.h"

namespace help_text {

// Nothing here is computed: the sizes, levels and defaults (a limit of 2, a count of 1, medium)
// are typed in, so a change to an option needs the same change here by hand.
std::string usageText()
{
    // In a raw string the line breaks and indents print as they stand and quotes need no escape.
    // The text starts right after the parenthesis so that no blank line leads it. A closing
    // parenthesis directly followed by a quote would end it early.
    return R"(Usage: tavrel [FILE]
       tavrel solve [--limit K] [--explain] [FILE]
       tavrel generate --size N [--level L] [--count K] [--seed S] [--out FILE]
       tavrel --help | --version

Binary puzzles: grids of N x N cells (N = 4, 6, 8, 10, 12 or 14), each cell
0 or 1, no three equal digits side by side, as many zeros as ones in every row
and column, and no two equal rows or columns.

Without a command, tavrel opens its window, with the puzzle file FILE if one is
given.

Commands:
  solve      count the solutions of the puzzle in FILE, a puzzle file or text;
             without FILE, or with -, the puzzle is read from standard input.
             Prints "size N", then "solutions C", or "solutions at least K"
             when the count reached the limit; for exactly one solution also
             "level L" and "solution" followed by its N lines.
    --limit K    stop counting at K solutions (2 unless given; 0 counts all)
    --explain    for exactly one solution, then the path a solver takes from
                 the givens, one line a step: "step K: row R column C = D:
                 TECHNIQUE: EVIDENCE", the technique pair, gap, full, one left,
                 completion, twin, trial, deep trial or solution (the last
                 without evidence); for any other count, nothing more
  generate   print new puzzles as text, one blank line between them; each has
             exactly one solution, and leaving out any one of its givens would
             give it more solutions or make it harder.
    --size N     the board size: 4, 6, 8, 10, 12 or 14
    --level L    easy, medium (unless given), hard or extreme; every level
                 comes at every size but extreme at 4 x 4, where none exists
    --count K    how many puzzles (1 unless given), made on every processor
    --seed S     a whole number; the same S gives the same puzzles
    --out FILE   write the one puzzle to FILE as a puzzle file instead

A puzzle as text is N lines of N characters: 0, 1 and . for an empty cell
(_ and - are read as empty too). Spaces, blank lines and lines starting with #
are skipped; one line of N x N characters is read as the same board, row by
row.

Exit status: 0 when the work is done (whatever the number of solutions),
2 for bad arguments, or input or output that cannot be read or written.
)";
}

std::string versionText()
{
    return joined_text::joined({"tavrel ", build_facts::version, "\n"});
}

}  // namespace help_text
