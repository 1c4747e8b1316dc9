// tavrel read as a user runs it: a picture of a printed puzzle, from a file or from
// standard input, printed as text that tavrel solve takes as it stands; the cells read
// with doubt named; and every picture or file that holds no puzzle refused in one line.
#include <sys/stat.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>

#include "board_pictures.h"
#include "cli_fixture.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_text.h"

using namespace cli_test;

namespace {

// The result is dereferenced without a check, so generation has to succeed for these three
// arguments. Tests that compare output keep one grid and use it both to draw the picture and to
// build the expected text.
binp_unit::Grid puzzleOfEight()
{
    return *binp_unit::generatePuzzle(8, binp_unit::Level::medium, 3);
}

// Builds the first line that read should print. The side is written as a fixed 8 x 8, so only
// puzzles of side 8 fit, and from goes in as it stands: a caller adds the quotes around a path and
// leaves them off for standard input.
std::string givensLine(const std::string& from, const binp_unit::Grid& puzzle)
{
    const std::string text = binp_unit::puzzleText(puzzle);
    // Counts characters of the text, not cells of the grid, so it relies on puzzleText writing no
    // 0 or 1 outside the cells.
    const auto givens = std::count_if(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
    return "# read from " + from + ": 8 x 8, " + std::to_string(givens) + " givens\n";
}

class Read : public CliTest {
protected:
    // The file name is fixed, so a test has one such picture at a time; a test that needs several
    // calls writeFile with names of its own.
    std::string pictureFile(const cv::Mat& picture) const
    {
        return writeFile("puzzle.png", board_pictures::pngOf(picture));
    }
};

TEST_F(Read, PrintsWhatWasReadThenThePuzzleAsText)
{
    const binp_unit::Grid puzzle = puzzleOfEight();
    const std::string file = pictureFile(board_pictures::printedBoard(puzzle, {}));
    const Finished finished = tavrel({"read", file});
    EXPECT_EQ(finished.exitStatus, 0);
    EXPECT_EQ(finished.err, "");
    // Full equality also shows that a clean print gives no unsure line between the first line and
    // the rows.
    EXPECT_EQ(finished.out, givensLine("'" + file + "'", puzzle) + binp_unit::puzzleText(puzzle));
}

TEST_F(Read, ReadsStandardInputAndHandsOnToSolve)
{
    const binp_unit::Grid puzzle = puzzleOfEight();
    const Finished read = tavrel({"read", "-"}, board_pictures::pngOf(board_pictures::printedBoard(puzzle, {})));
    EXPECT_EQ(read.exitStatus, 0);
    EXPECT_EQ(read.out, givensLine("standard input", puzzle) + binp_unit::puzzleText(puzzle));
    // The output goes in unedited, its leading # line included, so solve has to skip that line as
    // a comment.
    const Finished solved = tavrel({"solve"}, read.out);
    EXPECT_EQ(solved.exitStatus, 0);
    // The newline in the searched text matters: without it, a count such as 12 would match too.
    EXPECT_NE(solved.out.find("solutions 1\n"), std::string::npos) << solved.out;
}

// A blot where a digit should be is neither digit: the line after the first names it.
TEST_F(Read, NamesTheCellsReadWithDoubt)
{
    const binp_unit::Grid puzzle = puzzleOfEight();
    board_pictures::PrintStyle style;
    cv::Mat page = board_pictures::printedBoard(puzzle, style);
    // Row 2, column 3 of a grid that starts 2 cells from the left and 3 from the top.
    const cv::Point middle((2 + 2.5) * style.cellPixels, (3 + 1.5) * style.cellPixels);
    // The centre lies 4.5 cells from the left (2 + 2.5) and 4.5 from the top (3 + 1.5). A radius
    // of a quarter cell makes the blot half a cell wide, so it stays clear of the grid lines and
    // spoils this one cell alone.
    cv::circle(page, middle, style.cellPixels / 4, cv::Scalar::all(0), cv::FILLED);
    const Finished finished = tavrel({"read", "--size", "8", pictureFile(page)});
    EXPECT_EQ(finished.exitStatus, 0);
    // getline drops each newline and gives no empty last line for text that ends in one, so the
    // size of the vector is the number of printed lines.
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        std::istringstream stream(finished.out);
        for (std::string line; std::getline(stream, line);) {
            split.push_back(line);
        }
        return split;
    }();
    // ASSERT stops the test here when there are too few lines, before lines[1] is indexed.
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[1], "# unsure: row 2 column 3");
    // Ten lines are the givens line, the unsure line and the 8 rows; a second unsure line would
    // make eleven.
    EXPECT_EQ(lines.size(), 10U);
}

