// Every sample is a fresh process started with posix_spawn; its CPU time (user plus
// system) comes from wait4, so it covers exec, the loader and the libraries as well as
// the work. The three programs of the start comparison take turns, so that a change in
// the machine's load falls on all alike.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; run passes it on so that the child gets the
// runner's own environment.
extern char** environ;

namespace {

// The build supplies the three program paths as macros. They are used as they stand, since
// posix_spawn, unlike posix_spawnp, does not search PATH.
const std::string tavrelProgram = TAVREL_PROGRAM;
const std::string oneLineProgram = ONE_LINE_PROGRAM;
const std::string oneLinePutsProgram = ONE_LINE_PUTS_PROGRAM;

// What one child process cost. The CPU figure adds up all its threads, so it can exceed the wall
// time when the work is spread over several processors.
struct Run {
    double cpuMilliseconds = 0;
    double wallMilliseconds = 0;
};

// For example, 1 s and 250000 µs give 1000 + 250 = 1250 ms.
double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Runs command with standard output to outputPath; nullopt unless it exits with 0.
std::optional<Run> run(std::vector<std::string> command, const std::string& outputPath = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC lets each run replace what the last one wrote to the same path. Standard error is
    // not redirected, so a child's own message still shows.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> arguments;
    // The pointers lead into command's strings, which is why it is taken by value and must not
    // change before the spawn. The null pointer added after them ends the list, as argv requires.
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // Taken after the argument list is built, so the wall time covers the spawn and the child's
    // life but not the preparation.
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, command.front().c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself; on failure there is no child to wait for.
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    // Waits for this one child and receives its own usage, so earlier samples do not add to the
    // figure.
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
    // A child ended by a signal has no exit status, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return Run{milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), wall.count()};
}

// Sorts its own copy. values must not be empty; main lets only positive counts through.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: of 200 samples, index 100,
    // the 101st smallest.
    return values[values.size() / 2];
}

struct Medians {
    double cpu;
    double wall;
};

// CPU and wall times are sorted apart, so the two medians may come from different runs.
Medians medians(const std::vector<Run>& runs)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    for (const Run& each : runs) {
        cpu.push_back(each.cpuMilliseconds);
        wall.push_back(each.wallMilliseconds);
    }
    return {median(cpu), median(wall)};
}

// Returns 1 so that a caller can report and leave in one statement; main keeps 2 for bad
// arguments.
int failed(const char* what)
{
    std::fprintf(stderr, "tavrel_cli_runner: %s failed\n", what);
    return 1;
}

int compareStart(int rounds)
{
    const std::string puzzle = (std::filesystem::temp_directory_path() / "tavrel_cli_runner_puzzle.txt").string();
    // The fixed seed gives every invocation the same puzzle to solve. It is made before the
    // rounds, so its cost is in no sample.
    if (!run({tavrelProgram, "generate", "--size", "14", "--seed", "1"}, puzzle)) {
        return failed("generating the 14 x 14 puzzle");
    }
    std::vector<Run> putsLine;
    std::vector<Run> coutLine;
    std::vector<Run> solve;
    for (int round = 0; round < rounds; ++round) {
        const std::optional<Run> put = run({oneLinePutsProgram});
        const std::optional<Run> printed = run({oneLineProgram});
        const std::optional<Run> solved = run({tavrelProgram, "solve", puzzle});
        // The message names the first program that failed, in the order they ran.
        if (!put || !printed || !solved) {
            return failed(!put ? "the std::puts program" : !printed ? "the std::cout program" : "tavrel solve");
        }
        putsLine.push_back(*put);
        coutLine.push_back(*printed);
        solve.push_back(*solved);
    }
    std::filesystem::remove(puzzle);
    const Medians lean = medians(putsLine);
    const Medians withLibrary = medians(coutLine);
    const Medians tavrel = medians(solve);
    // Set against the program that loads no C++ library: 1.5 ms over 0.6 ms gives 2.50, which is
    // met, as is exactly 3. A missed bound is only printed; the exit status stays 0.
    const double ratio = tavrel.cpu / lean.cpu;
    std::printf("A command-line run, process start to exit, median of %d fresh processes each\n", rounds);
    std::printf("  %-48s %10s %10s\n", "", "CPU ms", "wall ms");
    std::printf("  %-48s %10.3f %10.3f\n", "one line with std::puts, no C++ library loaded", lean.cpu, lean.wall);
    std::printf("  %-48s %10.3f %10.3f\n", "one line with std::cout, C++ library loaded", withLibrary.cpu,
                withLibrary.wall);
    std::printf("  %-48s %10.3f %10.3f\n", "tavrel solve, a 14 x 14 puzzle", tavrel.cpu, tavrel.wall);
    std::printf("  CPU time ratio to std::puts %.2f   within 3 times: %s   (to std::cout %.2f)\n", ratio,
                ratio <= 3.0 ? "met" : "MISSED", tavrel.cpu / withLibrary.cpu);
    return 0;
}

