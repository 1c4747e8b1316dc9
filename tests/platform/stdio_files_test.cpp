// The command line's reads and writes on the real disk in a folder of their own: the
// bound of a read, and the links a write follows to the file it replaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/stdio_files.h"

namespace {

namespace fs = std::filesystem;

class StdioFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("tavrel-stdio-" + std::to_string(std::random_device{}()));
        fs::create_directory(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string in(const std::string& name) const { return (folder / name).string(); }

    static std::string contentOf(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
};

const std::vector<std::uint8_t> newBytes = {'B', 'I', 'N', '_', 1, 2, 3};

// A file of exactly the bound is read whole; one byte more is cut and said to be so,
// also across the reader's chunks of 4096 bytes.
TEST_F(StdioFiles, ReadsAtMostTheBoundAndSaysWhetherMoreFollows)
{
    const struct {
        std::size_t fileBytes;
        std::size_t maxBytes;
        bool more;
    } cases[] = {{0, 8, false}, {8, 8, false}, {9, 8, true}, {8192, 8192, false}, {8193, 8192, true}, {20000, 5000, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.fileBytes) + " bytes, at most " + std::to_string(each.maxBytes));
        std::string content(each.fileBytes, 'x');
        for (std::size_t at = 0; at < content.size(); ++at) {
            content[at] = static_cast<char>('a' + at % 26);
        }
        std::ofstream(in("file"), std::ios::binary | std::ios::trunc) << content;
        std::string error;
        const auto start = platform::readFileStart(in("file"), each.maxBytes, error);
        ASSERT_TRUE(start) << error;
        EXPECT_EQ(start->bytes, content.substr(0, each.maxBytes));
        EXPECT_EQ(start->more, each.more);
    }
    std::string error;
    const auto endless = platform::readFileStart("/dev/zero", 10, error);
    ASSERT_TRUE(endless) << error;
    EXPECT_EQ(endless->bytes, std::string(10, '\0'));
    EXPECT_TRUE(endless->more);
}

// A chain of links, relative and absolute, leads to the one file that is replaced;
// every link stays as it was.
TEST_F(StdioFiles, WriteFollowsAChainOfLinksToTheFileItReplaces)
{
    fs::create_directories(folder / "a" / "b");
    std::ofstream(folder / "a" / "b" / "BIN_target") << "BIN_old";
    fs::create_symlink(folder / "a" / "second", folder / "first");
    fs::create_symlink("b/BIN_target", folder / "a" / "second");
    platform::WriteFailure failure;
    ASSERT_TRUE(platform::writeFileAtomically(in("first"), newBytes, failure)) << failure.words;
    EXPECT_EQ(contentOf(folder / "a" / "b" / "BIN_target"), std::string(newBytes.begin(), newBytes.end()));
    EXPECT_EQ(fs::read_symlink(folder / "first"), folder / "a" / "second");
    EXPECT_EQ(fs::read_symlink(folder / "a" / "second"), "b/BIN_target");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "a" / "b"), fs::directory_iterator()), 1);
}

TEST_F(StdioFiles, WriteRefusesALoopOfLinksAndAFolderAndLeavesThemAsTheyWere)
{
    fs::create_symlink("loop", folder / "loop");
    fs::create_directory(folder / "folder");
    const struct {
        const char* name;
        const char* error;
    } refusals[] = {{"loop", "Too many levels of symbolic links"}, {"folder", "Is a directory"}};
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.name);
        platform::WriteFailure failure;
        EXPECT_FALSE(platform::writeFileAtomically(in(each.name), newBytes, failure));
        EXPECT_EQ(failure.words, each.error);
        EXPECT_EQ(failure.folder, std::nullopt);
    }
    EXPECT_TRUE(fs::is_symlink(folder / "loop"));
    EXPECT_TRUE(fs::is_empty(folder / "folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

}  // namespace
