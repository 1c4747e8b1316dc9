// What --out writes, for every command that has one: whether it may replace what the
// path names, and the write itself. "-" is standard output, as it is standard input
// for the readers. An --out that could destroy work is refused before any work starts:
// a file that the command did not make itself (its kind's first bytes, or nothing),
// unless the user forces it, and any file that the command reads, always.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace out_file {

inline constexpr std::string_view standardOutput = "-";

// The files a command writes: how a message names them ("a puzzle file") and the bytes
// every one of them begins with ("BIN_").
struct Kind {
    std::string_view name;
    std::string_view start;
};

// Nothing when out may be written, else the one line (without "tavrel: ") that says why
// not: out names the same file as one of inputs (by a link or another name too; "-"
// among them is standard input), or an existing regular file that neither begins with
// kind.start nor is empty, and force is not given. Devices, FIFOs and "-" are written
// into and lose nothing, so they may always be written.
std::optional<std::string> refusal(const std::string& out, const Kind& kind, bool force,
                                   std::span<const std::string> inputs);

// Writes bytes as the whole of out (standard output for "-"): exitDone, or exitFailed
// after one line that names the file, and its folder when the folder refused the file.
int write(const std::string& out, std::span<const std::uint8_t> bytes);

}  // namespace out_file
