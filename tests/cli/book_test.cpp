// tavrel book as a user runs it, its PDF read back as a PDF reader reads it (poppler's
// pdftotext, pdfinfo and pdffonts): the pages, the text of every puzzle and solution,
// the fonts, the same bytes for the same input, and the failures, which leave no file.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "cli/joined_text.h"
#include "cli_fixture.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

using namespace cli_test;

namespace {

// tavrel run with SOURCE_DATE_EPOCH set to epoch.
Finished tavrelAt(const std::string& epoch, const std::vector<std::string>& arguments)
{
    // env reads leading NAME=VALUE words as variables for the program after them, so the epoch
    // reaches this one run and the test's own environment stays as it is.
    std::vector<std::string> words = {"SOURCE_DATE_EPOCH=" + epoch, tavrelProgram};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return runProgram("env", words);
}

// A blank line stays in the list as an empty string, which generatedTexts needs to tell puzzles
// apart; a final newline adds no entry, so "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The text of the PDF at path as it is drawn, page by page ("\f" between pages).
std::string pdfText(const std::string& path)
{
    // -raw keeps the order in which the page draws its text, and "-" sends the text to standard
    // output.
    const Finished text = runProgram("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"});
    // EXPECT, since gtest's ASSERT macros return no value and cannot stand in a function that
    // returns one. After a failure the caller goes on with whatever text came out.
    EXPECT_EQ(text.exitStatus, 0) << text.err;
    return text.out;
}

// The value of a field of pdfinfo, such as "Pages".
std::string pdfInfo(const std::string& path, const std::string& field)
{
    // -isodates prints dates in ISO 8601, the form that the CreationDate check compares with.
    const Finished info = runProgram("pdfinfo", {"-isodates", path});
    EXPECT_EQ(info.exitStatus, 0) << info.err;
    for (const std::string& line : linesOf(info.out)) {
        // The colon makes the whole name match: asking for "Page" would not find the "Pages:"
        // line.
        if (line.starts_with(field + ":")) {
            // pdfinfo pads its values into a column, so the spaces after the colon are skipped:
            // "Pages:    3" gives "3".
            return line.substr(line.find_first_not_of(' ', field.size() + 1));
        }
    }
    // A field that pdfinfo does not print gives "", which fails the caller's comparison.
    return "";
}

// The lines of text that are board rows of size, as puzzle_text writes them.
std::vector<std::string> boardRows(const std::string& text, int size)
{
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(text)) {
        // The length matters as much as the characters: a page number such as 1 or 10 is made of
        // board digits too, and in a book of mixed sizes it keeps the 4 x 4 rows out of the 6 x 6
        // ones.
        if (line.size() == static_cast<std::size_t>(size) && line.find_first_not_of("01.") == std::string::npos) {
            rows.push_back(line);
        }
    }
    return rows;
}

// Joins the rows of the texts in the order given, so that the result can be compared directly with
// what boardRows reads from a PDF.
std::vector<std::string> rowsOfPuzzles(const std::vector<std::string>& puzzleTexts)
{
    std::vector<std::string> rows;
    for (const std::string& text : puzzleTexts) {
        const std::vector<std::string> lines = linesOf(text);
        rows.insert(rows.end(), lines.begin(), lines.end());
    }
    return rows;
}

