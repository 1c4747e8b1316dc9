/*
 * Guards and performs the write of a command's result. A command asks refusal before it starts its
 * work and calls write once the bytes are complete; write repeats none of the checks, so skipping
 * refusal would skip the protection of existing files.
 */
#include "out_file.h"

#include "cli/command_input.h"
#include "cli/command_output.h"
#include "cli/joined_text.h"
#include "cli/shown_name.h"
#include "platform/stdio_files.h"

namespace out_file {

namespace {

using joined_text::joined;
using shown_name::quoted;

// Reaches the file that standard input reads, where it reads one.
std::string pathOfInput(const std::string& input)
{
    // Without this, "-" would be compared as a file of that name, and a file redirected into
    // standard input could be overwritten.
    return input == command_input::standardInput ? std::string("/dev/stdin") : input;
}

// A file shorter than the start does not match: "BI" against "BIN_" is refused, while zero bytes
// pass. A start that cannot be read counts as foreign too.
bool holdsOnlyItsKind(const std::string& out, const Kind& kind)
{
    std::string ignored;
    const auto start = platform::readFileStart(out, kind.start.size(), ignored);
    return start && (start->bytes.empty() || start->bytes == kind.start);
}

}  // namespace

std::optional<std::string> refusal(const std::string& out, const Kind& kind, bool force,
                                   std::span<const std::string> inputs)
{
    if (out == standardOutput) {
        return std::nullopt;
    }
    // Checked ahead of force, so that force cannot override it.
    for (const std::string& input : inputs) {
        if (platform::isSameFile(out, pathOfInput(input))) {
            return joined({quoted(out), ": is also read as ", command_input::inputName(input),
                           "; --out never replaces an input"});
        }
    }
    // The order matters: a FIFO or device is let through before its content would be read.
    if (force || !platform::isRegularFile(out) || holdsOnlyItsKind(out, kind)) {
        return std::nullopt;
    }
    return joined({quoted(out), ": exists and is not ", kind.name, "; --force replaces it"});
}

int write(const std::string& out, std::span<const std::uint8_t> bytes)
{
    if (out == standardOutput) {
        return command_output::printLast({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    platform::WriteFailure failure;
    if (platform::writeFileAtomically(out, bytes, failure)) {
        return command_output::exitDone;
    }
    if (failure.folder) {
        return command_output::fail(
            joined({quoted(out), ": its folder ", quoted(*failure.folder), " cannot be written: ", failure.words}));
    }
    return command_output::fail(joined({quoted(out), ": cannot be written: ", failure.words}));
}

}  // namespace out_file
