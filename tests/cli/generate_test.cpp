// tavrel generate as a user runs it: seeded output that repeats and names its seed,
// many puzzles one blank line apart and printed as they are made, on the processors
// the run may use, interrupts and a reader that goes away, the levels, puzzle files
// and what --out may replace, and the failures with their exit status.
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_fixture.h"
#include "files/file_image.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

using namespace cli_test;
using binp_unit::Grid;
using binp_unit::Level;

namespace {

// A run's output less its first line, "# seed S".
std::string withoutSeedLine(const std::string& output)
{
    EXPECT_TRUE(output.starts_with("# seed ")) << output;
    return output.substr(output.find('\n') + 1);
}

// The puzzles of a run's output, which holds them one blank line apart after the seed.
std::vector<std::string> puzzleTexts(const std::string& withSeed)
{
    const std::string output = withoutSeedLine(withSeed);
    std::vector<std::string> texts;
    for (std::size_t start = 0; start < output.size();) {
        const std::size_t blank = output.find("\n\n", start);
        const std::size_t end = blank == std::string::npos ? output.size() : blank + 1;
        texts.push_back(output.substr(start, end - start));
        start = blank == std::string::npos ? output.size() : blank + 2;
    }
    return texts;
}

Grid parsed(const std::string& text)
{
    const std::optional<Grid> grid = binp_unit::parsePuzzleText(text);
    EXPECT_TRUE(grid) << text;
    return grid.value_or(Grid{});
}

TEST(Generate, GivesTheSameTextForTheSameSeed)
{
    const Finished first = tavrel({"generate", "--size", "10", "--seed", "42"});
    const Finished second = tavrel({"generate", "--seed=42", "--size=10"});
    EXPECT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, second.out);
    const Grid puzzle = parsed(first.out);
    EXPECT_EQ(puzzle.size, 10);
    EXPECT_EQ("# seed 42\n" + binp_unit::puzzleText(puzzle), first.out);
    EXPECT_EQ(binp_unit::countSolutions(puzzle, 2).count, 1U);
}

// The seed a run took is its first line, so that a good run can be made again.
TEST(Generate, TakesAFreshSeedWhenNoneIsGivenAndSaysWhichSoThatItCanBeRunAgain)
{
    const Finished fresh = tavrel({"generate", "--size", "14", "--count", "2"});
    ASSERT_EQ(fresh.exitStatus, 0) << fresh.err;
    EXPECT_NE(fresh.out, tavrel({"generate", "--size", "14", "--count", "2"}).out);
    const std::string seed = fresh.out.substr(7, fresh.out.find('\n') - 7);
    EXPECT_EQ(tavrel({"generate", "--size", "14", "--count", "2", "--seed", seed}).out, fresh.out);
}

// tavrel solve, like every reader of puzzles as text, skips the seed line.
TEST(Generate, PrintsWhatSolveReads)
{
    const Finished generated = tavrel({"generate", "--size", "6", "--seed", "11"});
    const Finished solved = tavrel({"solve"}, generated.out);
    EXPECT_EQ(solved.exitStatus, 0) << solved.err;
    EXPECT_TRUE(solved.out.starts_with("size 6\nsolutions 1\nlevel medium\n")) << solved.out;
}

// Puzzle i of a run comes from the run's seed and i alone: the first puzzles of a long
// run, made in batches on many threads, are those of a short run.
TEST(Generate, PrintsCountPuzzlesOneBlankLineApartInIndexOrder)
{
    const Finished few = tavrel({"generate", "--size", "6", "--seed", "7", "--count", "3"});
    const Finished many = tavrel({"generate", "--size", "4", "--level", "easy", "--seed", "7", "--count", "5000"});
    ASSERT_EQ(few.exitStatus, 0) << few.err;
    ASSERT_EQ(many.exitStatus, 0) << many.err;

    const std::vector<std::string> fewTexts = puzzleTexts(few.out);
    ASSERT_EQ(fewTexts.size(), 3U) << few.out;
    EXPECT_EQ(fewTexts[0], withoutSeedLine(tavrel({"generate", "--size", "6", "--seed", "7"}).out));
    for (const std::string& text : fewTexts) {
        EXPECT_EQ(binp_unit::countSolutions(parsed(text), 2).count, 1U) << text;
    }
    const std::vector<std::string> manyTexts = puzzleTexts(many.out);
    ASSERT_EQ(manyTexts.size(), 5000U);
    for (std::size_t index : {std::size_t{0}, std::size_t{4999}}) {
        EXPECT_EQ(manyTexts[index], binp_unit::puzzleText(*binp_unit::generatePuzzle(
                                        4, Level::easy, binp_unit::puzzleSeed(7, index))));
    }
    for (const std::string& text : manyTexts) {
        ASSERT_EQ(parsed(text).size, 4) << text;
    }
}

