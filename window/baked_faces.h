// The window's faces as pixels, made when the program is built from the faces that
// the build machine's fonts give (window_faces.h names them).
#pragma once

#include <span>

#include "platform/bitmap_face.h"

namespace Unit1 {

std::span<const platform::BakedFace> bakedFaces();

}  // namespace Unit1
