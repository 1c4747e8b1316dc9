// What the command-line tests share: the built programs, tavrel run with arguments,
// and a folder of their own for files, removed after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

namespace cli_test {

// Paths into the build tree, from the build.
inline const std::string tavrelProgram = TAVREL_PROGRAM;
inline const std::string windowProgram = TAVREL_WINDOW_PROGRAM;
inline const std::string bookProgram = TAVREL_BOOK_PROGRAM;
inline const std::string printModule = TAVREL_PRINT_MODULE;
inline const std::string readProgram = TAVREL_READ_PROGRAM;
inline const std::string pictureModule = TAVREL_PICTURE_MODULE;
inline const std::string projectVersion = TAVREL_VERSION;

inline Finished tavrel(const std::vector<std::string>& arguments, std::string_view input = {})
{
    return runProgram(tavrelProgram, arguments, input);
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // name inside the test's folder; writeFile creates it with content.
    std::string pathOf(const std::string& name) const;
    std::string writeFile(const std::string& name, std::string_view content) const;
    std::vector<std::string> namesInFolder() const;

    std::filesystem::path folder_;
};

std::string contentOfFile(const std::string& path);

// A run that failed as a command line should: status 2, nothing on standard output,
// and one line on standard error that starts with "tavrel: ".
void expectUsageFailure(const Finished& finished);

}  // namespace cli_test