TEST_F(Read, RefusesWhatHoldsNoPuzzleInOneLine)
{
    const std::string text = writeFile("puzzle.txt", "0..1\n....\n....\n1..0\n");
    const std::string png = board_pictures::pngOf(board_pictures::printedBoard(puzzleOfEight(), {}));
    // The first half keeps the PNG signature, so the file is known as a PNG and refused as
    // truncated, not as some other kind of file.
    const std::string truncated = writeFile("cut.png", png.substr(0, png.size() / 2));
    const std::string white = writeFile("white.png", board_pictures::pngOf(cv::Mat(300, 300, CV_8UC3, cv::Scalar::all(255))));
    const std::string fifo = pathOf("fifo");
    // Opening a FIFO for reading normally blocks until a writer comes, and none comes here, so
    // read has to refuse it without waiting or the test hangs.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = pathOf("missing.png");
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // The last four cases are faults in the arguments and their messages end by pointing to the
    // help. Their picture names are not created here, so the arguments have to be judged before a
    // file is opened.
    const Case cases[] = {
        {{"read", text}, "tavrel: '" + text + "': not a PNG or JPEG picture\n"},
        {{"read", truncated}, "tavrel: '" + truncated + "': a truncated PNG picture\n"},
        {{"read", white}, "tavrel: '" + white + "': no puzzle grid in the picture\n"},
        {{"read", fifo}, "tavrel: '" + fifo + "': not a regular file\n"},
        {{"read", "/dev/zero"}, "tavrel: '/dev/zero': not a regular file\n"},
        {{"read", missing}, "tavrel: '" + missing + "': cannot be read: No such file or directory\n"},
        {{"read", folder_.string()}, "tavrel: '" + folder_.string() + "': cannot be read: Is a directory\n"},
        {{"read"}, "tavrel: read: IMAGE is needed (- for standard input) (see tavrel --help)\n"},
        {{"read", "a.png", "b.png"}, "tavrel: read: one IMAGE, not also 'b.png' (see tavrel --help)\n"},
        {{"read", "--size", "9", "a.png"}, "tavrel: read: --size must be 4, 6, 8, 10, 12 or 14, not '9' (see tavrel --help)\n"},
        {{"read", "--limit", "2", "a.png"}, "tavrel: read: unknown option '--limit' (see tavrel --help)\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.err);
        const Finished finished = tavrel(each.arguments);
        EXPECT_EQ(finished.exitStatus, 2);
        EXPECT_EQ(finished.out, "");
        EXPECT_EQ(finished.err, each.err);
    }
}

// The JPEG decoder's own complaints about a damaged picture stay off the terminal.
TEST_F(Read, ADamagedJpegEndsInOneLineAlone)
{
    cv::Mat page = board_pictures::printedBoard(puzzleOfEight(), {});
    std::vector<unsigned char> jpeg;
    cv::imencode(".jpg", page, jpeg);
    // The damage starts at the middle, which leaves the start of the file whole so that it still
    // passes for a JPEG. XOR with a value other than zero changes each byte it touches. The
    // picture must encode to about 400 bytes or more, or the loop would run past the end.
    for (std::size_t at = jpeg.size() / 2; at < jpeg.size() / 2 + 200; ++at) {
        jpeg[at] ^= 0x55;
    }
    const Finished finished = tavrel({"read", writeFile("damaged.jpg", std::string(jpeg.begin(), jpeg.end()))});
    EXPECT_EQ(finished.out, "");
    // What the decoder makes of the damaged data is left open, so only the shape of the message is
    // checked: one newline, and the program's prefix before a quoted path.
    EXPECT_EQ(std::count(finished.err.begin(), finished.err.end(), '\n'), 1) << finished.err;
    EXPECT_TRUE(finished.err.starts_with("tavrel: '")) << finished.err;
}

}  // namespace