// generate's puzzles of a run, one text each.
std::vector<std::string> generatedTexts(const std::vector<std::string>& arguments)
{
    // The tests pass the size, level, count and seed they gave to book, so generate's output
    // serves as the expected content of the PDF.
    std::vector<std::string> words = {"generate"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const Finished generated = tavrel(words);
    EXPECT_EQ(generated.exitStatus, 0) << generated.err;
    std::vector<std::string> texts;
    std::string text;
    for (const std::string& line : linesOf(generated.out)) {
        if (line.starts_with('#')) {
            continue;  // the run's seed
        }
        // A blank line ends a puzzle; the text collected so far is stored and the next one starts
        // empty.
        if (line.empty()) {
            texts.push_back(text);
            text.clear();
        } else {
            text += line + "\n";
        }
    }
    // No blank line follows the last puzzle, so it is stored here. Even an empty output leaves one
    // (empty) text, so front() in the callers has an element.
    texts.push_back(text);
    return texts;
}

// Works out the solution in the test's own process, not from the PDF. The parse result is
// dereferenced untested, so the text must be a valid puzzle, as generate's are.
std::string solutionText(const std::string& puzzleText)
{
    // The parameter hides the library function of the same name, hence the qualified call.
    return binp_unit::puzzleText(binp_unit::countSolutions(*binp_unit::parsePuzzleText(puzzleText), 1).solution);
}

// Adds nothing to CliTest; it only gives these tests a suite name of their own.
class Book : public CliTest {};

TEST_F(Book, GivesBackEveryGeneratedPuzzleAndThenEverySolutionAsText)
{
    const std::string pdf = pathOf("class.pdf");
    const Finished book = tavrel({"book", "--size", "6", "--level", "easy", "--count", "7", "--seed", "3", "--out", pdf});
    ASSERT_EQ(book.exitStatus, 0) << book.err;
    // A successful run is silent on both streams.
    EXPECT_EQ(book.out, "");
    EXPECT_EQ(book.err, "");

    // Six 6 x 6 puzzles a page, then the seven solutions on one page.
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "3");
    // No --paper is given, so this also fixes A4 as the default.
    EXPECT_EQ(pdfInfo(pdf, "Page size"), "595.276 x 841.89 pts (A4)");
    const std::vector<std::string> puzzles = generatedTexts({"--size", "6", "--level", "easy", "--count", "7", "--seed", "3"});
    ASSERT_EQ(puzzles.size(), 7U);
    std::vector<std::string> solutions;
    for (const std::string& puzzle : puzzles) {
        solutions.push_back(solutionText(puzzle));
    }
    // All puzzles first, then all solutions: 14 boards of 6 rows make 84 rows. Comparing the whole
    // list catches a missing, extra or misplaced row as well as a wrong digit.
    std::vector<std::string> expected = rowsOfPuzzles(puzzles);
    const std::vector<std::string> solutionRows = rowsOfPuzzles(solutions);
    expected.insert(expected.end(), solutionRows.begin(), solutionRows.end());
    const std::string text = pdfText(pdf);
    EXPECT_EQ(boardRows(text, 6), expected);

    // Splitting at the form feed takes it off, so each page's text ends with its own last line, as
    // the page number check below needs.
    const std::vector<std::string> pages = [&] {
        std::vector<std::string> split;
        std::istringstream stream(text);
        for (std::string page; std::getline(stream, page, '\f');) {
            split.push_back(page);
        }
        return split;
    }();
    // Stops the test before the indexing below could run past the end.
    ASSERT_GE(pages.size(), 3U);
    EXPECT_TRUE(pages[0].starts_with("Binary puzzles\nFill each empty cell with 0 or 1:")) << pages[0];
    EXPECT_TRUE(pages[2].starts_with("Solutions\n")) << pages[2];
    for (std::size_t page = 0; page < 3; ++page) {
        const std::string number = std::to_string(page + 1);
        // The newline before the number makes it a line of its own: a page ending in "13" would
        // not pass for page 3.
        EXPECT_TRUE(pages[page].ends_with(joined_text::joined({"\n", number, "\n"}))) << pages[page];
    }
}

