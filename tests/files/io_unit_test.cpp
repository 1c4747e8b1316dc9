// The save and open commands on the real disk in a temporary folder: the bytes of a
// game written under the chosen name and read back. The dialogs and the overwrite
// question are the window's (tests/window/file_commands_test.cpp).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "failing_writes.h"
#include "files/io_unit.h"
#include "game_support.h"
#include "platform/file_access.h"
#include "puzzle/binp_unit.h"

namespace {

namespace fs = std::filesystem;
using namespace io_unit;
using files_test::mixedGame;
using Bytes = std::vector<std::uint8_t>;

Bytes contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const Bytes oldContent = {'o', 'l', 'd'};

// Caps the size of every file this process writes while it lives, so that a write
// fails partway as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit capped = previous_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

class FileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("tavrel-files-" + std::to_string(std::random_device{}()));
        fs::create_directory(folder);
    }
    void TearDown() override
    {
        platform::setFileAccess(nullptr);
        fs::remove_all(folder);
    }

    // The bytes of game saved as the path typed, as the window's save does: savepath is
    // where it went, puzzlename the caption's name, written or not.
    TFileStatus save(const std::string& typed)
    {
        savepath = savePathFor(in(typed));
        puzzlename = puzzleNameOf(savepath);
        return savePuzzle(savepath, gameBytes(game));
    }

    struct Opened {
        TFileStatus status;
        TStoredGame game;
    };

    // The file name in the folder read and judged; nullopt is a cancelled dialog.
    Opened open(const std::optional<std::string>& name)
    {
        Opened opened{fsCancelled, {}};
        puzzlename.clear();
        if (!name) {
            return opened;
        }
        const auto bytes = openPuzzle(in(*name));
        if (bytes) {
            puzzlename = puzzleNameOf(in(*name));
        }
        opened.status = bytes ? readBytes(*bytes, opened.game) : fsNoAccess;
        return opened;
    }

    std::string in(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
    TStoredGame game = mixedGame(10);
    std::string savepath;
    std::string puzzlename;
};

TEST_F(FileCommands, SavesUnderANameThatBeginsWithBin)
{
    const struct {
        const char* typed;
        const char* file;
        const char* puzzle;
    } cases[] = {{"test", "BIN_test", "test"}, {"BIN_test", "BIN_test", "test"}, {"bin_test", "BIN_bin_test", "bin_test"}};
    game = mixedGame(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(save(c.typed), fsDone);
        EXPECT_EQ(savepath, in(c.file));
        EXPECT_EQ(puzzlename, c.puzzle);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{c.file});
        EXPECT_EQ(contentOf(folder / c.file).size(), 4u * 8 * 8 + 12);
        fs::remove(folder / c.file);
    }
}

TEST_F(FileCommands, TellsWhetherTheChosenNameIsTakenAndReplacesItWhole)
{
    writeFile(folder / "BIN_old", oldContent);
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"old", true}, {"BIN_old", true}, {"new", false}, {"BIN_new", false}, {"bin_old", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(fileExists(savePathFor(in(c.typed))), c.taken);
    }
    game = mixedGame(10);
    EXPECT_EQ(save("old"), fsDone);
    EXPECT_EQ(contentOf(folder / "BIN_old").size(), 412u);
    EXPECT_EQ(puzzlename, "old");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"BIN_old"});
}

// The window cancels a save after the name was chosen when the overwrite question is
// not answered with OK: choosing and asking alone must write nothing.
TEST_F(FileCommands, ChoosingANameWritesNothing)
{
    writeFile(folder / "BIN_old", oldContent);
    EXPECT_TRUE(fileExists(savePathFor(in("old"))));
    EXPECT_FALSE(fileExists(savePathFor(in("other"))));
    EXPECT_EQ(savePathFor(in("other")), in("BIN_other"));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"BIN_old"});
    EXPECT_EQ(contentOf(folder / "BIN_old"), oldContent);
}

