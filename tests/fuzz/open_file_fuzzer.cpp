// Feeds arbitrary bytes to the open command as the content of the file the user
// chooses, on a 10 x 10 game in play with user and hint cells and a move chain.
//
// Every input starts from that same game, opened from a file of its own. After the
// open, a success is drawn in full, asked for a hint and taken back until its chain
// is empty; a failure must have left the game, the mode, the chain head and the
// board's pixels exactly as they were. In both cases the line words mirror the cells,
// the size is one of the six, and no cell or line beyond the board in play changed.
// Any breach aborts with a message naming it, which libFuzzer reports as a crash.
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_unit.h"
#include "files/io_unit.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "puzzle/binp_unit.h"
#include "tests/fuzz/game_invariants.h"
#include "tests/fuzz/game_layout.h"
#include "window/form1.h"
#include "window/unit1.h"

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "open_file_fuzzer: %s\n", what.c_str());
    std::abort();
}

void require(const std::string& problem)
{
    if (!problem.empty()) {
        fail(problem);
    }
}

// Chooses one file in every open dialog; an error box is a fault in itself.
class ChosenFileDesktop final : public platform::Desktop {
public:
    std::string path;

    std::optional<std::string> chooseFile(platform::FileDialogKind, const platform::FileFilter&) override
    {
        return path;
    }
    bool confirmOkCancel(const std::string&) override { return false; }
    void showError(const std::string& text) override { fail("error box: " + text); }
    void openUrl(const std::string&) override {}
};

// The game in progress: '0'/'1' givens, 'o'/'i' user cells, 'O'/'I' hint cells.
// User and hint cells are pushed on the chain row by row; the hint cells after the
// last user cell are the latest hint and stay highlighted.
constexpr std::string_view gameInProgress[10] = {
    "0___1____1", "_1__1__i__", "__0___I___", "o___0____I", "____O_1___",
    "_1_o____0_", "___0__O___", "O_____o_0_", "__1_I_____", "1____o__IO",
};

// What lies beyond the 10 x 10 board: values no command of a 10 x 10 game may change.
constexpr binp_unit::TCell outsideCell{binp_unit::ckHint, 1, 0x77, 1};
constexpr binp_unit::TLine outsideLine{0x2A, 0x3F};

struct Session {
    std::unique_ptr<platform::Application> application;
    ChosenFileDesktop desktop;
    QTemporaryDir folder;
    std::string gameFile;
    std::string fuzzedFile;
    std::unique_ptr<Unit1::TForm1> form;
};

Session* session = nullptr;

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) {
        fail("cannot write " + path);
    }
}

void layOutGameInProgress()
{
    using namespace binp_unit;
    gamesize = 10;
    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            const char mark = gameInProgress[y - 1][static_cast<std::size_t>(x - 1)];
            const std::size_t index = std::string_view("_01oiOI").find(mark);
            const auto kind = static_cast<TCellKind>((index + 1) / 2);
            board[x][y] = {kind, static_cast<std::uint8_t>(index == 0 ? 0 : (index + 1) % 2), 0, 0};
        }
    }
    io_unit::buildImage(game_layout::pushOnChain());
}

struct GameState {
    std::uint8_t gamesize;
    decltype(binp_unit::board) board;
    binp_unit::TLines rows;
    binp_unit::TLines columns;
    std::uint8_t mode;
    std::uint8_t lastmove;
    QImage pixels;

    static GameState now()
    {
        return {binp_unit::gamesize, binp_unit::board,  binp_unit::rows, binp_unit::columns,
                game::mode,         game::lastmove, session->form->gamebox->image()};
    }
};

std::string openChosen(const std::string& path)
{
    session->desktop.path = path;
    session->form->openBtnMouseUp(nullptr, platform::MouseButton::left, platform::ssNone, 0, 0);
    return session->form->msglabel->caption();
}