// The seed beside a generated puzzle is that of a run whose first puzzle it is.
TEST_F(Book, PrintsBesideEachGeneratedPuzzleTheSeedThatMakesItAgain)
{
    const std::string pdf = pathOf("book.pdf");
    ASSERT_EQ(tavrel({"book", "--size", "8", "--level", "hard", "--count", "3", "--seed", "11", "--out", pdf}).exitStatus, 0);
    const std::vector<std::string> puzzles = generatedTexts({"--size", "8", "--level", "hard", "--count", "3", "--seed", "11"});
    // A caption, "N 8 x 8 hard" (pdftotext reads each gap as one space), then "seed S".
    const std::string captionEnd = " 8 \u00d7 8 hard";
    const std::vector<std::string> lines = linesOf(pdfText(pdf));
    std::size_t captions = 0;
    // The last line is left out because the body also reads the line after the caption.
    for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
        if (lines[at].ends_with(captionEnd)) {
            ++captions;
            // stoul stops at the first character that is no digit, so "2 8 × 8 hard" gives 2, the
            // puzzle's number in the book.
            const std::size_t number = std::stoul(lines[at]);
            // Captions count from 1 and the vector from 0; this bound keeps puzzles[number - 1]
            // inside it.
            ASSERT_LE(number, puzzles.size());
            ASSERT_TRUE(lines[at + 1].starts_with("seed ")) << lines[at + 1];
            const std::string seed = lines[at + 1].substr(5);
            // The printed seed starts a new run without --count, whose first puzzle must equal the
            // one beside the seed. For puzzle 2 or 3 this fails if the caption merely repeats the
            // run's seed 11 and that seed's first puzzle is another.
            EXPECT_EQ(generatedTexts({"--size", "8", "--level", "hard", "--seed", seed}).front(), puzzles[number - 1]);
        }
    }
    // Without this count, a change of the caption's wording would let the loop match nothing and
    // the test pass unchecked.
    EXPECT_EQ(captions, 3U);
}

TEST_F(Book, EmbedsItsFontsAndNamesTheGivensFace)
{
    const std::string pdf = pathOf("book.pdf");
    ASSERT_EQ(tavrel({"book", "--size", "4", "--seed", "1", "--out", pdf}).exitStatus, 0);
    const Finished fonts = runProgram("pdffonts", {pdf});
    ASSERT_EQ(fonts.exitStatus, 0) << fonts.err;
    const std::vector<std::string> lines = linesOf(fonts.out);
    // pdffonts prints two heading lines before its table, so three lines mean at least one font.
    ASSERT_GE(lines.size(), 3U) << fonts.out;
    bool bold = false;
    for (std::size_t at = 2; at < lines.size(); ++at) {
        std::istringstream fields(lines[at]);
        // Splits the row at white space. A font type may itself be several words, such as "CID
        // TrueType", so only columns counted from the end have a fixed place.
        const std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        // Keeps size() - 5 from wrapping around and leaves at least one word for the name before
        // it.
        ASSERT_GE(words.size(), 6U) << lines[at];
        // A row ends with emb, sub, uni and the two numbers of the object ID, so the fifth word
        // from the end is emb.
        EXPECT_EQ(words[words.size() - 5], "yes") << "not embedded: " << lines[at];
        // An embedded subset is named by a tag, a plus sign and the face, so the plus sign also
        // asks for a subset. The flag gathers over all rows because the bold face may stand in any
        // of them.
        bold = bold || words.front().ends_with("+LiberationSans-Bold");
    }
    EXPECT_TRUE(bold) << fonts.out;
}

// The embedded fonts' names, as pdffonts lists them (without the subset's tag).
std::vector<std::string> embeddedFonts(const std::string& pdf)
{
    const Finished fonts = runProgram("pdffonts", {pdf});
    EXPECT_EQ(fonts.exitStatus, 0) << fonts.err;
    std::vector<std::string> names;
    const std::vector<std::string> lines = linesOf(fonts.out);
    for (std::size_t at = 2; at < lines.size(); ++at) {
        const std::string name = lines[at].substr(0, lines[at].find(' '));
        // "ABCDEF+LiberationSans" gives "LiberationSans". For a name without a plus sign, find
        // gives npos and npos + 1 wraps to 0, so the whole name is kept.
        names.push_back(name.substr(name.find('+') + 1));
    }
    return names;
}

