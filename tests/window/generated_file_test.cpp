// A puzzle file as tavrel generate --out writes it, opened with "open": play mode with
// the givens alone and an empty chain, and for a medium puzzle the hints alone fill the
// board to its one solution.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/puzzle_file.h"
#include "puzzle/binp_unit.h"
#include "puzzle/generator.h"
#include "puzzle/solver.h"
#include "window/unit1.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

class GeneratedFile : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        folder_ = fs::temp_directory_path() / ("tavrel-generated-" + std::to_string(std::random_device{}()));
        fs::create_directory(folder_);
    }

    void TearDown() override
    {
        EXPECT_EQ(desktop.errors, std::vector<std::string>{});
        WindowTest::TearDown();
        fs::remove_all(folder_);
    }

    // Writes the puzzle file of puzzle and opens it as the user would.
    void openPuzzleFile(const binp_unit::Grid& puzzle)
    {
        const fs::path path = folder_ / "BIN_generated";
        const std::vector<std::uint8_t> bytes = puzzle_file::puzzleFileBytes(puzzle);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        desktop.fileAnswers.push_back(path.string());
        mouseUp(form().openBtn, Qt::LeftButton);
    }

private:
    fs::path folder_;
};

TEST_F(GeneratedFile, OpensInPlayWithItsGivensAloneAndTheHintsSolveAMediumOne)
{
    const binp_unit::Grid puzzle = binp_unit::generatePuzzle(8, binp_unit::Level::medium, 5).value();
    openPuzzleFile(puzzle);
    ASSERT_EQ(message(), "game loaded");
    EXPECT_EQ(Unit1::mode, 1);
    EXPECT_EQ(Unit1::lastmove, 0);
    EXPECT_EQ(binp_unit::gamesize, 8);
    EXPECT_EQ(binp_unit::givensOfBoard(), puzzle);
    EXPECT_EQ(binp_unit::filledCellsOfBoard(), puzzle);

    for (int hint = 0; hint < 64 && !message().starts_with("Game Solved"); ++hint) {
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(message().starts_with("Hint found") || message().starts_with("Game Solved")) << message();
    }
    EXPECT_TRUE(message().starts_with("Game Solved. Hints: ")) << message();
    EXPECT_EQ(binp_unit::filledCellsOfBoard(), binp_unit::countSolutions(puzzle, 2).solution);
}

}  // namespace