// Seeds run from 1 to runs, so the runs make different puzzles while a repeated invocation times
// the same work.
int timeGenerate(int runs)
{
    std::vector<Run> generated;
    for (int each = 0; each < runs; ++each) {
        const std::optional<Run> taken = run(
            {tavrelProgram, "generate", "--count", "1000", "--size", "14", "--seed", std::to_string(each + 1)});
        if (!taken) {
            return failed("tavrel generate");
        }
        generated.push_back(*taken);
    }
    const Medians figures = medians(generated);
    std::printf("tavrel generate --count 1000 --size 14 (medium), median of %d runs, %u processors\n", runs,
                std::thread::hardware_concurrency());
    // The divisor 1000 is the --count passed above and must change with it; the bound applied is
    // 500 ms of wall time.
    std::printf("  wall %.1f ms, CPU %.1f ms (%.3f ms of CPU per puzzle)   well under a second: %s\n", figures.wall,
                figures.cpu, figures.cpu / 1000, figures.wall < 500 ? "met" : "MISSED");
    return 0;
}

// Every run writes to the same path, so the size printed is that of the last run's file and has to
// be read before the file is removed.
int timeBook(int runs)
{
    const std::string pdf = (std::filesystem::temp_directory_path() / "tavrel_cli_runner_book.pdf").string();
    std::vector<Run> made;
    for (int each = 0; each < runs; ++each) {
        const std::optional<Run> taken = run({tavrelProgram, "book", "--size", "14", "--level", "hard", "--count",
                                              "1000", "--seed", std::to_string(each + 1), "--out", pdf});
        if (!taken) {
            return failed("tavrel book");
        }
        made.push_back(*taken);
    }
    const std::uintmax_t bytes = std::filesystem::file_size(pdf);
    std::filesystem::remove(pdf);
    const Medians figures = medians(made);
    std::printf("tavrel book --size 14 --level hard --count 1000, with the solutions, median of %d runs, %u processors\n",
                runs, std::thread::hardware_concurrency());
    std::printf("  wall %.1f ms, CPU %.1f ms, %ju bytes of PDF   within 3 s: %s\n", figures.wall, figures.cpu, bytes,
                figures.wall <= 3000 ? "met" : "MISSED");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    // atoi gives 0 for text that is not a number, so such a count fails the test below and ends in
    // the usage line.
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    // The count may be left out, for 200 rounds or 5 runs, but one that is given must be positive,
    // which keeps the medians from having no samples.
    const bool countFits = argc == 2 || (argc == 3 && count > 0);
    if (mode == "start" && countFits) {
        return compareStart(argc == 2 ? 200 : count);
    }
    if (mode == "generate" && countFits) {
        return timeGenerate(argc == 2 ? 5 : count);
    }
    if (mode == "book" && countFits) {
        return timeBook(argc == 2 ? 5 : count);
    }
    std::fputs("usage: tavrel_cli_runner start [ROUNDS] | generate [RUNS] | book [RUNS]\n", stderr);
    return 2;
}