// A title in Chinese, Japanese or with emoji printed as empty boxes: Liberation Sans
// has none of them. Under the system's own font configuration (the tests' shows
// Liberation alone), each goes to an installed font that has it.
TEST_F(Book, DrawsATitleInAnyScriptInAnInstalledFontThatHasItsCharacters)
{
    // Han characters, katakana, an emoji beyond U+FFFF and Latin letters in one title, so that no
    // single script's handling is enough.
    const std::string title = "\u6570\u72ec \u30d1\u30ba\u30eb \U0001F600 Binary";
    // One character of each script is looked up first, so a machine that lacks the fonts fails
    // with a message that says so, not with a puzzling font count further down.
    for (const char* character : {"6570", "30d1", "1f600"}) {
        // env -u drops the tests' font configuration, so the query sees the same installed fonts
        // as the two book runs below, which drop it too.
        const Finished found =
            runProgram("env", {"-u", "FONTCONFIG_FILE", "fc-list", std::string(":charset=") + character, "family"});
        ASSERT_FALSE(found.out.empty()) << "no installed font has U+" << character << "; see debian-packages.txt";
    }
    const std::string plain = pathOf("plain.pdf");
    const std::string scripts = pathOf("scripts.pdf");
    // The two books differ only in their title, so any further font in the second comes from the
    // title's characters.
    for (const auto& [pdf, words] : {std::pair{plain, std::string("Binary")}, std::pair{scripts, title}}) {
        const Finished made = runProgram(
            "env", {"-u", "FONTCONFIG_FILE", tavrelProgram, "book", "--size", "4", "--seed", "1", "--title", words,
                    "--out", pdf});
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        // The extracted text shows that the characters survive in the PDF, but not which font
        // draws them; the font lists below cover that.
        EXPECT_TRUE(pdfText(pdf).starts_with(words + "\n")) << pdfText(pdf);
    }
    const std::vector<std::string> own = embeddedFonts(plain);
    const std::vector<std::string> all = embeddedFonts(scripts);
    // With the system's other fonts within reach, a plain title must still use Liberation alone.
    EXPECT_TRUE(std::all_of(own.begin(), own.end(), [](const std::string& name) { return name.starts_with("Liberation"); }))
        << ::testing::PrintToString(own);
    // Which fonts are picked depends on the machine, so only their number is compared and none is
    // named.
    EXPECT_GT(all.size(), own.size()) << ::testing::PrintToString(all);
}

// The words of the first page with their boxes, as pdftotext -bbox gives them.
struct WordBox {
    // In the order of pdftotext's xMin, yMin, xMax and yMax. The y axis runs down the page, so top
    // is the smaller number.
    double left, top, right, bottom;
    std::string word;
};