TEST_F(FileCommands, SaveChangesNeitherTheGameNorItsSize)
{
    game = mixedGame(6);
    const TStoredGame before = game;
    save("game");
    EXPECT_EQ(game, before);
}

// A failed write must not cost the user the file that was there.
TEST_F(FileCommands, FailedWriteLeavesTheOldFileAsItWas)
{
    FailingWrites failing;
    platform::setFileAccess(&failing);
    writeFile(folder / "BIN_kept", oldContent);
    EXPECT_EQ(save("kept"), fsNoAccess);
    EXPECT_EQ(contentOf(folder / "BIN_kept"), oldContent);
    EXPECT_EQ(puzzlename, "kept");
}

TEST_F(FileCommands, WriteThatTheDiskRefusesReportsAWriteErrorAndLeavesNoTrace)
{
    writeFile(folder / "BIN_kept", oldContent);
    for (const std::string typed : {"missing/BIN_game", "BIN_kept/BIN_game"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(save(typed), fsNoAccess);
        EXPECT_EQ(puzzlename, "game");
        EXPECT_EQ(contentOf(folder / "BIN_kept"), oldContent);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"BIN_kept"});
    }
}

// The temporary file has a short name of its own, so the longest name the system
// allows (255 bytes) saves as any other.
TEST_F(FileCommands, ReplacesAFileOfTheLongestNameTheSystemAllows)
{
    const std::string longName = "BIN_" + std::string(251, 'x');
    writeFile(folder / longName, oldContent);
    game = mixedGame(10);
    EXPECT_EQ(save(longName), fsDone);
    EXPECT_EQ(contentOf(folder / longName), gameBytes(game));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{longName});
}

TEST_F(FileCommands, WriteThatFailsPartwayLeavesTheOldFileAndNoTemporary)
{
    writeFile(folder / "BIN_full", oldContent);
    game = mixedGame(10);
    TFileStatus status = fsDone;
    {
        const FileSizeCap cap(100);
        status = save("full");
    }
    EXPECT_EQ(status, fsNoAccess);
    EXPECT_EQ(contentOf(folder / "BIN_full"), oldContent);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"BIN_full"});
}

// A save once put a file in the place of a link and left the link's target as it was.
TEST_F(FileCommands, SaveThroughALinkReplacesItsTargetAndKeepsTheLink)
{
    fs::create_directory(folder / "elsewhere");
    writeFile(folder / "elsewhere" / "BIN_target", oldContent);
    fs::create_symlink("elsewhere/BIN_target", folder / "BIN_link");
    game = mixedGame(6);
    EXPECT_EQ(save("link"), fsDone);
    EXPECT_TRUE(fs::is_symlink(folder / "BIN_link"));
    EXPECT_EQ(contentOf(folder / "elsewhere" / "BIN_target"), gameBytes(game));
    EXPECT_EQ(namesIn(folder / "elsewhere"), std::vector<std::string>{"BIN_target"});
    EXPECT_EQ(puzzlename, "link");
}

TEST_F(FileCommands, SaveKeepsThePermissionsOfTheFileItReplaces)
{
    writeFile(folder / "BIN_private", oldContent);
    fs::permissions(folder / "BIN_private", fs::perms::owner_read | fs::perms::owner_write);
    game = mixedGame(6);
    EXPECT_EQ(save("private"), fsDone);
    EXPECT_EQ(fs::status(folder / "BIN_private").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contentOf(folder / "BIN_private"), gameBytes(game));
}

// A FIFO is written into and stays a FIFO; its reading end is open before the save, so
// the bytes wait in the pipe until they are read.
TEST_F(FileCommands, SaveWritesIntoAFifoWithoutReplacingIt)
{
    const fs::path fifo = folder / "BIN_fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    game = mixedGame(4);
    EXPECT_EQ(save("fifo"), fsDone);
    Bytes received(1024);
    const ssize_t got = read(reader, received.data(), received.size());
    close(reader);
    received.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    EXPECT_EQ(received, gameBytes(game));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"BIN_fifo"});
}

