// tavrel solve as a user runs it: the report for puzzles of every count, limits, text
// and puzzle files, standard input, and the failures with their exit status.
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli/shown_name.h"
#include "cli_fixture.h"
#include "files/file_image.h"

using namespace cli_test;

namespace {

// A 4 x 4 puzzle with one solution, and that solution.
constexpr std::string_view uniquePuzzle = "..11\n.0..\n....\n..1.\n";
constexpr std::string_view uniqueSolution = "0011\n1001\n1100\n0110\n";
// solveCases copies this string while the file's globals are initialised, which happens in order
// of definition, so it must stay above that table.
const std::string uniqueReport = "size 4\nsolutions 1\nlevel easy\nsolution\n" + std::string(uniqueSolution);

constexpr std::string_view emptyBoard = "....\n....\n....\n....\n";

// The arguments are those after the word solve. The input is only a view, so it must point at a
// literal or another constant that outlives the table.
struct SolveCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string_view input;
    std::string report;
};

// A count that reaches the limit is reported as a lower bound even when it happens to be exact: 72
// solutions with limit 72 print "at least 72", with limit 73 plain 72. So limit 1 gives no level
// or solution, as a second solution was not ruled out. In the last case the 00 of row 3 forces 11
// before it, and column 1 would then hold three ones, in rows 1, 3 and 4, where side 4 allows two.
const std::vector<SolveCase> solveCases = {
    {"one solution", {}, uniquePuzzle, uniqueReport},
    {"one line of N x N cells, from -", {"-"}, "..11.0........1.", uniqueReport},
    {"comments, blank lines and spaces around the cells", {}, "# from a book\n\n. . 1 1\n_0__\n----\n..1.\n",
     uniqueReport},
    {"a limit of 1 that the one solution reaches", {"--limit", "1"}, uniquePuzzle, "size 4\nsolutions at least 1\n"},
    {"the default limit of 2", {}, emptyBoard, "size 4\nsolutions at least 2\n"},
    {"limit 0 counts them all", {"--limit=0"}, emptyBoard, "size 4\nsolutions 72\n"},
    {"a count below the limit is exact", {"--limit", "73"}, emptyBoard, "size 4\nsolutions 72\n"},
    {"a count that reaches the limit is a lower bound", {"--limit", "72"}, emptyBoard,
     "size 4\nsolutions at least 72\n"},
    {"every 6 x 6 board", {"--limit", "0"}, "......\n......\n......\n......\n......\n......\n",
     "size 6\nsolutions 4140\n"},
    {"givens that break a rule, which is named", {}, "000.\n....\n....\n....\n",
     "size 4\nsolutions 0\nerror in row 1: 000 detected\n"},
    {"a column that breaks a rule", {"--limit", "0"}, "1...\n1...\n1...\n....\n",
     "size 4\nsolutions 0\nerror in column 1: 111 detected\n"},
    {"too many of one digit", {}, "1.11\n....\n....\n....\n", "size 4\nsolutions 0\nerror in row 1: too many ones\n"},
    {"two equal rows", {}, "0011\n0011\n....\n....\n", "size 4\nsolutions 0\nerror: duplicate rows 1 , 2\n"},
    {"givens that break no rule but cannot be completed", {}, "1...\n....\n..00\n1...\n", "size 4\nsolutions 0\n"},
};

TEST(Solve, PrintsTheReportOfEveryKindOfPuzzleFromStandardInput)
{
    for (const SolveCase& each : solveCases) {
        SCOPED_TRACE(each.name);
        std::vector<std::string> arguments{"solve"};
        arguments.insert(arguments.end(), each.arguments.begin(), each.arguments.end());
        const Finished finished = tavrel(arguments, each.input);
        // A puzzle without a solution is still an answer, so it exits with 0 as well; status 2 is
        // for input or output that fails.
        EXPECT_EQ(finished.exitStatus, 0) << finished.err;
        EXPECT_EQ(finished.out, each.report);
        EXPECT_EQ(finished.err, "");
    }
}

