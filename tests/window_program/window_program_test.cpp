// The window program's command line: none or one puzzle file, which the window opens
// as "open" does once it is on the screen; anything else is a usage error.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "window_program/startup.h"
#include "window_program/window_arguments.h"
#include "game/game.h"
#include "puzzle/binp_unit.h"
#include "window/form1.h"
#include "window/form1.h"

namespace {

namespace fs = std::filesystem;

// A 4 x 4 game in play: a given 1 at (1, 1), the user's 0 at (2, 1) heading the chain.
std::vector<char> fourByFourGame()
{
    std::vector<char> bytes = {'B', 'I', 'N', '_', 4, 0x12, 0, 10};
    for (int cell = 0; cell < 16; ++cell) {
        const std::vector<char> fields = cell == 0 ? std::vector<char>{1, 1, 0, 0}
                                         : cell == 1 ? std::vector<char>{2, 0, 0, 0}
                                                     : std::vector<char>{0, 0, 0, 0};
        bytes.insert(bytes.end(), fields.begin(), fields.end());
    }
    bytes.insert(bytes.end(), {0, 0, 0, static_cast<char>(0xFF)});
    return bytes;
}

struct SeenOnScreen {
    std::string message;
    std::string caption;
    int mode = -1;
    int gamesize = 0;
    int lastmove = -1;
    int ringcell = -1;
};

// Starts the window program on arguments and ends it once the message line shows a
// text, with what the window then showed; a window that never shows one fails the
// run after ten seconds rather than hang.
std::optional<SeenOnScreen> startWindowProgram(std::vector<std::string> arguments, int& status)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    std::optional<SeenOnScreen> seen;
    status = Project1::runWindowProgram(argc, argv.data(), [&seen](QWidget& window) {
        auto* watch = new QTimer(&window);
        QObject::connect(watch, &QTimer::timeout, [&seen, &window] {
            const auto& form = static_cast<const Unit1::TForm1&>(window);
            if (!form.msglabel->caption().empty()) {
                seen = SeenOnScreen{form.msglabel->caption(), form.caption(), static_cast<int>(form.game.mode),
                                    form.game.gamesize, form.game.lastmove, form.view.ringcell};
                QApplication::exit(0);
            }
        });
        watch->start(10);
        QTimer::singleShot(10000, &window, [] { QApplication::exit(1); });
    });
    return seen;
}

}  // namespace

TEST(WindowArguments, AreNoneOrOneNonEmptyPuzzleFile)
{
    struct Case {
        std::vector<const char*> arguments;
        std::optional<std::string> puzzleFile;  // nullopt: a usage error
    };
    const Case cases[] = {
        {{}, ""},
        {{"/home/ann/BIN_monday"}, "/home/ann/BIN_monday"},
        {{"BIN_x y"}, "BIN_x y"},
        {{""}, std::nullopt},
        {{"BIN_a", "BIN_b"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        const auto arguments = Project1::windowArguments(c.arguments);
        ASSERT_EQ(arguments.has_value(), c.puzzleFile.has_value());
        if (arguments) {
            EXPECT_EQ(arguments->puzzleFile, *c.puzzleFile);
        }
    }
}

TEST(WindowProgram, OpensThePuzzleFileNamedOnItsCommandLineOnceOnTheScreen)
{
    const fs::path folder = fs::temp_directory_path() / ("tavrel-app-" + std::to_string(std::random_device{}()));
    fs::create_directory(folder);
    const fs::path file = folder / "BIN_monday";
    const std::vector<char> bytes = fourByFourGame();
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    int status = -1;
    const std::optional<SeenOnScreen> seen = startWindowProgram({"tavrel", file.string()}, status);
    fs::remove_all(folder);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->message, "game loaded");
    EXPECT_EQ(seen->caption, "Tavrel: monday");
    EXPECT_EQ(seen->mode, 1);
    EXPECT_EQ(seen->gamesize, 4);
    EXPECT_EQ(seen->lastmove, 0x12);
    EXPECT_EQ(seen->ringcell, 0x12);
}

TEST(WindowProgram, RefusesMoreThanOneArgumentWithoutAWindow)
{
    int status = -1;
    const std::optional<SeenOnScreen> seen = startWindowProgram({"tavrel", "BIN_a", "BIN_b"}, status);
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(seen.has_value());
}
