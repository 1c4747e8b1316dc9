// The resource paths of the pictures, under the "/pictures" prefix that
// assets/CMakeLists.txt gives them, and their pixels from the table decoded at build
// time: a QImage over that table costs no decoding and no copy until it is changed.
#include "assets/picture_paths.h"

#include <cstring>

#include "assets/embedded_pictures.h"

namespace pictures {

const char hintPicturePath[] = ":/pictures/hint.png";
const char logoPicturePath[] = ":/pictures/logo.png";
const char windowIconPath[] = ":/pictures/icon.png";

QImage loadPicture(const char* path)
{
    for (const EmbeddedPicture& picture : embeddedPictures()) {
        if (std::strcmp(picture.path, path) == 0) {
            return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                          picture.width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
        }
    }
    return {};
}

} // namespace pictures