TEST(Generate, MakesPuzzlesOfTheLevelAskedAndMediumUnlessAsked)
{
    struct LevelCase {
        std::vector<std::string> levelArguments;
        Level level;
    };
    const std::vector<LevelCase> cases = {
        {{}, Level::medium},
        {{"--level", "easy"}, Level::easy},
        {{"--level", "medium"}, Level::medium},
        {{"--level", "hard"}, Level::hard},
        {{"--level", "Hard"}, Level::hard},  // a level is a word in any case
        {{"--level=EASY"}, Level::easy},
    };
    for (const LevelCase& each : cases) {
        SCOPED_TRACE(binp_unit::levelName(each.level));
        std::vector<std::string> arguments{"generate", "--size", "8", "--seed", "3"};
        arguments.insert(arguments.end(), each.levelArguments.begin(), each.levelArguments.end());
        const Finished finished = tavrel(arguments);
        ASSERT_EQ(finished.exitStatus, 0) << finished.err;
        const binp_unit::Grid puzzle = parsed(finished.out);
        EXPECT_EQ(binp_unit::puzzleLevel(puzzle, binp_unit::countSolutions(puzzle, 2).solution), each.level);
    }
}

TEST(Generate, MakesTheLevelsThatAttemptsReachRarely)
{
    struct RareCase {
        std::string size;
        std::string level;
        Level expected;
    };
    const RareCase cases[] = {{"4", "hard", Level::hard}, {"6", "extreme", Level::extreme}};
    for (const RareCase& each : cases) {
        SCOPED_TRACE(each.size + " " + each.level);
        const Finished finished = tavrel({"generate", "--size", each.size, "--level", each.level, "--seed", "5"});
        ASSERT_EQ(finished.exitStatus, 0) << finished.err;
        const binp_unit::Grid puzzle = parsed(finished.out);
        const binp_unit::SolutionCount counted = binp_unit::countSolutions(puzzle, 2);
        EXPECT_EQ(counted.count, 1u);
        EXPECT_EQ(binp_unit::puzzleLevel(puzzle, counted.solution), each.expected);
    }
}

TEST(Generate, SaysWhenALevelCannotBeMadeAtTheSize)
{
    ASSERT_FALSE(binp_unit::levelExistsAtSize(4, Level::extreme));
    const Finished finished = tavrel({"generate", "--size", "4", "--level", "extreme"});
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(finished.err, "tavrel: generate: no extreme puzzle exists at 4 x 4 (an exhaustive count finds none)\n");
}

TEST(Generate, RefusesBadArgumentsInOneLine)
{
    const std::vector<std::vector<std::string>> badArguments = {
        {},
        {"--level", "easy"},
        {"--size"},
        {"--size", "7"},
        {"--size", "16"},
        {"--size", "ten"},
        {"--size", "6", "--level", "tricky"},
        {"--size", "6", "--count", "0"},
        {"--size", "6", "--count", "-3"},
        {"--size", "6", "--seed", "-1"},
        {"--size", "6", "--seed", "99999999999999999999999"},
        {"--size", "6", "--colour", "red"},
        {"--size", "6", "extra"},
        {"--size", "6", "--count", "2", "--out", "BIN_two"},
        {"--size", "6", "--force"},
        {"--size", "6", "--out", "BIN_one", "--force=yes"},
    };
    for (const auto& arguments : badArguments) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        std::vector<std::string> words{"generate"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        expectUsageFailure(tavrel(words));
    }
}

