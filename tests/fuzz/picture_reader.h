// The picture reading under the fuzzer: the fuzzer's bytes are a picture the user
// names to tavrel read or drops on the window. A reading is a sound board of one of
// the six sizes that the window takes as givens; a refusal is one printable line.
#pragma once

#include <cstdint>
#include <span>

namespace picture_reader {

void requireSoundPictureRead(std::span<const std::uint8_t> bytes);

}  // namespace picture_reader