// The path of the one-solution 4 x 4 puzzle, as --explain prints it after the report.
const std::string uniquePath =
    "step 1: row 1 column 2 = 0: pair: row 1 column 3, row 1 column 4\n"
    "step 2: row 3 column 2 = 1: pair: row 1 column 2, row 2 column 2\n"
    "step 3: row 1 column 1 = 0: full: row 1\n"
    "step 4: row 2 column 3 = 0: full: column 3\n"
    "step 5: row 2 column 1 = 1: pair: row 2 column 2, row 2 column 3\n"
    "step 6: row 2 column 4 = 1: pair: row 2 column 2, row 2 column 3\n"
    "step 7: row 3 column 4 = 0: pair: row 1 column 4, row 2 column 4\n"
    "step 8: row 3 column 3 = 0: full: column 3\n"
    "step 9: row 3 column 1 = 1: full: row 3\n"
    "step 10: row 4 column 1 = 0: pair: row 2 column 1, row 3 column 1\n"
    "step 11: row 4 column 2 = 1: full: column 2\n"
    "step 12: row 4 column 4 = 0: pair: row 4 column 2, row 4 column 3\n";

// The path has 12 steps, one for each of the 16 cells that is not among the 4 givens. In step 1
// the 11 at the end of row 1 forces a 0 beside it. In step 4 column 3 already has its two ones, in
// rows 1 and 4, so its next empty cell is 0. Later steps build on cells set by earlier ones, so
// the order is part of what is checked.
TEST(SolveExplain, PrintsTheSolvingPathAfterTheReportOfAPuzzleWithOneSolution)
{
    // The second run counts without a limit and names standard input by -, which must not change
    // the path. The traced sizes, 2 and 5, tell which run failed.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"solve", "--explain"}, {"solve", "--explain", "--limit", "0", "-"}}) {
        SCOPED_TRACE(arguments.size());
        const Finished finished = tavrel(arguments, uniquePuzzle);
        EXPECT_EQ(finished.exitStatus, 0) << finished.err;
        EXPECT_EQ(finished.out, uniqueReport + uniquePath);
        EXPECT_EQ(finished.err, "");
    }
}

// Only the parts that matter are searched for, not the whole path, so the other steps may be
// worded or ordered differently without breaking this test.
TEST(SolveExplain, NamesTheTrialAndWhereItFailsOnAHardPuzzle)
{
    const Finished finished = tavrel({"solve", "--explain"}, "1.....\n....0.\n......\n1..1..\n..0...\n11..1.\n");
    EXPECT_EQ(finished.exitStatus, 0) << finished.err;
    EXPECT_NE(finished.out.find("level hard\n"), std::string::npos);
    // The newline in front ties the match to the start of a line. The step sets 0 because
    // supposing 1 fails, and it names rows 1 and 4 as the place.
    EXPECT_NE(finished.out.find("\nstep 17: row 1 column 4 = 0: trial: if 1: row 1, row 4\n"), std::string::npos);
    // One step for each of the 28 empty cells.
    EXPECT_NE(finished.out.find("\nstep 28: "), std::string::npos);
    // The board has 36 cells and 8 givens, so step 28 must be the last.
    EXPECT_EQ(finished.out.find("\nstep 29: "), std::string::npos);
}

