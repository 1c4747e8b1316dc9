// The coach on the real window: its button and the key C, a step placed as a hint cell
// and taken back, the green marks of its proof and their removal by the next
// operation, the hint count, a mistake named, and entry mode.
#include <string>
#include <utility>
#include <vector>

#include "board_play.h"
#include "game/check_report.h"
#include "game/coach_texts.h"
#include "game/game.h"
#include "game/hint_command.h"
#include "platform/bitmap_face.h"

namespace colors = Unit1::colors;

namespace {

// One green pixel a side is enough for a frame that lies inside the cursor's place.
const int markFramePixels = 4 * 35 - 4;

const std::string pairStep = "pair: row 3 column 1 = 0: next to two 1s side by side in column 1";

class Coach : public BoardTest {
protected:
    int markPixels(int x, int y) const { return countColour(boardImage(), interior(x, y), qt(colors::markGreen)); }

    int hintCellCount() const
    {
        int count = 0;
        for (int y = 1; y <= form().game.gamesize; ++y) {
            for (int x = 1; x <= form().game.gamesize; ++x) {
                count += form().game.board[x][y].kind == binp_unit::ckHint ? 1 : 0;
            }
        }
        return count;
    }

    std::vector<std::uint8_t> markedCells() const
    {
        std::vector<std::uint8_t> cells;
        for (int y = 1; y <= form().game.gamesize; ++y) {
            for (int x = 1; x <= form().game.gamesize; ++x) {
                if (markPixels(x, y) > 0) {
                    cells.push_back(at(x, y));
                }
            }
        }
        return cells;
    }
};

int messageWidth(const Unit1::TForm1& form, const std::string& text)
{
    return platform::BitmapFace::of(platform::faceOf(form.msglabel->font())).width(QString::fromStdString(text));
}

}  // namespace

TEST_F(Coach, TheButtonPlacesAStepAsAHintCellAndMarksItsProof)
{
    startPlay({"1__1", "1___", "____", "____"});
    click(form().coachBtn);
    EXPECT_EQ(message(), pairStep);
    EXPECT_EQ(form().game.board[1][3].kind, binp_unit::ckHint);
    EXPECT_EQ(form().game.board[1][3].digit, 0);
    EXPECT_EQ(form().game.lastmove, at(1, 3));
    EXPECT_TRUE(showsColour(1, 3, colors::yellow));
    EXPECT_EQ(ringedCells(), ringOn(1, 3));
    EXPECT_EQ(markedCells(), (std::vector<std::uint8_t>{at(1, 1), at(1, 2)}));
    // A frame one pixel wide, three pixels inside the grid lines: the digit and the ring stay clear.
    EXPECT_EQ(markPixels(1, 1), markFramePixels);
    const QImage image = boardImage();
    EXPECT_EQ(image.pixelColor(3, 20), qt(colors::markGreen));
    EXPECT_EQ(image.pixelColor(37, 20), qt(colors::markGreen));
    EXPECT_NE(image.pixelColor(2, 20), qt(colors::markGreen));
    EXPECT_NE(image.pixelColor(4, 20), qt(colors::markGreen));
}

TEST_F(Coach, OneBackTakesTheStepAndItsMarksAway)
{
    startPlay({"1__1", "1___", "____", "____"});
    pressKey(Qt::Key_C);
    ASSERT_EQ(message(), pairStep);
    click(form().BackBtn);
    EXPECT_EQ(form().game.board[1][3].kind, binp_unit::ckEmpty);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_FALSE(showsColour(1, 3, colors::yellow));
    EXPECT_TRUE(markedCells().empty());
}

TEST_F(Coach, TheMarksStayUntilTheNextOperationAndThroughARepaint)
{
    startPlay({"1__1", "1___", "____", "____"});
    click(form().coachBtn);
    form().gamebox->repaint();
    processEvents();
    EXPECT_EQ(markedCells(), (std::vector<std::uint8_t>{at(1, 1), at(1, 2)}));
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(markedCells().empty());
    EXPECT_FALSE(showsColour(1, 3, colors::yellow));
}

TEST_F(Coach, TheKeyCInEitherCaseIsTheCoachAndCtrlCStillCopies)
{
    startPlay({"1__1", "1___", "____", "____"});
    pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.content, "1..1\n1...\n....\n....\n");
    EXPECT_EQ(message(), "");
    pressKey(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(message(), pairStep);
    pressKey(Qt::Key_C);
    EXPECT_EQ(hintCellCount(), 2);
}

// The step that filled the last cell once named the step alone, and the game seemed
// not to be over until the next press.
TEST_F(Coach, TheStepThatFillsTheLastCellEndsWithTheSolvedTextThatCountsIt)
{
    startPlay({"0101", "1010", "0110", "100_"});
    pressKey(Qt::Key_C);
    const std::string step = message();
    EXPECT_TRUE(step.starts_with("pair: row 4 column 4 = 1: ")) << step;
    EXPECT_TRUE(step.ends_with(". Game Solved. Hints: 1")) << step;
    EXPECT_EQ(hintCellCount(), 1);
    pressKey(Qt::Key_C);
    EXPECT_EQ(message(), "Game Solved. Hints: 1");
}

