// The resource paths of the pictures, under the "/pictures" prefix that
// assets/CMakeLists.txt gives them.
#include "assets/picture_paths.h"

namespace pictures {

const char hintPicturePath[] = ":/pictures/hint.png";
const char logoPicturePath[] = ":/pictures/logo.png";
const char windowIconPath[] = ":/pictures/icon.png";

} // namespace pictures