// With --explain the output has to equal the plain report whenever the count is not known to be
// exactly one. The limit of 1 is the subtle case: a solution was found, but the count stopped
// before a second could be ruled out.
TEST(SolveExplain, AddsNothingWhenThePuzzleHasNotExactlyOneSolution)
{
    const std::vector<SolveCase> cases = {
        {"several solutions", {}, emptyBoard, "size 4\nsolutions at least 2\n"},
        {"no solution", {}, "000.\n....\n....\n....\n", "size 4\nsolutions 0\nerror in row 1: 000 detected\n"},
        {"one solution, but the limit of 1 leaves that unknown", {"--limit", "1"}, uniquePuzzle,
         "size 4\nsolutions at least 1\n"},
    };
    for (const SolveCase& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<std::string> arguments{"solve", "--explain"};
        arguments.insert(arguments.end(), each.arguments.begin(), each.arguments.end());
        const Finished finished = tavrel(arguments, each.input);
        EXPECT_EQ(finished.exitStatus, 0) << finished.err;
        EXPECT_EQ(finished.out, each.report);
    }
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name, and
// these tests need the folder of CliTest.
class SolveFile : public CliTest {};

TEST_F(SolveFile, ReadsATextFileNamedOnTheCommandLine)
{
    const Finished finished = tavrel({"solve", writeFile("puzzle.txt", uniquePuzzle)});
    EXPECT_EQ(finished.exitStatus, 0);
    EXPECT_EQ(finished.out, uniqueReport);
}

// The givens of a game in progress are the puzzle; a user cell that contradicts the
// one solution, a hint cell and the move chain are left out.
TEST_F(SolveFile, TakesOnlyTheGivensOfAPuzzleFile)
{
    io_unit::TStoredGame game;
    game.size = 4;
    // Each entry is column, row and digit, counted from 1: {3, 1, 1} is the first 1 of row 1 in
    // uniquePuzzle and {2, 2, 0} the 0 of row 2. Together they are its four givens, which is why
    // uniqueReport is expected.
    constexpr std::array<std::array<int, 3>, 4> givens = {{{3, 1, 1}, {4, 1, 1}, {2, 2, 0}, {3, 4, 1}}};
    for (const auto& [x, y, digit] : givens) {
        game.cells[x][y] = {binp_unit::ckGiven, static_cast<std::uint8_t>(digit), 0, 0};
    }
    // The solution has 0 here. Taken as a given, this 1 would make three ones in row 1 and leave
    // no solution.
    game.cells[1][1] = {binp_unit::ckUser, 1, 0, 0};
    // Column 1 of row 2 is 1 in the solution, so this 0 would spoil the report as well if it
    // counted as a given.
    game.cells[1][2] = {binp_unit::ckHint, 0, 0x11, 1};
    game.chainHead = 0x21;
    const std::vector<std::uint8_t> image = io_unit::imageBytes(io_unit::gameImage(game), io_unit::wordsForSize(4));
    // Built from a range, since the image may hold zero bytes that would end a C string early.
    const std::string bytes(image.begin(), image.end());

    const Finished fromFile = tavrel({"solve", writeFile("BIN_game", bytes)});
    EXPECT_EQ(fromFile.exitStatus, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, uniqueReport);
    // Standard input has no file name, so the puzzle file has to be recognised by its content.
    const Finished fromStandardInput = tavrel({"solve"}, bytes);
    EXPECT_EQ(fromStandardInput.exitStatus, 0) << fromStandardInput.err;
    EXPECT_EQ(fromStandardInput.out, uniqueReport);
}

// After "--" every word is a FILE, one that starts with '-' too.
TEST_F(SolveFile, ReadsAFileNamedLikeAnOptionAfterDoubleDash)
{
    writeFile("-x", uniquePuzzle);
    writeFile("--limit", emptyBoard);
    const std::filesystem::path before = std::filesystem::current_path();
    // The names start with a dash only when given relative to the folder; a full path would begin
    // with a slash and test nothing.
    std::filesystem::current_path(folder_);
    const Finished dashed = tavrel({"solve", "--", "-x"});
    // The first --limit is the option and the one after the double dash is the file. That file
    // holds the empty board, so 72 in the report shows that both were understood.
    const Finished limited = tavrel({"solve", "--limit", "0", "--", "--limit"});
    const Finished twoFiles = tavrel({"solve", "--", "-x", "--limit"});
    // The working directory belongs to the whole process, so it is put back before any expectation
    // is judged and before other tests run.
    std::filesystem::current_path(before);
    EXPECT_EQ(dashed.exitStatus, 0) << dashed.err;
    EXPECT_EQ(dashed.out, uniqueReport);
    EXPECT_EQ(limited.out, "size 4\nsolutions 72\n");
    expectUsageFailure(twoFiles);
}

// Counting every solution of an empty 14 x 14 board would outlast any user: Ctrl+C
// ends the count at once, by the interrupt's own way.
TEST_F(SolveFile, AnInterruptEndsACountOfEverySolutionAtOnce)
{
    std::string empty;
    for (int row = 0; row < 14; ++row) {
        empty += std::string(14, '.') + "\n";
    }
    RunningProgram run(tavrelProgram, {"solve", "--limit", "0", writeFile("empty.txt", empty)});
    // Well into the count: it would take years.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A limit of 0 looks once. The program must still be running, or the interrupt below would
    // prove nothing.
    ASSERT_FALSE(run.endsWithin(std::chrono::milliseconds(0)));
    run.sendSignal(SIGINT);
    // Checked before wait, which has no limit of its own. The generous 2 seconds allow for a busy
    // machine.
    EXPECT_TRUE(run.endsWithin(std::chrono::seconds(2)));
    // The signal is 0 when a program catches the interrupt and exits with a status, so this
    // requires that SIGINT itself ends it.
    EXPECT_EQ(run.wait().signal, SIGINT);
}

TEST_F(SolveFile, NamesTheFileAndWhatIsWrongWhenItHoldsNoPuzzle)
{
    io_unit::TStoredGame game;
    game.size = 4;
    const std::vector<std::uint8_t> whole = io_unit::imageBytes(io_unit::gameImage(game), io_unit::wordsForSize(4));
    // Four bytes are missing from the end while the start stays whole, so the file is still taken
    // for a puzzle file and is called damaged, not bad text.
    const std::string cutShort(whole.begin(), whole.end() - 4);
    const std::string folder = pathOf("folder");
    std::filesystem::create_directory(folder);

    struct Failure {
        std::string path;
        std::string message;
    };
    // The name with a newline and an escape sequence checks that the message stays on one line and
    // sends no control code to the terminal. "BIN_" alone is enough to be taken for a puzzle file.
    // Five rows of five are square, yet 5 is not an allowed side. For the joined case, generate is
    // run twice while this table is built.
    const std::vector<Failure> failures = {
        {pathOf("missing"), "cannot be read: No such file or directory"},
        {pathOf("two\nlines\x1B[2J"), "cannot be read: No such file or directory"},
        {folder, "cannot be read: Is a directory"},
        {writeFile("BIN_cut", cutShort), "damaged puzzle file"},
        {writeFile("BIN_header", "BIN_"), "damaged puzzle file"},
        {writeFile("five", "0101.\n.....\n.....\n.....\n.....\n"),
         "not a puzzle: 5 rows: not a board of side 4, 6, 8, 10, 12 or 14"},
        {writeFile("letters", "hello\n"), "not a puzzle: 'h' in line 1 is not a cell"},
        {writeFile("empty", ""), "not a puzzle: no cells"},
        // Two runs of generate joined by cat, each headed by its seed line.
        {writeFile("joined", tavrel({"generate", "--size", "6", "--seed", "1"}).out +
                                 tavrel({"generate", "--size", "6", "--seed", "2"}).out),
         "not a puzzle: 2 puzzles, where one is read"},
    };
    for (const Failure& each : failures) {
        SCOPED_TRACE(each.path);
        const Finished finished = tavrel({"solve", each.path});
        EXPECT_EQ(finished.exitStatus, 2);
        EXPECT_EQ(finished.out, "");
        // The expected name goes through shown_name::quoted, so this line follows its quoting
        // rules; the next one checks separately that no raw escape byte gets out.
        EXPECT_EQ(finished.err, "tavrel: " + shown_name::quoted(each.path) + ": " + each.message + "\n");
        EXPECT_EQ(finished.err.find('\x1B'), std::string::npos);
    }
}

// 1048576 bytes, the most that solve accepts.
constexpr std::size_t oneMebibyte = std::size_t{1} << 20;

// Input without end, or far longer than any puzzle, is refused by its first 1 MiB:
// the answer comes at once and the rest is never read.
TEST_F(SolveFile, RefusesAnInputLongerThanOneMebibyteWithoutReadingTheRest)
{
    const std::string sparse = writeFile("sparse", "");
    // Sets a length of 4 GiB without writing the data, so the test needs little disk space where
    // the file system supports holes. That length is 2 to the power 32, which would become 0 if it
    // were cut to 32 bits.
    std::filesystem::resize_file(sparse, std::uintmax_t{4} << 30);
    struct LongInput {
        std::string name;
        std::vector<std::string> arguments;
        std::string input;
    };
    // The names carry their own quotes because standard input is shown without any. The last input
    // opens with a complete valid puzzle and passes the bound by the puzzle's 20 bytes, so its
    // length alone is the reason to refuse it.
    const std::vector<LongInput> longInputs = {
        {"'/dev/zero'", {"solve", "/dev/zero"}, ""},
        {"'" + sparse + "'", {"solve", sparse}, ""},
        {"standard input", {"solve"}, std::string(uniquePuzzle) + std::string(oneMebibyte, '\n')},
    };
    for (const LongInput& each : longInputs) {
        SCOPED_TRACE(each.name);
        const Finished finished = tavrel(each.arguments, each.input);
        EXPECT_EQ(finished.exitStatus, 2);
        EXPECT_EQ(finished.out, "");
        EXPECT_EQ(finished.err, "tavrel: " + each.name + ": too large (more than 1 MiB)\n");
    }
}

// The bound is on what is read, not on what is judged: 1 MiB is taken whole, so a
// puzzle followed by blank lines up to the bound still solves, one byte more does not.
TEST(Solve, ReadsAnInputOfExactlyOneMebibyte)
{
    std::string input(uniquePuzzle);
    // The puzzle takes 20 bytes, so this adds 1048556 newlines to reach the bound exactly.
    input.resize(oneMebibyte, '\n');
    EXPECT_EQ(tavrel({"solve"}, input).out, uniqueReport);
    EXPECT_EQ(tavrel({"solve"}, input + "\n").err, "tavrel: standard input: too large (more than 1 MiB)\n");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro under AddressSanitizer, while Clang offers __has_feature. That call
// stands in a branch of its own because a compiler without it could not parse it.
constexpr bool reservesMuchAddressSpace = true;
#elif defined(__has_feature)
constexpr bool reservesMuchAddressSpace = __has_feature(address_sanitizer);
#else
constexpr bool reservesMuchAddressSpace = false;
#endif

// An endless input once ended the run in std::bad_alloc (status 134) under a memory
// limit: the read holds no more than the bound.
TEST(Solve, AnswersAnEndlessInputUnderAMemoryLimit)
{
    // GTEST_SKIP returns from the test, so the run below does not start in such a build.
    if (reservesMuchAddressSpace) {
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    }
    // ulimit -v counts in KiB, so 65536 is 64 MiB for the whole address space, and the program
    // inherits it from the shell. The word after the script becomes $0, which spares quoting the
    // path inside the script. exec puts tavrel in the shell's place, so the exit status is its
    // own.
    const Finished finished =
        runProgram("sh", {"-c", "ulimit -v 65536 && exec \"$0\" solve /dev/zero", tavrelProgram});
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.err, "tavrel: '/dev/zero': too large (more than 1 MiB)\n");
}

TEST(Solve, CallsStandardInputByItsNameWhenItHoldsNoPuzzle)
{
    // Four cells make a single row, which is no board of an allowed side. Only the start of the
    // message is checked, so the reason may be worded freely.
    const Finished finished = tavrel({"solve"}, "0 1 0 1\n");
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_TRUE(finished.err.starts_with("tavrel: standard input: not a puzzle")) << finished.err;
}

TEST(Solve, RefusesBadArgumentsInOneLine)
{
    // In order: a missing value, a word for a number, a negative number, a number with a letter
    // after it, an unknown option, two files, and a value for an option that takes none.
    const std::vector<std::vector<std::string>> badArguments = {
        {"--limit"}, {"--limit", "many"}, {"--limit", "-1"}, {"--limit=2x"}, {"--max", "2"},
        {"one", "two"}, {"--explain=yes"},
    };
    for (const auto& arguments : badArguments) {
        SCOPED_TRACE(arguments.front());
        std::vector<std::string> words{"solve"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // The input is a valid puzzle, so only the arguments can be the cause of the failure.
        expectUsageFailure(tavrel(words, uniquePuzzle));
    }
}

TEST(Solve, FailsWhenStandardOutputRefusesTheReport)
{
    // /dev/full opens normally and refuses each write for lack of space. A report this short can
    // sit in a buffer until it is flushed, so the program has to notice a failure that shows only
    // then.
    const Finished finished = runProgram(tavrelProgram, {"solve"}, uniquePuzzle, "/dev/full");
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.err, "tavrel: standard output: No space left on device\n");
}

}  // namespace
