// Where the window finds its pictures: Qt resource paths compiled in by the
// tavrel_pictures library. Linking that library is all a program needs; each path
// then loads with loadPicture.
#pragma once

#include <QImage>

namespace pictures {

extern const char hintPicturePath[];  // 80 x 41; bottom-left pixel is the transparent key
extern const char logoPicturePath[];  // 79 x 19; bottom-left pixel is the transparent key
extern const char windowIconPath[];   // 133 x 136, 16 colours

// The picture at path, one of the three above, with the pixels its PNG decodes to; a
// null image for any other path. The pixels were decoded when the program was built:
// reading a PNG at start-up costs the image reader's plugin scan and the decoding,
// more than the window's own drawing of them.
QImage loadPicture(const char* path);

} // namespace pictures
