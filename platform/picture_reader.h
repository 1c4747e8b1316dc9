// Reading a puzzle from a picture in the window. The reading and its image library
// are loaded only when the first picture is read: they live in a module of their own
// (libtavrel-picture.so), so the window's start maps none of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "picture_reading/picture_reading.h"

namespace platform {

// What the module reads in bytes (picture_reading.h), or nullopt with error set to the
// system's words when the module cannot be loaded.
std::optional<picture_reading::ReadOutcome> readPicture(std::string_view bytes, std::string& error);

}  // namespace platform
