// A seeded random driver of the game without a window: presses on and beside the
// board, every command the window's buttons, keys and size list give, hints, the
// coach, forward and the marks, and saves and opens of kept bytes, damaged copies and texts among them, with
// cancelled dialogs and unreadable files. The controls are followed as the window shows them, so the
// size list is chosen from only while it is enabled and the hint picture only while it
// is. After every step the game must still be sound: line words mirror the cells, the
// chain ends on filled user and hint cells, only the latest hint is highlighted and
// only hint cells at all, entry mode holds givens alone, the message line holds one of
// the program's texts, and the ring, where it stands on the screen, is on the head.
//
// TAVREL_SOAK_STEPS sets the steps per seed; TAVREL_SOAK_SEED replays one seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/game_files.h"
#include "game_fixture.h"
#include "soak_record.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// What the window would show of the changes: the texts and the two controls that
// follow the mode.
struct Screen {
    std::string message;
    bool sizeListEnabled = true;
    bool hintPictureEnabled = true;

    void show(const game::TChanges& changes)
    {
        if (changes.controls) {
            sizeListEnabled = *changes.controls == game::mdEntry;
            hintPictureEnabled = *changes.controls == game::mdPlay;
        }
        if (changes.message) {
            message = *changes.message;
        }
    }
};

class GameSoak : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    void run(unsigned seed, int steps)
    {
        random_.seed(seed);
        for (int step = 0; step < steps; ++step) {
            const std::string action = takeStep();
            std::string problem = record_.problem(g, screen_.message);
            if (!problem.empty()) {
                FAIL() << problem << "\nseed " << seed << ", step " << step << " (" << action
                       << "); replay with TAVREL_SOAK_SEED=" << seed << " TAVREL_SOAK_STEPS=" << step + 1;
            }
        }
    }