// Run as root, a save over a device node once made it a regular file; a copy of
// /dev/full made with mknod stands for the real one, and refuses the bytes.
TEST_F(FileCommands, SaveWritesIntoADeviceWithoutReplacingIt)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can make a device node";
    }
    const struct {
        const char* name;
        unsigned minor;
        TFileStatus status;
    } devices[] = {{"BIN_null", 3, fsDone}, {"BIN_full", 7, fsNoAccess}};
    game = mixedGame(4);
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        const fs::path node = folder / device.name;
        ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, device.minor)), 0);
        EXPECT_EQ(save(device.name), device.status);
        EXPECT_TRUE(fs::is_character_file(node));
    }
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"BIN_full", "BIN_null"}));
}

TEST_F(FileCommands, OpensASavedGameAsItWasSaved)
{
    game = mixedGame(6);
    const std::uint8_t head = game.chainHead;
    save("six");
    const TStoredGame saved = game;
    puzzlename.clear();

    const Opened opened = open("BIN_six");
    EXPECT_EQ(opened.status, fsDone);
    EXPECT_EQ(opened.game.chainHead, head);
    EXPECT_EQ(opened.game.size, 6);
    EXPECT_EQ(opened.game.cells, saved.cells);
    EXPECT_EQ(puzzlename, "six");
}

TEST_F(FileCommands, FailedOpenLeavesTheGameAndReportsByCause)
{
    writeFile(folder / "BIN_notes", {'n', 'o', 't', 'e', 's', '\n'});
    game = mixedGame(10);
    save("cut");
    Bytes cut = contentOf(folder / "BIN_cut");
    cut.pop_back();
    writeFile(folder / "BIN_cut", cut);
    fs::create_directory(folder / "BIN_folder");

    const struct {
        const char* what;
        std::optional<std::string> name;
        TFileStatus status;
        const char* puzzle;
    } cases[] = {
        {"dialog cancelled", std::nullopt, fsCancelled, ""},
        {"missing file", "BIN_missing", fsNoAccess, ""},
        {"a folder", "BIN_folder", fsNoAccess, ""},
        {"a text file", "BIN_notes", fsWrongType, "notes"},
        {"cut short by one byte", "BIN_cut", fsDamaged, "cut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        puzzlename = "before";
        const Opened opened = open(c.name);
        EXPECT_EQ(opened.status, c.status);
        EXPECT_EQ(puzzlename, c.puzzle);
        EXPECT_EQ(opened.game, TStoredGame{});
    }
}

// A short file used to be judged by what the previous save or read left in word 0.
TEST_F(FileCommands, JudgesAFileTooShortForItsTypeAsWrongTypeWhateverCameBefore)
{
    game = mixedGame(4);
    save("good");
    writeFile(folder / "BIN_empty", {});
    writeFile(folder / "BIN_three", {'B', 'I', 'N'});
    for (const char* name : {"BIN_empty", "BIN_three"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(open("BIN_good").status, fsDone);
        EXPECT_EQ(open(name).status, fsWrongType);
        save("again");
        EXPECT_EQ(open(name).status, fsWrongType);
    }
}

TEST(SplitPath, SplitsAtTheLastSlashAndJoinsBack)
{
    const struct {
        const char* path;
        std::optional<std::string> folder;
        const char* name;
    } cases[] = {
        {"/home/me/BIN_x", "/home/me", "BIN_x"},
        {"/BIN_x", "", "BIN_x"},
        {"BIN_x", std::nullopt, "BIN_x"},
        {"/home/me/", "/home/me", ""},
        {"a\\b", std::nullopt, "a\\b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const platform::SplitPath split = platform::splitAtLastSeparator(c.path);
        EXPECT_EQ(split.folder, c.folder);
        EXPECT_EQ(split.name, c.name);
        EXPECT_EQ(platform::joinPath(split.folder, split.name), c.path);
    }
}

}  // namespace
