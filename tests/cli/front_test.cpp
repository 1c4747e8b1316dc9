// tavrel's own words and its hand-over to the window and book programs: help, version,
// unknown options, numbers, "--", names in messages, where those programs are looked
// for, and that tavrel itself links no Qt and no cairo.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli/shown_name.h"
#include "cli_fixture.h"

using namespace cli_test;

namespace {

TEST(Front, PrintsTheUsageForHelpAlsoInsideACommand)
{
    const std::vector<std::vector<std::string>> helpArguments = {
        {"--help"}, {"-h"}, {"solve", "--help"}, {"generate", "--size", "6", "-h"}, {"book", "--help"}};
    for (const auto& arguments : helpArguments) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Finished finished = tavrel(arguments);
        EXPECT_EQ(finished.exitStatus, 0);
        EXPECT_EQ(finished.err, "");
        EXPECT_TRUE(finished.out.starts_with("Usage: tavrel [FILE]\n")) << finished.out;
        EXPECT_NE(finished.out.find("tavrel solve [--limit K] [--explain] [FILE]"), std::string::npos);
        EXPECT_NE(finished.out.find("tavrel generate --size N"), std::string::npos);
        EXPECT_NE(finished.out.find("tavrel book --out FILE.pdf"), std::string::npos);
    }
}

TEST(Front, PrintsItsVersion)
{
    const Finished finished = tavrel({"--version"});
    EXPECT_EQ(finished.exitStatus, 0);
    EXPECT_EQ(finished.out, "tavrel " + projectVersion + "\n");
}

TEST(Front, RefusesUnknownOptionsAndASecondFileInOneLine)
{
    const std::vector<std::vector<std::string>> badArguments = {
        {"--frobnicate"}, {"-x"}, {"BIN_game", "--verbose"}, {"BIN_one", "BIN_two"}, {"solve", "-q"}};
    for (const auto& arguments : badArguments) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        expectUsageFailure(tavrel(arguments));
    }
}

// A number that is too large or negative is said to be so, not to be no whole number.
TEST(Front, SaysANumberIsTooLargeOrNegativeInsteadOfNoWholeNumber)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"solve", "--limit", "99999999999999999999"},
         "solve: --limit is too large, not '99999999999999999999'"},
        {{"solve", "--limit=-1"}, "solve: --limit must not be negative, not '-1'"},
        {{"solve", "--limit", "-x"}, "solve: --limit must be a whole number, 0 for no limit, not '-x'"},
        {{"generate", "--size", "6", "--seed", "-5"}, "generate: --seed must not be negative, not '-5'"},
        {{"generate", "--size", "6", "--seed", "18446744073709551616"},
         "generate: --seed is too large, not '18446744073709551616'"},
        {{"generate", "--size", "6", "--count", "-3"}, "generate: --count must not be negative, not '-3'"},
        {{"generate", "--size", "99999999999999999999"}, "generate: --size is too large, not '99999999999999999999'"},
        {{"generate", "--size", "16"}, "generate: --size must be 4, 6, 8, 10, 12 or 14, not '16'"},
        {{"generate", "--size", "6", "--seed", "12a"}, "generate: --seed must be a whole number, not '12a'"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.arguments));
        const Finished finished = tavrel(each.arguments);
        expectUsageFailure(finished);
        EXPECT_EQ(finished.err, "tavrel: " + each.message + " (see tavrel --help)\n");
    }
}

TEST(Front, TakesTheLargestSeedThatIsNotTooLarge)
{
    const Finished finished = tavrel({"generate", "--size", "4", "--seed", "18446744073709551615"});
    EXPECT_EQ(finished.exitStatus, 0) << finished.err;
}

// Every word of the user's that a message shows, a file's name above all, stays on
// the message's one line and cannot send the terminal an escape sequence.
TEST(Front, ShowsNamesQuotedWithControlCharactersEscaped)
{
    struct Case {
        std::string_view name;
        std::string_view shown;
    };
    const Case cases[] = {
        {"BIN_tonight", "'BIN_tonight'"},
        {"", "''"},
        {"my puzzles/it's", "'my puzzles/it\\'s'"},
        {"back\\slash", "'back\\\\slash'"},
        {"two\nlines\r", "'two\\nlines\\r'"},
        {"tab\tbed", "'tab\\tbed'"},
        {"\x1B[2J\x07\x7F", "'\\x1B[2J\\x07\\x7F'"},
        {"Pr\xC3\xBC" "fung \xE2\x82\xAC \xF0\x9F\x98\x80", "'Pr\xC3\xBC" "fung \xE2\x82\xAC \xF0\x9F\x98\x80'"},
        {"\xC2\x9B" "2J", "'\\xC2\\x9B2J'"},                          // the C1 control that starts a sequence
        {"\xFF\xC0\xAF", "'\\xFF\\xC0\\xAF'"},                       // no UTF-8; an overlong '/'
        {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},                       // a surrogate
        {"cut \xE2\x82", "'cut \\xE2\\x82'"},                           // a character cut short
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        EXPECT_EQ(shown_name::quoted(each.name), each.shown);
    }
}