private:
    int below(int n) { return soak::below(random_, n); }

    std::string takeStep()
    {
        const int n = g.gamesize;
        switch (below(23)) {
        case 0: {
            // The closing grid lines, and the cells around the board that a press beside
            // it would name.
            const int x = below(n + 2);
            const int y = below(n + 2);
            screen_.show(game::boardPress(g, x, y));
            return "press on (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
        case 1:
        case 2:
        case 3:
        case 4: {
            const int x = below(n) + 1;
            const int y = below(n) + 1;
            screen_.show(game::boardPress(g, x, y));
            return "press on cell " + invariants::cellName(x, y);
        }
        case 5: {
            // A key on the keyboard cursor's cell.
            static const char* asked[] = {"0", "1", "del"};
            const std::string step = "key " + std::to_string(below(n) + 1) + " " + std::to_string(below(n) + 1) +
                                     " " + asked[below(3)];
            screen_.show(GameTest::run(step));
            return step;
        }
        case 6:
            return askForHint();
        case 7: {
            static const char* keys[] = {"esc", "backspace", "hint key", "backspace"};
            const std::string key = keys[below(4)];
            if (key == "hint key") {
                return askForHint(key);
            }
            screen_.show(GameTest::run(key));
            if (key == "esc") {
                record_.hintCancelled();
            }
            return key;
        }
        case 8:
            screen_.show(game::backCommand(g));
            return "back";
        case 9: {
            static const char* buttons[] = {"new", "play", "clear", "org"};
            const std::string button = buttons[below(4)];
            screen_.show(GameTest::run(button));
            return button;
        }
        case 10: {
            if (!screen_.sizeListEnabled) {
                return "size list, disabled";
            }
            const int size = 2 * below(6) + 4;
            screen_.show(game::chooseSize(g, size));
            return "size " + std::to_string(size);
        }
        case 11:
        case 12:
            return save();
        case 13:
        case 14:
            return open();
        case 15:
            return damageAFile();
        case 17:
        case 18: {
            // Trying a guess: forward, a mark and back to it.
            static const char* guesses[] = {"forward", "mark", "to mark", "forward"};
            const std::string guess = guesses[below(4)];
            record_.beforeHint(g);
            screen_.show(GameTest::run(guess));
            if (guess == "forward") {
                record_.afterForward(g);
            }
            return guess;
        }
        case 16:
            record_.beforeHint(g);
            screen_.show(game::coachCommand(g));
            record_.afterCoach(g);
            return "coach";
        default:
            screen_.show(game::switchMode(g, game::mdPlay));
            return "play";
        }
    }

    std::string askForHint(const std::string& how = "hint picture")
    {
        if (how == "hint picture" && !screen_.hintPictureEnabled) {
            return "hint picture, disabled";
        }
        record_.beforeHint(g);
        screen_.show(GameTest::run(how == "hint picture" ? "hint" : how));
        record_.afterHint(g, screen_.message);
        return how;
    }

    std::string save()
    {
        static const char* names[] = {"a", "b", "c"};
        const std::optional<Bytes> bytes = game::savedGame(g);
        if (!bytes) {
            screen_.show(game::saveRefused());
            return "save in entry mode";
        }
        const int choice = below(5);
        if (choice >= 3) {
            const io_unit::TFileStatus status = choice == 3 ? io_unit::fsCancelled : io_unit::fsNoAccess;
            // A cancelled dialog chose no file, so the puzzle keeps its name, as in the window.
            screen_.show(game::saveEnded(g, status, choice == 3 ? std::nullopt : std::optional<std::string>("")));
            return choice == 3 ? "save cancelled" : "save fails";
        }
        files_[names[choice]] = *bytes;
        record_.saved(g, names[choice]);
        screen_.show(game::saveEnded(g, io_unit::fsDone, names[choice]));
        return std::string("save as ") + names[choice];
    }

    std::string open()
    {
        const int choice = below(static_cast<int>(files_.size()) + 2);
        if (choice >= static_cast<int>(files_.size())) {
            const io_unit::TFileStatus status = choice == static_cast<int>(files_.size()) ? io_unit::fsCancelled
                                                                                          : io_unit::fsNoAccess;
            screen_.show(game::openEnded(g, status, ""));
            return status == io_unit::fsCancelled ? "open cancelled" : "open unreadable";
        }
        auto file = files_.begin();
        std::advance(file, choice);
        screen_.show(game::openBytes(g, file->second, file->first));
        if (screen_.message == "game loaded") {
            EXPECT_EQ(record_.loaded(g, file->first), "");
        }
        return "open " + file->first;
    }

    // A copy of a saved file cut short or with a byte changed, or a text.
    std::string damageAFile()
    {
        const std::optional<std::string> source = record_.anySavedFile(random_);
        if (!source || below(4) == 0) {
            files_["notes"] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'u', 'z', 'z', 'l', 'e', '\n'};
            return "write a text";
        }
        files_["damaged" + std::to_string(below(3))] = soak::damagedCopy(files_.at(*source), random_);
        return "damage " + *source;
    }

    std::mt19937 random_;
    Screen screen_;
    soak::Record record_;
    std::map<std::string, Bytes> files_;
};

TEST_P(GameSoak, KeepsTheGameSoundUnderLongRandomUse)
{
    const int replay = soak::fromEnvironment("TAVREL_SOAK_SEED", -1);
    if (replay >= 0 && GetParam() != 1) {
        GTEST_SKIP() << "replaying seed " << replay << " in the first instance only";
    }
    run(static_cast<unsigned>(replay >= 0 ? replay : GetParam()), soak::fromEnvironment("TAVREL_SOAK_STEPS", 50000));
}

// Seeds 11, 13 and 14 are those on which the window's soak once found a highlight that
// an opened file had put on a cell that is not a hint.
INSTANTIATE_TEST_SUITE_P(Seeds, GameSoak, ::testing::Values(1, 2, 3, 4, 11, 13, 14));

}  // namespace
