/*
 * Gives each test a fresh directory under the system's temporary one: SetUp makes it, the path and
 * file helpers work inside it, and TearDown deletes it with all it holds, while two free functions
 * read a file back and check a refused run.
 */
#include "cli_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace cli_test {

void CliTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrel-cli-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so pattern holds the real path
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
}

void CliTest::TearDown()
{
    std::filesystem::remove_all(folder_);
}

std::string CliTest::pathOf(const std::string& name) const
{
    return (folder_ / name).string();
}

std::string CliTest::writeFile(const std::string& name, std::string_view content) const
{
    const std::string path = pathOf(name);
    // The unnamed stream dies at the end of this statement, which flushes and closes the file
    // before its path is used.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::vector<std::string> CliTest::namesInFolder() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::string contentOfFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void expectUsageFailure(const Finished& finished)
{
    EXPECT_EQ(finished.exitStatus, 2);
    EXPECT_EQ(finished.out, "");
    EXPECT_TRUE(finished.err.starts_with("tavrel: ")) << finished.err;
    EXPECT_TRUE(finished.err.ends_with("\n")) << finished.err;
    EXPECT_EQ(std::count(finished.err.begin(), finished.err.end(), '\n'), 1) << finished.err;
}

}  // namespace cli_test
