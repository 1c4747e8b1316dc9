// Where the running program lies on the disk, so that it finds what was installed
// with it wherever the whole install was put.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, symbolic links resolved, as a path in this
// system's file names; needs the application object.
std::string programFolder();

}  // namespace platform