TEST_F(Coach, AMistakeIsNamedAndMarkedAndNothingIsPlaced)
{
    // 0011 / 0101 / 1010 / 1100 is its only solution.
    startPlay({"___1", "0_0_", "__10", "11__"});
    pressCell(1, 1);
    pressCell(1, 1);
    click(form().coachBtn);
    EXPECT_EQ(message(), "mistake in row 1 column 1: 1 press of back takes it away");
    EXPECT_EQ(markedCells(), ringOn(1, 1));
    EXPECT_EQ(ringedCells(), ringOn(1, 1));  // the mark leaves the head its ring
    EXPECT_EQ(hintCellCount(), 0);
    click(form().BackBtn);
    EXPECT_EQ(form().game.board[1][1].kind, binp_unit::ckEmpty);
    click(form().coachBtn);
    EXPECT_FALSE(message().starts_with("mistake"));
    EXPECT_EQ(hintCellCount(), 1);
}

// Esc cut the chain under the wrong cell, so "back" cannot reach it: the second press
// of the coach can.
TEST_F(Coach, ASecondPressTakesAWrongCellBeforeTheChainAway)
{
    startPlay({"___1", "0_0_", "__10", "11__"});
    pressCell(1, 1);
    pressCell(1, 1);
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_C);
    EXPECT_EQ(message(), "mistake before the chain: row 1 column 1; coach again takes the wrong cells away");
    EXPECT_EQ(markedCells(), ringOn(1, 1));
    click(form().coachBtn);
    EXPECT_EQ(message(), "coach took 1 wrong cell away");
    EXPECT_EQ(form().game.board[1][1].kind, binp_unit::ckEmpty);
    EXPECT_TRUE(markedCells().empty());
    EXPECT_EQ(cellImage(1, 1), cellImage(2, 1));  // drawn empty, like its empty neighbour
}

TEST_F(Coach, InEntryModeItOnlySaysWhereItHelps)
{
    enterGivens({"1__1", "1___", "____", "____"});
    pressKey(Qt::Key_C);
    EXPECT_EQ(message(), "the coach helps in play mode: press play");
    EXPECT_EQ(boardPicture(form().game), picture({"1__1", "1___", "____", "____"}));
    EXPECT_TRUE(markedCells().empty());
}

// The longest texts the coach can say, on the largest board: each fits the message line.
TEST_F(Coach, EveryTextFitsTheMessageLine)
{
    using binp_unit::Technique;
    const binp_unit::BoardLine column14{binp_unit::orColumn, 14};
    const binp_unit::BoardCell corner{14, 14};
    std::vector<std::string> texts = {
        game::noSolutionText, game::noStepText, game::undecidedText, game::entryModeCoachText,
        game::wrongCellsTakenText(196),
        game::mistakeMessage({game::TMistake::TFinding::onChain, 14, 14, 196}),
        game::mistakeMessage({game::TMistake::TFinding::beforeChain, 14, 14, 0}),
        game::mistakeMessage({game::TMistake::TFinding::beforeChain, 0, 0, 0}),
        game::disagreementText("column 14", "column 13"),
    };
    // Each technique with the longest evidence it can have there.
    const std::pair<Technique, binp_unit::Evidence> steps[] = {
        {Technique::pair, {-1, {}, {{14, 12}, {14, 13}}}},
        {Technique::gap, {-1, {}, {{14, 12}, {14, 10}}}},
        {Technique::full, {-1, {column14}, {}}},
        {Technique::oneLeft, {-1, {column14}, {{14, 11}, {14, 12}, {14, 13}}}},
        {Technique::completion, {-1, {column14}, {}}},
        {Technique::twin, {-1, {column14, {binp_unit::orColumn, 13}}, {}}},
        {Technique::trial, {0, {column14}, {}}},
        {Technique::trial, {0, {{binp_unit::orColumn, 13}, column14}, {}}},
        {Technique::deepTrial, {0, {column14}, {}}},
        {Technique::deepTrial, {0, {{binp_unit::orColumn, 13}, column14}, {}}},
        {Technique::solution, {}},
    };
    for (const auto& [technique, evidence] : steps) {
        texts.push_back(game::stepMessage({corner, 1, technique, evidence}));
    }
    // The last cell, which a pair, a gap or a full line always gives, with the solved text.
    for (const auto& [technique, evidence] : {steps[0], steps[1], steps[2]}) {
        texts.push_back(game::stepMessage({corner, 1, technique, evidence}) + ". " + game::solvedText(196));
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_LE(messageWidth(form(), text), form().msglabel->width());
    }
}