std::vector<WordBox> firstPageWords(const std::string& pdf)
{
    // -f 1 -l 1 limits the output to the first page, so boxes of different pages are never
    // compared.
    const Finished boxes = runProgram("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    EXPECT_EQ(boxes.exitStatus, 0) << boxes.err;
    std::vector<WordBox> words;
    std::istringstream lines(boxes.out);
    for (std::string line; std::getline(lines, line);) {
        WordBox box{};
        const std::size_t start = line.find("<word ");
        // Lines of the surrounding markup hold no word element and are skipped, as is one from
        // which not all four numbers can be read. The npos test has to come first, since start is
        // then used as an offset into the line.
        if (start == std::string::npos ||
            std::sscanf(line.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &box.left,
                        &box.top, &box.right, &box.bottom) != 4) {
            continue;
        }
        // The word stands between the tag's closing bracket and the next opening one: "<word
        // ...>seed</word>" gives "seed".
        const std::size_t text = line.find('>', start) + 1;
        box.word = line.substr(text, line.find('<', text) - text);
        words.push_back(box);
    }
    return words;
}

// At 30 a page the headers were wider than their boards and ran into each other: no
// word of a page may touch another, on either paper, at any size, with the longest
// seeds and levels.
TEST_F(Book, NoHeaderOverlapsAnotherAtThirtyPuzzlesAPage)
{
    // Three sizes on two papers make six books, 14 being the largest board size.
    for (const char* size : {"4", "8", "14"}) {
        for (const char* paper : {"a4", "letter"}) {
            SCOPED_TRACE(std::string(size) + " " + paper);
            // Every round writes to the same path, so book must also replace a file that exists.
            const std::string pdf = pathOf("thirty.pdf");
            // The seed is the largest 64-bit number, 20 digits long.
            ASSERT_EQ(tavrel({"book", "--size", size, "--level", "hard", "--count", "30", "--per-page", "30", "--seed",
                              "18446744073709551615", "--paper", paper, "--out", pdf})
                          .exitStatus,
                      0);
            const std::vector<WordBox> words = firstPageWords(pdf);
            // More than three words for each of the 30 puzzles; an empty or nearly empty list
            // would let the pair loop pass without comparing anything.
            ASSERT_GT(words.size(), 90U);
            for (std::size_t one = 0; one < words.size(); ++one) {
                // Starting after the first word takes each pair once and never compares a word
                // with itself.
                for (std::size_t other = one + 1; other < words.size(); ++other) {
                    const WordBox& a = words[one];
                    const WordBox& b = words[other];
                    // Two boxes overlap only if they do so both across and down. The comparisons
                    // are strict, so boxes that merely share an edge pass: with a.right and b.left
                    // both 100, b.left < a.right is false.
                    const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                    EXPECT_FALSE(overlap) << a.word << " and " << b.word;
                }
            }
        }
    }
}

TEST_F(Book, GivesTheSameBytesForTheSameSeedAndSourceDateEpoch)
{
    const std::vector<std::string> arguments = {"book", "--size", "10", "--count", "5", "--seed", "8"};
    std::vector<std::string> made;
    // The two runs write to different names, so the name of the output must not find its way into
    // the bytes.
    for (const std::string name : {"one.pdf", "two.pdf"}) {
        std::vector<std::string> words = arguments;
        words.insert(words.end(), {"--out", pathOf(name)});
        ASSERT_EQ(tavrelAt("1700000000", words).exitStatus, 0);
        made.push_back(contentOfFile(pathOf(name)));
    }
    EXPECT_EQ(made[0], made[1]);
    EXPECT_EQ(pdfInfo(pathOf("one.pdf"), "CreationDate"), "2023-11-14T22:13:20Z");

    // Without it the date is the time of the run, and nothing else differs.
    const auto withoutDate = [](std::string bytes) {
        constexpr std::string_view key = "/CreationDate (";
        const std::size_t start = bytes.find(key);
        if (start != std::string::npos) {
            // Removes only what stands between the parentheses; the key and both parentheses stay,
            // which the last check relies on. The key holds no closing parenthesis, so the search
            // from start finds the one after the date.
            bytes.erase(start + key.size(), bytes.find(')', start) - start - key.size());
        }
        return bytes;
    };
    std::vector<std::string> dated;
    for (const std::string name : {"three.pdf", "four.pdf"}) {
        std::vector<std::string> words = arguments;
        words.insert(words.end(), {"--out", pathOf(name)});
        // Run without an epoch, the two books may fall in different seconds, so their dates are
        // blanked before they are compared.
        ASSERT_EQ(tavrel(words).exitStatus, 0);
        dated.push_back(withoutDate(contentOfFile(pathOf(name))));
    }
    EXPECT_EQ(dated[0], dated[1]);
    // Shows that a date was there and was blanked; otherwise the comparison above could pass
    // without withoutDate having found anything.
    EXPECT_NE(dated[0].find("/CreationDate ()"), std::string::npos);
}

TEST_F(Book, LaysOutPuzzleFilesAndTextsInTheirOrderWithTheirLevels)
{
    ASSERT_EQ(tavrel({"generate", "--size", "6", "--level", "hard", "--seed", "4", "--out", pathOf("BIN_hard")}).exitStatus, 0);
    // The same arguments as the run that wrote BIN_hard, so this is the text of the puzzle in that
    // file.
    const std::string hard = generatedTexts({"--size", "6", "--level", "hard", "--seed", "4"}).front();
    const std::vector<std::string> easy = generatedTexts({"--size", "4", "--level", "easy", "--count", "2", "--seed", "9"});
    // The file opens with a comment and a blank line, and its boards are parted by an empty line
    // and one of two spaces. None of these may count as a puzzle of its own or join the two
    // boards.
    const std::string texts = writeFile("two.txt", "# two easy ones\n\n" + easy[0] + "\n  \n" + easy[1]);
    const std::string pdf = pathOf("mixed.pdf");
    // "Letter" has a capital here and none in the overlap test, so both spellings must be
    // accepted.
    const Finished book = tavrel({"book", texts, pathOf("BIN_hard"), "--paper", "Letter", "--per-page", "2",
                                  "--title", "Class 4b", "--out", pdf});
    ASSERT_EQ(book.exitStatus, 0) << book.err;

    // Three puzzles at two a page take two pages, and the solutions the third.
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "3");
    EXPECT_EQ(pdfInfo(pdf, "Page size"), "612 x 792 pts (letter)");
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Class 4b");
    const std::string text = pdfText(pdf);
    EXPECT_TRUE(text.starts_with("Class 4b\n")) << text;
    // Filtering by size leaves the 6 x 6 board out: four boards of 4 rows, 16 in all, with both
    // puzzles before both solutions.
    EXPECT_EQ(boardRows(text, 4), rowsOfPuzzles({easy[0], easy[1], solutionText(easy[0]), solutionText(easy[1])}));
    EXPECT_EQ(boardRows(text, 6), rowsOfPuzzles({hard, solutionText(hard)}));
    // The command gives no --level, yet each caption must name one. The numbers follow the order
    // of the arguments, and the newline right after the level means that no seed follows on that
    // line.
    for (const std::string caption : {"\n1 4 \u00d7 4 easy\n", "\n2 4 \u00d7 4 easy\n", "\n3 6 \u00d7 6 hard\n"}) {
        EXPECT_NE(text.find(caption), std::string::npos) << caption << text;
    }
}

