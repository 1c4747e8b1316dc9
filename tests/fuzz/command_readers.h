// The command line's readers under the fuzzer: the fuzzer's bytes are the file a user
// names, and each command that reads a file reads them through the function its front
// calls, bound and all. A reader gives sound puzzles or says in one printable line
// what is wrong; any breach aborts with a message naming the command.
#pragma once

#include <cstdint>
#include <span>

namespace command_readers {

void requireSoundReads(std::span<const std::uint8_t> bytes);

}  // namespace command_readers