// A count no run ever finishes: a run that printed its puzzles only at its end would
// show nothing here.
const std::vector<std::string> endlessRun = {"generate", "--size", "8", "--count", "1000000000000", "--seed", "5"};

// The text of puzzle index of the endless run.
std::string endlessPuzzle(std::uint64_t index)
{
    return binp_unit::puzzleText(*binp_unit::generatePuzzle(8, Level::medium, binp_unit::puzzleSeed(5, index)));
}

// What a run printed before it ended: the seed line, then whole puzzles in order.
void expectWholePuzzlesInOrder(const std::string& output)
{
    ASSERT_TRUE(output.starts_with("# seed 5\n")) << output;
    const std::vector<std::string> texts = puzzleTexts(output);
    ASSERT_GE(texts.size(), 2U);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        ASSERT_EQ(texts[index], endlessPuzzle(index)) << index;
    }
}

TEST(GenerateRun, PrintsEachPuzzleAsSoonAsItAndThoseBeforeItAreMadeAndAnInterruptLeavesThemWhole)
{
    for (const int interrupt : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(interrupt);
        RunningProgram run(tavrelProgram, endlessRun);
        const std::string twoPuzzles = "# seed 5\n" + endlessPuzzle(0) + "\n" + endlessPuzzle(1);
        ASSERT_TRUE(run.readUntil(twoPuzzles).starts_with(twoPuzzles)) << run.readUntil(twoPuzzles);
        run.sendSignal(interrupt);
        const RunningProgram::Ended ended = run.wait();
        EXPECT_EQ(ended.signal, interrupt);
        EXPECT_EQ(ended.err, "");
        expectWholePuzzlesInOrder(run.readToEnd());
    }
}

// As `tavrel generate | head` does it: the run ends at its next write, without a word.
TEST(GenerateRun, EndsQuietlyWhenItsReaderGoesAway)
{
    RunningProgram run(tavrelProgram, endlessRun);
    run.readUntil("\n\n");
    run.closeOutput();
    const RunningProgram::Ended ended = run.wait();
    EXPECT_EQ(ended.signal, SIGPIPE);
    EXPECT_EQ(ended.err, "");
}

// The number of threads of a running process, from the system's own account of it.
int threadsOf(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            return std::stoi(line.substr(8));
        }
    }
    return 0;
}

// Pinned to K processors (as by taskset), a run makes puzzles on K threads beside the
// one that prints them, whatever the machine's count.
TEST(GenerateRun, MakesPuzzlesOnTheProcessorsItMayRunOnAlone)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            processors.push_back(cpu);
        }
    }
    for (const std::size_t pinned : {std::size_t{1}, std::size_t{2}}) {
        if (pinned > processors.size()) {
            continue;
        }
        SCOPED_TRACE(pinned);
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t each = 0; each < pinned; ++each) {
            CPU_SET(processors[each], &some);
        }
        // The child takes its affinity from this process when it starts.
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        RunningProgram run(tavrelProgram, endlessRun);
        ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
        run.readUntil("\n\n");
        EXPECT_EQ(threadsOf(run.id()), static_cast<int>(pinned) + 1);
    }
}

class GenerateFile : public CliTest {
protected:
    // What --out writes for size 6 and seed 5, read from a file made for it.
    std::string puzzleFile()
    {
        const std::string path = pathOf("BIN_expected");
        EXPECT_EQ(tavrel({"generate", "--size", "6", "--seed", "5", "--out", path}).exitStatus, 0);
        std::string bytes = contentOfFile(path);
        std::filesystem::remove(path);
        return bytes;
    }

    Finished writeTo(const std::string& path, std::vector<std::string> more = {})
    {
        std::vector<std::string> words{"generate", "--size", "6", "--seed", "5", "--out", path};
        words.insert(words.end(), more.begin(), more.end());
        return tavrel(words);
    }
};

namespace fs = std::filesystem;

// The puzzle file is put in place whole or not at all: an interrupt while the puzzle
// is made leaves neither the file nor a temporary one beside it.
TEST_F(GenerateFile, AnInterruptWhileThePuzzleIsMadeLeavesNoFile)
{
    RunningProgram run(tavrelProgram, {"generate", "--size", "14", "--level", "extreme", "--seed", "3", "--out",
                                       pathOf("BIN_interrupted")});
    run.sendSignal(SIGINT);
    EXPECT_EQ(run.wait().signal, SIGINT);
    EXPECT_TRUE(namesInFolder().empty());
}

