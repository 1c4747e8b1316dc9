#include "help_text.h"

#include "app/build_facts.h"
#include "app/joined_text.h"

namespace help_text {

std::string usageText()
{
    return R"(Usage: tavrel [FILE]
       tavrel solve [--limit K] [FILE]
       tavrel generate --size N [--level L] [--count K] [--seed S] [--out FILE]
       tavrel book --out FILE.pdf [--paper P] [--per-page P] [--title T]
                   (--size N [--level L] [--count K] [--seed S] | FILE...)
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
  generate   print new puzzles as text, one blank line between them; each has
             exactly one solution, and leaving out any one of its givens would
             give it more solutions or make it harder.
    --size N     the board size: 4, 6, 8, 10, 12 or 14
    --level L    easy, medium (unless given), hard or extreme
    --count K    how many puzzles (1 unless given), made on every processor
    --seed S     a whole number; the same S gives the same puzzles
    --out FILE   write the one puzzle to FILE as a puzzle file instead
  book       lay out puzzles for print as a PDF, several a page, the solutions
             at the back: new ones, with generate's options, each printed with
             the seed S that makes it again (generate --size N --level L
             --seed S), or those of puzzle files and texts (a text may hold
             many, blank lines apart), each with exactly one solution; up to
             100000 puzzles.
    --out FILE.pdf   the PDF to write (needed)
    --paper P        a4 (unless given) or letter
    --per-page P     puzzles a page, 1 to 30 (unless given, as the size suits)
    --title T        the first page's title ("Binary puzzles" unless given)

A puzzle as text is N lines of N characters: 0, 1 and . for an empty cell
(_ and - are read as empty too). Spaces, blank lines and lines starting with #
are skipped; one line of N x N characters is read as the same board, row by
row.

Exit status: 0 when the work is done (whatever the number of solutions),
2 for bad arguments, or input or output that cannot be read or written, or a
book's puzzle with no solution or several. SOURCE_DATE_EPOCH, when set, is a
book's creation date, so that the same input gives the same PDF.
)";
}

std::string versionText()
{
    return joined_text::joined({"tavrel ", build_facts::version, "\n"});
}

}  // namespace help_text
