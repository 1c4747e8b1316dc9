// What --out does with the path it is given, for generate and book alike: "-" is
// standard output; a file that the command did not write itself is kept unless
// --force; a file that the command reads is never replaced, by any name; and a folder
// that refuses the new file is named as the one at fault.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"

using namespace cli_test;
namespace fs = std::filesystem;

namespace {

class OutFile : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        puzzles_ = writeFile("mon.txt", tavrel({"generate", "--size", "4", "--count", "2", "--seed", "3"}).out);
    }

    Finished book(const std::string& out, std::vector<std::string> more = {}) const
    {
        std::vector<std::string> words = {"book", puzzles_, "--out", out};
        words.insert(words.end(), more.begin(), more.end());
        return tavrel(words);
    }

    std::string puzzles_;
};

TEST_F(OutFile, ABookReplacesOnlyAPdfOrAnEmptyFileUnlessForced)
{
    const struct {
        const char* name;
        std::string content;
        bool force;
        bool replaced;
    } cases[] = {
        {"notes.txt", "shopping: milk\n", false, false},
        {"BIN_keep", "BIN_\x06\x00\x00\x0a", false, false},
        {"old.pdf", "%PDF-1.5 an older book", false, true},
        {"empty.pdf", "", false, true},
        {"notes.txt", "shopping: milk\n", true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name + std::string(each.force ? " --force" : ""));
        const std::string path = writeFile(each.name, each.content);
        const Finished finished = book(path, each.force ? std::vector<std::string>{"--force"} : std::vector<std::string>{});
        if (each.replaced) {
            EXPECT_EQ(finished.exitStatus, 0) << finished.err;
            EXPECT_TRUE(contentOfFile(path).starts_with("%PDF-"));
        } else {
            expectUsageFailure(finished);
            EXPECT_EQ(finished.err, "tavrel: '" + path + "': exists and is not a PDF; --force replaces it\n");
            EXPECT_EQ(contentOfFile(path), each.content);
        }
        fs::remove(path);
    }
    // A link is followed to what it names, which is judged as any file is.
    const std::string notes = writeFile("notes.txt", "shopping: milk\n");
    fs::create_symlink(notes, pathOf("link.pdf"));
    const Finished throughLink = book(pathOf("link.pdf"));
    expectUsageFailure(throughLink);
    EXPECT_EQ(contentOfFile(notes), "shopping: milk\n");
    EXPECT_TRUE(fs::is_symlink(pathOf("link.pdf")));
}

// "tavrel book mon.txt --out mon.txt" once turned the puzzles into their own book.
TEST_F(OutFile, NeverReplacesAFileThatTheBookReadsByAnyName)
{
    fs::create_symlink(puzzles_, pathOf("to-mon"));
    fs::create_hard_link(puzzles_, pathOf("hard-mon"));
    const std::string text = contentOfFile(puzzles_);
    const struct {
        std::string input;
        std::string out;
    } cases[] = {
        {puzzles_, puzzles_},
        {puzzles_, pathOf("to-mon")},
        {pathOf("to-mon"), puzzles_},
        {pathOf("hard-mon"), puzzles_},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.input + " --out " + each.out);
        for (const bool force : {false, true}) {
            std::vector<std::string> words = {"book", each.input, "--out", each.out};
            if (force) {
                words.push_back("--force");
            }
            const Finished finished = tavrel(words);
            expectUsageFailure(finished);
            EXPECT_EQ(finished.err, "tavrel: '" + each.out + "': is also read as '" + each.input +
                                        "'; --out never replaces an input\n");
            EXPECT_EQ(contentOfFile(puzzles_), text);
        }
    }
    const Finished fromInput = runProgram("sh", {"-c", "\"$0\" book - --out \"$1\" < \"$1\"", tavrelProgram, puzzles_});
    expectUsageFailure(fromInput);
    EXPECT_NE(fromInput.err.find("is also read as standard input"), std::string::npos) << fromInput.err;
    EXPECT_EQ(contentOfFile(puzzles_), text);
}

