/*
 * Chooses between standard input and a named file, comparing the name with standardInput for
 * reading and for messages alike.
 */
#include "command_input.h"

#include "platform/stdio_files.h"

namespace command_input {

std::optional<std::string> readInput(const std::string& file, std::string& error)
{
    return file == standardInput ? platform::readStandardInput(error) : platform::readWholeFile(file, error);
}

std::string inputName(const std::string& file)
{
    return file == standardInput ? "standard input" : file;
}

}  // namespace command_input
