// "save" and "open" of a 14 x 14 game in play mode, as the mouse runs them: the
// dialog (answered at once by a stand-in desktop with a file in a fresh temporary
// folder), the file image, the disk, the message line and, for open, the game
// brought back onto the board and repainted with its ring.
//
// The game: the top half of a solved board as givens and three user cells in
// row 8, so the file carries a move chain.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bench_window.h"
#include "platform/desktop.h"

namespace {

constexpr std::array<std::string_view, 14> halfGivenBoard = {
    "10100101100110", "01101010011010", "10010101010101", "11001001101001", "01101010101010",
    "00110110010101", "10010101100101", "______________", "______________", "______________",
    "______________", "______________", "______________", "______________",
};

// Every file dialog chooses path; nothing else is asked.
class ChoosesOnePath final : public platform::Desktop {
public:
    explicit ChoosesOnePath(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> chooseFile(platform::FileDialogKind, const platform::FileFilter&) override
    {
        return path_;
    }
    bool confirmOkCancel(const std::string&) override { return false; }
    void showError(const std::string&) override {}
    void openUrl(const std::string&) override {}

private:
    std::string path_;
};

// The desktop in place for as long as it lives.
class InstalledDesktop {
public:
    explicit InstalledDesktop(platform::Desktop& desktop) { platform::setDesktop(&desktop); }
    ~InstalledDesktop() { platform::setDesktop(nullptr); }
    InstalledDesktop(const InstalledDesktop&) = delete;
    InstalledDesktop& operator=(const InstalledDesktop&) = delete;
};

struct SavedGame {
    QTemporaryDir folder;
    ChoosesOnePath desktop{folder.filePath(QStringLiteral("BIN_bench")).toStdString()};
    InstalledDesktop installed{desktop};
    std::unique_ptr<Unit1::TForm1> form = bench_window::playWindowOfFourteen(halfGivenBoard);
};

// The game on the board, saved once; false, with the benchmark marked as failed,
// unless that save reported success.
bool saveOnce(benchmark::State& state, SavedGame& game)
{
    if (!game.folder.isValid() || !game.form) {
        state.SkipWithError("no temporary folder, or the board is not accepted for play");
        return false;
    }
    for (const int x : {1, 4, 6}) {
        bench_window::pressCell(*game.form, x, 8);
    }
    bench_window::click(*game.form->saveBtn);
    if (game.form->msglabel->caption() != "puzzle saved") {
        state.SkipWithError("the save no longer answers \"puzzle saved\"");
        return false;
    }
    return true;
}

void BM_SaveAGameOfFourteen(benchmark::State& state)
{
    SavedGame game;
    if (!saveOnce(state, game)) {
        return;
    }
    for (auto _ : state) {
        bench_window::click(*game.form->saveBtn);
    }
}
BENCHMARK(BM_SaveAGameOfFourteen);

void BM_OpenAGameOfFourteen(benchmark::State& state)
{
    SavedGame game;
    if (!saveOnce(state, game)) {
        return;
    }
    bench_window::click(*game.form->openBtn);
    if (game.form->msglabel->caption() != "game loaded") {
        state.SkipWithError("the open no longer answers \"game loaded\"");
        return;
    }
    for (auto _ : state) {
        bench_window::click(*game.form->openBtn);
    }
}
BENCHMARK(BM_OpenAGameOfFourteen);

}  // namespace