// The libraries a program names for the loader to map at its start.
std::vector<std::string> neededLibraries(const std::string& program)
{
    const Finished dynamic = runProgram("readelf", {"--dynamic", program});
    EXPECT_EQ(dynamic.exitStatus, 0) << dynamic.err;
    std::vector<std::string> needed;
    constexpr std::string_view marker = "Shared library: [";
    for (std::size_t at = dynamic.out.find(marker); at != std::string::npos; at = dynamic.out.find(marker, at)) {
        at += marker.size();
        needed.push_back(dynamic.out.substr(at, dynamic.out.find(']', at) - at));
    }
    return needed;
}

bool namesWindowing(const std::string& library)
{
    for (const std::string_view part : {"Qt", "X11", "xcb", "wayland", "GL", "fontconfig", "freetype"}) {
        if (library.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A command-line run costs what a small program costs only while tavrel maps no Qt
// and no windowing library; the window program shows that the check sees them.
TEST(Front, LinksNoQtAndNoWindowingLibraryUnlikeTheWindowProgram)
{
    const std::vector<std::string> front = neededLibraries(tavrelProgram);
    EXPECT_FALSE(front.empty());
    for (const std::string& library : front) {
        EXPECT_FALSE(namesWindowing(library)) << library;
    }
    const std::vector<std::string> window = neededLibraries(windowProgram);
    EXPECT_NE(std::find(window.begin(), window.end(), "libQt6Widgets.so.6"), window.end());
}

// solve and generate start no slower for the book, nor the window for printing or
// pictures: only the book program maps cairo, only the module that the window loads on
// its first print maps Qt's print support, and only the picture program and the
// module that the window loads for its first picture map the image library.
TEST(Front, LeavesCairoToTheBookPrintSupportToThePrintingModuleAndImagesToThePictureReading)
{
    struct Case {
        std::string library;  // the start of its file name
        std::string without;  // a program that must not map it
        std::string with;     // the one that maps it
    };
    for (const Case& each : {Case{"libcairo", tavrelProgram, bookProgram},
                             Case{"libQt6PrintSupport", windowProgram, printModule},
                             Case{"libopencv", tavrelProgram, readProgram},
                             Case{"libopencv", windowProgram, pictureModule}}) {
        SCOPED_TRACE(each.library);
        const auto names = [&](const std::string& library) { return library.starts_with(each.library); };
        const std::vector<std::string> without = neededLibraries(each.without);
        EXPECT_EQ(std::find_if(without.begin(), without.end(), names), without.end());
        const std::vector<std::string> with = neededLibraries(each.with);
        EXPECT_NE(std::find_if(with.begin(), with.end(), names), with.end());
    }
}

class WindowStart : public CliTest {
protected:
    // tavrel starts no window where no display is named; the test runs name one, which
    // the stand-ins below never open.
    void SetUp() override
    {
        CliTest::SetUp();
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }

    // A copy of tavrel at the folder's relative path front.
    std::string placeFront(const std::string& front) const
    {
        const std::string path = pathOf(front);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(tavrelProgram, path);
        return path;
    }

    // A stand-in for the window or book program that prints who it is and its arguments.
    void placeHelper(const std::string& where, const std::string& who) const
    {
        const std::string path = pathOf(where);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "#!/bin/sh\nprintf " << who << "\nfor word in \"$@\"; do printf ' %s' \"$word\"; done\n"
                            << "echo\nexit 7\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
};

TEST_F(WindowStart, HandsTheArgumentsToTheWindowProgramBesideItFirst)
{
    const std::string front = placeFront("build/tavrel");
    placeHelper("build/tavrel-window", "beside");
    placeHelper("libexec/tavrel/tavrel-window", "installed");
    for (const auto& [arguments, printed] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "beside\n"}, {{"BIN_game"}, "beside BIN_game\n"}, {{"-"}, "beside -\n"}}) {
        SCOPED_TRACE(printed);
        const Finished finished = runProgram(front, arguments);
        EXPECT_EQ(finished.exitStatus, 7);
        EXPECT_EQ(finished.out, printed);
    }
}

// "--" ends the options for the window too; a name that starts with '-' reaches the
// window program as a path, so that it cannot read it as an option of its own.
TEST_F(WindowStart, HandsTheOneWordAfterDoubleDashToTheWindowAsItsFile)
{
    const std::string front = placeFront("build/tavrel");
    placeHelper("build/tavrel-window", "beside");
    for (const auto& [arguments, printed] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--"}, "beside\n"}, {{"--", "-x"}, "beside ./-x\n"}, {{"--", "BIN_game"}, "beside BIN_game\n"},
             {{"--", "--help"}, "beside ./--help\n"}}) {
        SCOPED_TRACE(printed);
        const Finished finished = runProgram(front, arguments);
        EXPECT_EQ(finished.exitStatus, 7);
        EXPECT_EQ(finished.out, printed);
    }
    const std::vector<std::vector<std::string>> refused = {{"--", "a", "b"}, {"--", ""}};
    for (const std::vector<std::string>& arguments : refused) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        expectUsageFailure(runProgram(front, arguments));
    }
}

