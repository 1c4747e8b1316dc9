// The check panel on the real window: what it says of a count, how it follows the
// givens through presses, "clear", size choices and an opened file, and that the
// player's cells never change it.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "board_play.h"
#include "game/game.h"
#include "game/check_panel.h"

namespace {

class CheckPanel : public BoardTest {
protected:
    game::TCheckPanelText panel() const
    {
        return {form().checklabel->caption(), form().levellabel->caption()};
    }
};

// A folder of the test's own, gone when the test ends, passed or failed.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavrel-check-panel-" + std::to_string(std::random_device{}()));
    ScratchFolder() { std::filesystem::create_directory(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

// An easy 4 x 4 puzzle with one solution, 0011 / 0101 / 1010 / 1100, as its givens go
// in one by one, with the count each leaves.
struct Given {
    int x;
    int y;
    int digit;
    const char* verdict;
};
const Given uniqueFourByFour[] = {
    {1, 2, 0, "36 solutions"}, {4, 3, 0, "20 solutions"}, {3, 3, 1, "12 solutions"}, {2, 4, 1, "6 solutions"},
    {1, 4, 1, "3 solutions"},  {4, 1, 1, "3 solutions"},  {3, 2, 0, "1 solution"},
};

}  // namespace

TEST_F(CheckPanel, FollowsTheGivensFromManySolutionsToOneAndToNone)
{
    EXPECT_EQ(panel(), (game::TCheckPanelText{"100+ solutions", ""}));
    chooseSize(4);
    EXPECT_EQ(panel(), (game::TCheckPanelText{"72 solutions", ""}));
    for (const Given& given : uniqueFourByFour) {
        SCOPED_TRACE(given.verdict);
        for (int press = 0; press <= given.digit; ++press) {
            pressCell(given.x, given.y);
        }
        EXPECT_EQ(form().checklabel->caption(), given.verdict);
    }
    EXPECT_EQ(form().levellabel->caption(), "easy");  // line completion alone fills it
    // A 1 where the solution has a 0 breaks no rule: only the panel tells.
    pressCell(1, 1);
    pressCell(1, 1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(panel(), (game::TCheckPanelText{"no solution", ""}));
    // Three 1s side by side in column 1: the message line tells, and so does the panel.
    pressCell(1, 3);
    pressCell(1, 3);
    EXPECT_EQ(message(), "error in column 1: too many ones");
    EXPECT_EQ(panel(), (game::TCheckPanelText{"no solution", ""}));
    click(form().clearBtn);
    EXPECT_EQ(panel(), (game::TCheckPanelText{"72 solutions", ""}));
}

TEST_F(CheckPanel, SizeChoiceChecksTheEmptyBoardOfTheSizeChosen)
{
    struct Case {
        int entry;
        const char* verdict;
    };
    const Case cases[] = {{0, "72 solutions"}, {1, "100+ solutions"}, {0, "72 solutions"}, {5, "100+ solutions"}};
    enterGivens({"0_____", "______", "______", "______", "______", "______"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clickSizeEntry(c.entry);
        EXPECT_EQ(panel(), (game::TCheckPanelText{c.verdict, ""}));
    }
}

// No spoilers: in play the panel keeps what it said of the givens, whatever the player
// and the hints fill, and a way back to entry mode leaves the givens and their verdict.
TEST_F(CheckPanel, PlayKeepsWhatThePanelSaidOfTheGivens)
{
    enterGivens({"___1", "0___", "__1_", "____"});
    ASSERT_EQ(panel(), (game::TCheckPanelText{"8 solutions", ""}));
    click(form().playBtn);
    ASSERT_EQ(form().game.mode, game::mdPlay);
    pressCell(2, 1);
    click(form().hintBtn);
    pressCell(4, 4);
    pressCell(4, 4);
    EXPECT_EQ(panel(), (game::TCheckPanelText{"8 solutions", ""}));
    click(form().newBtn);
    EXPECT_EQ(panel(), (game::TCheckPanelText{"8 solutions", ""}));
}

TEST_F(CheckPanel, AnOpenedFileShowsWhatItsGivensLeave)
{
    const ScratchFolder folder;
    const std::string path = (folder.path / "BIN_eight").string();
    enterGivens({"___1", "0___", "__1_", "____"});
    click(form().playBtn);
    pressCell(1, 1);
    desktop.fileAnswers.push_back(path);
    mouseUp(form().saveBtn, Qt::LeftButton);
    ASSERT_EQ(message(), "puzzle saved");
    click(form().newBtn);
    clickSizeEntry(3);
    ASSERT_EQ(panel(), (game::TCheckPanelText{"100+ solutions", ""}));
    desktop.fileAnswers.push_back(path);
    mouseUp(form().openBtn, Qt::LeftButton);
    ASSERT_EQ(message(), "game loaded");
    EXPECT_EQ(panel(), (game::TCheckPanelText{"8 solutions", ""}));
}