// The file holds the printed puzzle's givens and nothing else, so "open" continues it
// in play mode with the givens alone; it replaces a file of that name whole.
TEST_F(GenerateFile, WritesThePuzzleAsGivensOnlyInPlaceOfAnOldFile)
{
    const std::string path = writeFile("BIN_new", "BIN_ an older puzzle file");
    const Finished finished = tavrel({"generate", "--size", "8", "--seed", "9", "--out", path});
    ASSERT_EQ(finished.exitStatus, 0) << finished.err;
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"BIN_new"});

    const std::string bytes = contentOfFile(path);
    io_unit::TStoredGame game;
    ASSERT_EQ(io_unit::readBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), game),
              io_unit::fsDone);
    EXPECT_EQ(bytes.size(), 4U * io_unit::wordsForSize(8));
    EXPECT_EQ(game.size, 8);
    EXPECT_EQ(game.chainHead, 0);
    Grid givens;
    givens.size = 8;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const binp_unit::TCell cell = game.cells[x][y];
            EXPECT_TRUE(cell.kind == binp_unit::ckEmpty || cell.kind == binp_unit::ckGiven);
            EXPECT_EQ(cell.link, 0);
            EXPECT_EQ(cell.highlight, 0);
            if (cell.kind == binp_unit::ckGiven) {
                binp_unit::setCellDigit(givens, x, y, cell.digit);
            }
        }
    }
    EXPECT_EQ(binp_unit::puzzleText(givens), withoutSeedLine(tavrel({"generate", "--size", "8", "--seed", "9"}).out));
}

// --out once replaced any file without a word: it now replaces only what it could
// have written itself, a puzzle file or a file that holds nothing.
TEST_F(GenerateFile, KeepsAFileThatIsNotAPuzzleFileUnlessForced)
{
    struct OldFile {
        const char* content;
        bool force;
        bool replaced;
    };
    const std::vector<OldFile> oldFiles = {
        {"my notes\n", false, false}, {"BIN", false, false},      {"my notes\n", true, true},
        {"", false, true},            {"BIN_old", false, true},  {"BIN_old", true, true},
    };
    const std::string expected = puzzleFile();
    for (const OldFile& each : oldFiles) {
        SCOPED_TRACE(::testing::PrintToString(each.content) + (each.force ? " --force" : ""));
        const std::string path = writeFile("old", each.content);
        const Finished finished = writeTo(path, each.force ? std::vector<std::string>{"--force"} : std::vector<std::string>{});
        if (each.replaced) {
            EXPECT_EQ(finished.exitStatus, 0) << finished.err;
            EXPECT_EQ(contentOfFile(path), expected);
        } else {
            expectUsageFailure(finished);
            EXPECT_EQ(finished.err, "tavrel: '" + path + "': exists and is not a puzzle file; --force replaces it\n");
            EXPECT_EQ(contentOfFile(path), each.content);
        }
        EXPECT_EQ(namesInFolder(), std::vector<std::string>{"old"});
    }
}

// A link is followed: its target is replaced whole, beside the target, and the link
// stays a link; a link to nothing yet makes the file it names.
TEST_F(GenerateFile, ReplacesTheTargetOfALinkAndKeepsTheLink)
{
    fs::create_directory(pathOf("elsewhere"));
    const std::string target = writeFile("elsewhere/BIN_target", "BIN_old");
    fs::create_symlink("elsewhere/BIN_target", pathOf("link"));
    fs::create_symlink("elsewhere/BIN_new", pathOf("dangling"));
    const std::string expected = puzzleFile();
    for (const char* link : {"link", "dangling"}) {
        SCOPED_TRACE(link);
        const Finished finished = writeTo(pathOf(link));
        EXPECT_EQ(finished.exitStatus, 0) << finished.err;
        EXPECT_TRUE(fs::is_symlink(pathOf(link)));
        EXPECT_EQ(contentOfFile(pathOf(link)), expected);
    }
    EXPECT_EQ(fs::read_symlink(pathOf("link")), "elsewhere/BIN_target");
    EXPECT_EQ(contentOfFile(target), expected);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pathOf("elsewhere"))) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BIN_new", "BIN_target"}));
}