// An empty word starts no window program: tavrel answers it in the same one line as
// any other word it refuses.
TEST_F(WindowStart, RefusesAnEmptyFileNameItselfBeforeAnyWindow)
{
    const std::string front = placeFront("build/tavrel");
    placeHelper("build/tavrel-window", "beside");
    const Finished finished = runProgram(front, {""});
    expectUsageFailure(finished);
    EXPECT_EQ(finished.err, "tavrel: the window opens a FILE, and an empty word names none (see tavrel --help)\n");
}

// Without a display Qt would abort the window program with a core dump; tavrel says so
// in one line itself, and the commands of the command line still need none.
TEST_F(WindowStart, SaysThereIsNoDisplayInOneLineInsteadOfStartingTheWindow)
{
    const std::string front = placeFront("build/tavrel");
    placeHelper("build/tavrel-window", "beside");
    const std::vector<std::string> noDisplay = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{{}, {"BIN_game"}}) {
        SCOPED_TRACE(::testing::PrintToString(words));
        std::vector<std::string> arguments = noDisplay;
        arguments.push_back(front);
        arguments.insert(arguments.end(), words.begin(), words.end());
        const Finished finished = runProgram("env", arguments);
        expectUsageFailure(finished);
        EXPECT_EQ(finished.err,
                  "tavrel: no display to open the window on; the command line works without one: tavrel --help\n");
    }
    const std::vector<std::string> empty = {"-u", "QT_QPA_PLATFORM", "DISPLAY=", "WAYLAND_DISPLAY=", front};
    expectUsageFailure(runProgram("env", empty));
    std::vector<std::string> solve = noDisplay;
    solve.insert(solve.end(), {front, "solve"});
    EXPECT_EQ(runProgram("env", solve, "0...\n....\n....\n....\n").exitStatus, 0);
    const std::vector<std::string> wayland = {"-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY=wayland-0",
                                             front};
    EXPECT_EQ(runProgram("env", wayland).out, "beside\n");
}

TEST_F(WindowStart, FindsTheInstalledWindowProgramInLibexec)
{
    const std::string front = placeFront("bin/tavrel");
    placeHelper("libexec/tavrel/tavrel-window", "installed");
    const Finished finished = runProgram(front, {"BIN_game"});
    EXPECT_EQ(finished.exitStatus, 7);
    EXPECT_EQ(finished.out, "installed BIN_game\n");
}

// The window starts no slower for printing: only the module it loads on the first print
// maps Qt's print support.
TEST(Front, LeavesPrintSupportToTheWindowsPrintingModule)
{
    const auto namesPrintSupport = [](const std::string& library) { return library.starts_with("libQt6PrintSupport"); };
    const std::vector<std::string> window = neededLibraries(windowProgram);
    EXPECT_EQ(std::find_if(window.begin(), window.end(), namesPrintSupport), window.end());
    const std::vector<std::string> module = neededLibraries(printModule);
    EXPECT_NE(std::find_if(module.begin(), module.end(), namesPrintSupport), module.end());
}

// The words are checked before the hand-over, so a mistake costs no start of cairo.
TEST_F(WindowStart, HandsABookWithWellFormedWordsToTheBookProgram)
{
    const std::string front = placeFront("bin/tavrel");
    placeHelper("libexec/tavrel/tavrel-book", "book");
    const Finished finished = runProgram(front, {"book", "--size", "6", "--out", "x.pdf"});
    EXPECT_EQ(finished.exitStatus, 7);
    EXPECT_EQ(finished.out, "book book --size 6 --out x.pdf\n");
    const Finished refused = runProgram(front, {"book", "--size", "7", "--out", "x.pdf"});
    expectUsageFailure(refused);
    EXPECT_NE(refused.err.find("--size must be"), std::string::npos) << refused.err;
}

TEST_F(WindowStart, SaysInOneLineWhereItLookedWhenThereIsNoWindowProgram)
{
    const std::string front = placeFront("bin/tavrel");
    const Finished finished = runProgram(front, {});
    expectUsageFailure(finished);
    EXPECT_NE(finished.err.find(shown_name::quoted(pathOf("bin/tavrel-window"))), std::string::npos) << finished.err;
    EXPECT_NE(finished.err.find(shown_name::quoted(pathOf("libexec/tavrel/tavrel-window"))), std::string::npos)
        << finished.err;
}

}  // namespace