void startGameInProgress()
{
    using namespace binp_unit;
    if (openChosen(session->gameFile) != "game loaded") {
        fail("the game in progress does not open");
    }
    for (int x = 1; x <= maxGameSize; ++x) {
        for (int y = 1; y <= maxGameSize; ++y) {
            if (x > 10 || y > 10) {
                board[x][y] = outsideCell;
            }
        }
    }
    for (int line = 11; line <= maxGameSize; ++line) {
        rows[line] = outsideLine;
        columns[line] = outsideLine;
    }
}

void requireSoundGame()
{
    if (!invariants::isGameSize(binp_unit::gamesize)) {
        fail("gamesize " + std::to_string(binp_unit::gamesize) + " is not a board size");
    }
    require(invariants::lineWordsProblem());
    require(invariants::chainProblem(game::lastmove));
}

void requireUntouchedBeyondBoard(const GameState& before)
{
    const int n = binp_unit::gamesize;
    for (int x = 1; x <= binp_unit::maxGameSize; ++x) {
        for (int y = 1; y <= binp_unit::maxGameSize; ++y) {
            if ((x > n || y > n) && !(binp_unit::board[x][y] == before.board[x][y])) {
                fail("cell " + invariants::cellName(x, y) + " beyond the " + std::to_string(n) + " x " +
                     std::to_string(n) + " board changed");
            }
        }
    }
    for (int line = n + 1; line <= binp_unit::maxGameSize; ++line) {
        if (!(binp_unit::rows[line] == before.rows[line]) || !(binp_unit::columns[line] == before.columns[line])) {
            fail("line " + std::to_string(line) + " beyond the board changed");
        }
    }
}

void requireUnchanged(const GameState& before)
{
    const GameState after = GameState::now();
    if (after.gamesize != before.gamesize || !(after.board == before.board) || !(after.rows == before.rows) ||
        !(after.columns == before.columns)) {
        fail("a failed open changed the game");
    }
    if (after.mode != before.mode || after.lastmove != before.lastmove) {
        fail("a failed open changed the mode or the chain head");
    }
    if (after.pixels != before.pixels) {
        fail("a failed open changed the board's pixels");
    }
}

// Drawn in full, one hint, then "back" until the chain is empty.
void playLoadedGame(const GameState& before)
{
    if (game::mode != game::mdPlay) {
        fail("a loaded game is not in play mode");
    }
    requireSoundGame();
    requireUntouchedBeyondBoard(before);
    session->form->gamebox->invalidate();
    session->form->gamebox->repaint();
    session->form->hintBtnClick(nullptr);
    requireSoundGame();
    const int n = binp_unit::gamesize;
    for (int backs = 0; game::lastmove != 0; ++backs) {
        if (backs > n * n) {
            fail("\"back\" does not empty the chain");
        }
        session->form->BackBtnClick(nullptr);
        requireSoundGame();
    }
    requireUntouchedBeyondBoard(before);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "open_file_fuzzer";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::switchOffDisplayScaling();
    // The session stays until the process ends: libFuzzer leaves through exit(), when
    // Qt's own globals are already gone, so no widget may be destroyed then.
    session = std::make_unique<Session>().release();
    Session& state = *session;
    state.application = std::make_unique<platform::Application>(argc, argv);
    if (!state.folder.isValid()) {
        fail("no temporary folder");
    }
    state.gameFile = state.folder.filePath("BIN_game").toStdString();
    state.fuzzedFile = state.folder.filePath("BIN_fuzzed").toStdString();
    platform::setDesktop(&state.desktop);
    binp_unit::startUp();
    Unit1::startUp();
    io_unit::startUp();
    state.form = std::make_unique<Unit1::TForm1>();
    state.form->show();
    layOutGameInProgress();
    const auto bytes = io_unit::imageBytes(io_unit::fileimage, io_unit::imagecount);
    writeFile(state.gameFile, bytes.data(), bytes.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startGameInProgress();
    const GameState before = GameState::now();
    writeFile(session->fuzzedFile, data, size);
    if (openChosen(session->fuzzedFile) == "game loaded") {
        playLoadedGame(before);
    } else {
        requireUnchanged(before);
    }
    return 0;
}