// "-" once made a file called "-".
TEST_F(OutFile, DashIsStandardOutputForAPuzzleFileAndABook)
{
    const std::string file = pathOf("BIN_made");
    ASSERT_EQ(tavrel({"generate", "--size", "6", "--seed", "5", "--out", file}).exitStatus, 0);
    const Finished puzzle = tavrel({"generate", "--size", "6", "--seed", "5", "--out", "-"});
    EXPECT_EQ(puzzle.exitStatus, 0) << puzzle.err;
    EXPECT_EQ(puzzle.out, contentOfFile(file));

    const std::string pdf = pathOf("made.pdf");
    const std::vector<std::string> epoch = {"SOURCE_DATE_EPOCH=1700000000", tavrelProgram, "book", puzzles_, "--out"};
    std::vector<std::string> toFile = epoch;
    toFile.push_back(pdf);
    ASSERT_EQ(runProgram("env", toFile).exitStatus, 0);
    std::vector<std::string> toOutput = epoch;
    toOutput.push_back("-");
    const Finished printed = runProgram("env", toOutput);
    EXPECT_EQ(printed.exitStatus, 0) << printed.err;
    EXPECT_EQ(printed.out, contentOfFile(pdf));
    EXPECT_FALSE(fs::exists("-"));

    const Finished full = runProgram(tavrelProgram, {"generate", "--size", "6", "--out", "-"}, {}, "/dev/full");
    expectUsageFailure(full);
    EXPECT_EQ(full.err, "tavrel: standard output: No space left on device\n");
}

// A folder that takes no new file: a read-only file system where the test may mount one
// (as root, whom a folder's mode does not stop), else a folder of mode 0555.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& path) : path_(path)
    {
        fs::create_directory(path);
        if (geteuid() != 0) {
            ready_ = chmod(path.c_str(), 0555) == 0;
        } else {
            mounted_ = mount("tavrel-test", path.c_str(), "tmpfs", 0, "size=64k") == 0;
            ready_ = mounted_;
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder()
    {
        if (mounted_) {
            umount(path_.c_str());
        } else {
            chmod(path_.c_str(), 0755);
        }
    }
    bool ready() const { return ready_; }
    // The folder takes no new file from here on; what it holds stays writable.
    bool close() const
    {
        if (!mounted_) {
            return true;
        }
        return mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string path_;
    bool mounted_ = false;
    bool ready_ = false;
};

// A writable file in a folder that takes no new file was reported as the file's fault,
// though the new file is written beside it and the folder refused it.
TEST_F(OutFile, NamesTheFolderThatRefusesTheNewFile)
{
    const std::string folder = pathOf("ro");
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.ready()) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    const std::string kept = folder + "/BIN_x";
    if (geteuid() == 0) {
        ASSERT_EQ(tavrel({"generate", "--size", "6", "--seed", "1", "--out", kept}).exitStatus, 0);
        ASSERT_TRUE(readOnly.close());
    }
    const std::string before = fs::exists(kept) ? contentOfFile(kept) : "";
    const std::string why = geteuid() == 0 ? "Read-only file system" : "Permission denied";
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"generate", "--size", "6", "--out", kept},
          std::vector<std::string>{"book", puzzles_, "--out", folder + "/book.pdf"}}) {
        SCOPED_TRACE(words.front());
        const Finished finished = tavrel(words);
        expectUsageFailure(finished);
        EXPECT_EQ(finished.err, "tavrel: '" + words.back() + "': its folder '" + folder + "' cannot be written: " + why + "\n");
    }
    EXPECT_EQ(fs::exists(kept) ? contentOfFile(kept) : "", before);
    EXPECT_FALSE(fs::exists(folder + "/book.pdf"));
}

}  // namespace