// "cat monday.txt tuesday.txt": the second run's "# seed" line follows the first run's
// last row without a blank line, and once made one board of the two.
TEST_F(Book, TakesTwoRunsOfGenerateJoinedByCatAsTheirPuzzles)
{
    const std::vector<std::string> monday = generatedTexts({"--size", "6", "--count", "2", "--seed", "1"});
    const std::vector<std::string> tuesday = generatedTexts({"--size", "6", "--seed", "2"});
    // Joins the raw outputs with their "#" lines, which generatedTexts leaves out of the expected
    // boards.
    const std::string joined = writeFile("week.txt", tavrel({"generate", "--size", "6", "--count", "2", "--seed", "1"}).out +
                                                         tavrel({"generate", "--size", "6", "--seed", "2"}).out);
    const std::string pdf = pathOf("week.pdf");
    const Finished book = tavrel({"book", joined, "--per-page", "3", "--out", pdf});
    ASSERT_EQ(book.exitStatus, 0) << book.err;
    const std::vector<std::string> rows = boardRows(pdfText(pdf), 6);
    std::vector<std::string> puzzles = monday;
    puzzles.push_back(tuesday.front());
    const std::vector<std::string> expected = rowsOfPuzzles(puzzles);
    // The PDF's rows go on with the solutions, so only the first 18, three puzzles of 6 rows, are
    // compared. This check keeps the end iterator below within the list.
    ASSERT_GE(rows.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

TEST_F(Book, RefusesBadInputInOneLineAndLeavesNoFile)
{
    // Three equal digits side by side already break a rule, so no filling can help.
    const std::string noSolution = writeFile("none.txt", "111.\n....\n....\n....\n");
    const std::string several = writeFile("several.txt", "....\n....\n....\n....\n");
    const std::string oneSolution = generatedTexts({"--size", "4", "--seed", "2"}).front();
    // The first puzzle is in order and only the second has several solutions, so the message has
    // to give the number 2 within the file.
    const std::string secondHasTwo = writeFile("second.txt", oneSolution + "\n....\n....\n....\n1...\n");
    const std::string notAPuzzle = writeFile("words.txt", "hello\n");
    const std::string onlyComments = writeFile("comments.txt", "# nothing here\n\n");
    // Taken once the input files are written and before any run of book: this is the state that
    // each failure must leave behind. An input written later would look like a leftover.
    const std::vector<std::string> inputs = namesInFolder();
    const std::string pdf = pathOf("book.pdf");
    // Each case holds the words after "book" and a piece of the message that must name the
    // problem.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "6"}, "--out"},
        {{"--out", pdf}, "--size N or puzzle FILEs"},
        {{"--size", "5", "--out", pdf}, "--size"},
        {{"--level", "hard", "--out", pdf}, "--size N is needed"},
        {{"--size", "6", "--paper", "a5", "--out", pdf}, "a4 or letter"},
        {{"--size", "6", "--per-page", "0", "--out", pdf}, "from 1 to 30"},
        {{"--size", "6", "--per-page", "31", "--out", pdf}, "from 1 to 30"},
        {{"--size", "6", "--count", "0", "--out", pdf}, "--count"},
        {{"--size", "6", "--count", "100001", "--out", pdf}, "at most 100000"},
        {{"--size", "6", several, "--out", pdf}, "not also"},
        {{"--size", "6", "--colour", "red", "--out", pdf}, "unknown option"},
        {{"--size", "4", "--level", "extreme", "--out", pdf}, "no extreme puzzle exists at 4 x 4"},
        {{pathOf("missing.txt"), "--out", pdf}, "missing.txt': cannot be read"},
        {{noSolution, "--out", pdf}, "none.txt': has no solution"},
        {{several, "--out", pdf}, "several.txt': has more than one solution"},
        {{noSolution + "x", several, "--out", pdf}, "cannot be read"},
        {{secondHasTwo, "--out", pdf}, "second.txt': puzzle 2 has more than one solution"},
        {{notAPuzzle, "--out", pdf}, "words.txt': not a puzzle"},
        {{onlyComments, "--out", pdf}, "comments.txt': not a puzzle"},
        {{"--size", "6", "--out", pathOf("no/such/folder/book.pdf")}, "cannot be written"},
        {{"--size", "6", "--out", folder_.string()}, "cannot be written"},
    };
    for (const auto& [arguments, named] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::vector<std::string> words = {"book"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        const Finished finished = tavrel(words);
        expectUsageFailure(finished);
        EXPECT_NE(finished.err.find(named), std::string::npos) << finished.err;
        // Comparing the whole folder also catches a partial file under some other name than the
        // one asked for.
        std::vector<std::string> left = namesInFolder();
        // A folder is listed in no fixed order, so the names are compared as a set; the form with
        // four iterators is also false when the counts differ.
        EXPECT_TRUE(std::is_permutation(left.begin(), left.end(), inputs.begin(), inputs.end()))
            << ::testing::PrintToString(left);
    }
    // Stands outside the table because the fault lies in the environment, not in the arguments,
    // which are otherwise valid.
    const Finished badEpoch = tavrelAt("yesterday", {"book", "--size", "6", "--out", pdf});
    expectUsageFailure(badEpoch);
    EXPECT_NE(badEpoch.err.find("SOURCE_DATE_EPOCH must be a whole number of seconds"), std::string::npos);
    // The folder checks of the loop ran before this last command, so its output file is looked for
    // separately.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
