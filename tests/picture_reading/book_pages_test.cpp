// The book's own pages, as tavrel-book lays them out and poppler's pdftoppm rasterises
// them at 150 dpi, are read cell for cell: the puzzle pages, a page of several
// puzzles (the first in reading order), and a solution page, whose every cell is full;
// and a page photographed, as a person would photograph a printed one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <opencv2/imgcodecs.hpp>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"
#include "reading_checks.h"

using namespace board_pictures;

namespace {

// Gives each test a temporary folder for the puzzle texts, the PDF and the page pictures. The
// tests run real programs through the shell: the book program named by TAVREL_BOOK_PROGRAM, and
// pdftoppm, which must be on the path.
class BookPages : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tavrel-book-pages-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The pages of a book of puzzles, per page a page, as PNG files' bytes.
    std::vector<std::string> pagesOf(const std::vector<binp_unit::Grid>& puzzles, int perPage)
    {
        std::string command = std::string(TAVREL_BOOK_PROGRAM) + " book --out " + folder + "/book.pdf --per-page " +
                              std::to_string(perPage);
        for (std::size_t at = 0; at < puzzles.size(); ++at) {
            const std::string file = folder + "/puzzle" + std::to_string(at) + ".txt";
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the book program runs.
            std::ofstream(file) << binp_unit::puzzleText(puzzles[at]);
            command += " " + file;
        }
        // The ASSERT macros need a function that returns void, so a failed command is recorded
        // here and the work goes on. Callers check the number of pages before they index them.
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(std::system(("pdftoppm -r 150 -png " + folder + "/book.pdf " + folder + "/page").c_str()), 0);
        std::vector<std::filesystem::path> files;
        // The folder also holds the puzzle texts and the PDF, and a directory is listed in no
        // particular order, hence the filter and the sort. pdftoppm pads page numbers to equal
        // length, so sorting by name gives page order, with 02 before 10.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<std::string> pages;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            pages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return pages;
    }

    std::string folder;
};

// Reads a page that should leave no doubt: an unsure cell fails the test even if its digit is
// right. Without a reading it records the problem and returns no digits, so the caller's
// comparison fails as well instead of dereferencing nothing.
std::vector<std::int8_t> readDigits(const std::string& page)
{
    const picture_reading::ReadOutcome outcome = picture_reading::readPicture(page);
    EXPECT_TRUE(outcome.reading) << outcome.problem;
    if (!outcome.reading) {
        return {};
    }
    EXPECT_TRUE(outcome.reading->unsure.empty());
    return outcome.reading->digits;
}

TEST_F(BookPages, EveryPuzzlePageAndItsSolutionReadCellForCell)
{
    const std::vector<binp_unit::Grid> puzzles = {reading_checks::puzzleOfSize(6, 21),
                                                  reading_checks::puzzleOfSize(10, 22),
                                                  reading_checks::puzzleOfSize(14, 23)};
    const std::vector<std::string> pages = pagesOf(puzzles, 1);
    // Three puzzles at one per page fill pages[0] to pages[2], and pages[3] must exist for the
    // first solution. More solution pages may follow.
    ASSERT_GE(pages.size(), puzzles.size() + 1);
    for (std::size_t at = 0; at < puzzles.size(); ++at) {
        SCOPED_TRACE("page " + std::to_string(at + 1));
        EXPECT_EQ(readDigits(pages[at]), digitsOf(puzzles[at]));
    }
    // The solutions follow the puzzles, the first of them first.
    const binp_unit::Grid solution = binp_unit::countSolutions(puzzles[0], 1).solution;
    // The expected digits come from the solver, not from the book, so this also checks that the
    // book printed that solution.
    EXPECT_EQ(readDigits(pages[puzzles.size()]), digitsOf(solution));
}

// All four puzzles have the same size, so the size can't tell them apart; a reading of another one
// shows up in the digits. The remaining three are not compared.
TEST_F(BookPages, APageOfSeveralIsReadFromItsFirstPuzzle)
{
    const std::vector<binp_unit::Grid> puzzles = {reading_checks::puzzleOfSize(8, 31),
                                                  reading_checks::puzzleOfSize(8, 32),
                                                  reading_checks::puzzleOfSize(8, 33),
                                                  reading_checks::puzzleOfSize(8, 34)};
    const std::vector<std::string> pages = pagesOf(puzzles, 4);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(readDigits(pages.front()), digitsOf(puzzles.front()));
}

TEST_F(BookPages, APhotographedPageIsReadRight)
{
    const std::vector<binp_unit::Grid> puzzles = {reading_checks::puzzleOfSize(12, 41)};
    const std::vector<std::string> pages = pagesOf(puzzles, 1);
    ASSERT_FALSE(pages.empty());
    // photographed works on three channels of 8 bits, in its light and noise steps above all, and
    // IMREAD_COLOR gives that whatever the PNG holds.
    const cv::Mat page = cv::imdecode(std::vector<unsigned char>(pages.front().begin(), pages.front().end()),
                                      cv::IMREAD_COLOR);
    const std::string photo = photographed(page, Photo{20, 8, 1.5, 6, true, 40, 1}, 41);
    // Read directly and not through readDigits, because a photo may leave cells unsure as long as
    // the digits are right.
    const picture_reading::ReadOutcome outcome = picture_reading::readPicture(photo);
    ASSERT_TRUE(outcome.reading) << outcome.problem;
    EXPECT_EQ(outcome.reading->digits, digitsOf(puzzles.front()));
}

}  // namespace
