// The start-up runner. Run without a mode it is the parent: it starts Tavrel (the
// copy of tavrel beside it, which hands over to the probed tavrel-window there) and
// itself as the bare window in its two kinds of fonts, ROUNDS times each (11 unless
// given), changing which goes first, and prints the median of each figure and how
// Tavrel compares with either bare window. A sample's wall time runs from just before
// the child is spawned to the end of the child's first paint, so it covers exec,
// loading the libraries, the application object and the window, and for Tavrel the
// hand-over from tavrel to the window program too.
//
// Every child runs on the offscreen platform unless another one is set.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "first_paint.h"
#include "bare_window.h"

extern char** environ;

namespace {

constexpr std::string_view tavrelMode = "";  // not a mode of the runner: tavrel is started
constexpr std::string_view bareMode = "--bare";
constexpr std::string_view bareFacesMode = "--bare-tavrel-faces";

struct Sample {
    double wallMilliseconds = 0;
    long long rssAnonKiB = 0;
};

// What a sample of mode starts: tavrel beside this program with no arguments, or this
// program in a bare window's mode.
std::vector<std::string> childCommand(std::string_view mode)
{
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    if (mode == tavrelMode) {
        return {(self.parent_path() / "tavrel").string()};
    }
    return {self.string(), std::string(mode)};
}

// Starts the child of mode and reads its one line; nullopt if the child fails or says
// nothing.
std::optional<Sample> sample(std::string_view mode)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> command = childCommand(mode);
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const long long started = startup::monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, command.front().c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    std::string line;
    std::array<char, 256> chunk{};
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], chunk.data(), chunk.size())) > 0) {
        line.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    long long painted = 0;
    long long rss = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(line.c_str(), "%lld %lld", &painted, &rss) != 2) {
        return std::nullopt;
    }
    return Sample{static_cast<double>(painted - started) / 1e6, rss};
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double wallMilliseconds;
    long long rssAnonKiB;
};

Figures medians(const std::vector<Sample>& samples)
{
    std::vector<double> walls;
    std::vector<long long> memories;
    for (const Sample& each : samples) {
        walls.push_back(each.wallMilliseconds);
        memories.push_back(each.rssAnonKiB);
    }
    return {median(walls), median(memories)};
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

struct Mode {
    std::string_view argument;
    const char* name;
};

// Tavrel, then the two yardsticks: stock fonts, and the faces Tavrel's controls show.
constexpr std::array<Mode, 3> modes = {{
    {tavrelMode, "Tavrel"},
    {bareMode, "bare, stock font"},
    {bareFacesMode, "bare, Tavrel's faces"},
}};

void printComparison(const char* against, const Figures& program, const Figures& yardstick)
{
    const double ratio = program.wallMilliseconds / yardstick.wallMilliseconds;
    const long long extra = program.rssAnonKiB - yardstick.rssAnonKiB;
    std::printf("  Tavrel vs %-22s %10.3f %+14lld   start-up within 10%%: %s, RssAnon within 1 MiB: %s\n", against,
                ratio, extra, verdict(ratio <= 1.10), verdict(extra <= 1024));
}

int compare(int rounds)
{
    std::array<std::vector<Sample>, modes.size()> samples;
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with another mode, so that no mode always runs first.
        for (std::size_t step = 0; step < modes.size(); ++step) {
            const std::size_t which = (static_cast<std::size_t>(round) + step) % modes.size();
            const std::optional<Sample> taken = sample(modes[which].argument);
            if (!taken) {
                std::fprintf(stderr, "tavrel_startup: the %s child reported no first paint\n", modes[which].name);
                return 1;
            }
            samples[which].push_back(*taken);
        }
    }
    std::array<Figures, modes.size()> figures{};
    for (std::size_t which = 0; which < modes.size(); ++which) {
        figures[which] = medians(samples[which]);
    }

    std::printf("Start-up to the first painted window (%s platform), median of %d fresh processes each\n",
                qEnvironmentVariable("QT_QPA_PLATFORM").toLocal8Bit().constData(), rounds);
    std::printf("  %-32s %10s %14s\n", "", "wall ms", "RssAnon KiB");
    for (std::size_t which = 0; which < modes.size(); ++which) {
        std::printf("  %-32s %10.1f %14lld\n", modes[which].name, figures[which].wallMilliseconds,
                    figures[which].rssAnonKiB);
    }
    printComparison(modes[1].name, figures[0], figures[1]);
    printComparison(modes[2].name, figures[0], figures[2]);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == bareMode) {
        return startup::runBareWindow(argc, argv, startup::BareFaces::stock);
    }
    if (mode == bareFacesMode) {
        return startup::runBareWindow(argc, argv, startup::BareFaces::tavrels);
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    if (rounds < 1) {
        std::fputs("usage: tavrel_startup [ROUNDS]\n", stderr);
        return 2;
    }
    return compare(rounds);
}