// The new file once got the permissions of a new file (644), so a puzzle kept private
// (600) was readable by all after the write.
TEST_F(GenerateFile, KeepsThePermissionsAndOwnerOfTheFileItReplaces)
{
    const std::string path = writeFile("BIN_private", "BIN_old");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const bool root = geteuid() == 0;
    constexpr uid_t otherUser = 4321;
    constexpr gid_t otherGroup = 4322;
    if (root) {
        ASSERT_EQ(chown(path.c_str(), otherUser, otherGroup), 0);
    }
    const Finished finished = writeTo(path);
    ASSERT_EQ(finished.exitStatus, 0) << finished.err;
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    if (root) {
        EXPECT_EQ(status.st_uid, otherUser);
        EXPECT_EQ(status.st_gid, otherGroup);
    }
    EXPECT_EQ(contentOfFile(path), puzzleFile());
}

// A FIFO is written into, as by a shell's "> FIFO", and stays a FIFO. Its reading end
// is open before the run, so the write finds a reader at once and the bytes wait in
// the pipe until the run is over.
TEST_F(GenerateFile, WritesIntoAFifoWithoutReplacingIt)
{
    const std::string expected = puzzleFile();
    const std::string fifo = pathOf("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const Finished finished = writeTo(fifo);
    std::array<char, 4096> received{};
    const ssize_t got = read(reader, received.data(), received.size());
    close(reader);
    EXPECT_EQ(finished.exitStatus, 0) << finished.err;
    EXPECT_EQ(std::string(received.data(), static_cast<std::size_t>(std::max<ssize_t>(got, 0))), expected);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"fifo"});
}

// A FIFO with no reader holds the writer in its open: Ctrl+C must still end the run
// there, since interrupts are held only while a temporary file exists.
TEST_F(GenerateFile, AnInterruptEndsARunWaitingForAFifoToBeRead)
{
    const std::string fifo = pathOf("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    RunningProgram run(tavrelProgram, {"generate", "--size", "6", "--seed", "5", "--out", fifo});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // to its open, most likely
    run.sendSignal(SIGINT);
    const bool ended = run.endsWithin(std::chrono::seconds(5));
    if (!ended) {
        // Let it through, so that the test ends either way.
        close(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(run.wait().signal, SIGINT);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// /dev/stdout leads by /proc/self/fd to whatever standard output is, here a memory
// file that no name reaches; another user could not replace it at all.
TEST_F(GenerateFile, WritesIntoStandardOutput)
{
    const Finished finished = writeTo("/dev/stdout");
    EXPECT_EQ(finished.exitStatus, 0) << finished.err;
    EXPECT_EQ(finished.out, puzzleFile());
}

// Run as root, --out once replaced a device node by a regular file. Copies of
// /dev/null and /dev/full made with mknod stand for the real ones.
TEST_F(GenerateFile, WritesIntoADeviceWithoutReplacingIt)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can make a device node";
    }
    const std::string null = pathOf("null");
    const std::string full = pathOf("full");
    ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);

    const Finished intoNull = writeTo(null);
    EXPECT_EQ(intoNull.exitStatus, 0) << intoNull.err;
    const Finished intoFull = writeTo(full);
    EXPECT_EQ(intoFull.exitStatus, 2);
    EXPECT_EQ(intoFull.err, "tavrel: '" + full + "': cannot be written: No space left on device\n");
    for (const std::string& device : {null, full}) {
        EXPECT_TRUE(fs::is_character_file(device)) << device;
    }
}

TEST_F(GenerateFile, WritesNothingWhereTheFileCannotBeMade)
{
    const std::string path = pathOf("missing/BIN_puzzle");
    const Finished finished = tavrel({"generate", "--size", "6", "--out", path});
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.err, "tavrel: '" + path + "': its folder '" + pathOf("missing") +
                                "' cannot be written: No such file or directory\n");
    EXPECT_TRUE(namesInFolder().empty());
}

}  // namespace
