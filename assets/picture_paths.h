// Where the window finds its pictures: Qt resource paths compiled in by the
// tavrel_pictures library. Linking that library is all a program needs; each path
// then loads with loadPicture.
#pragma once

#include <QImage>

namespace pictures {

extern const char hintPicturePath[];  // 80 x 41; bottom-left pixel is the transparent key
extern const char logoPicturePath[];  // 79 x 19; bottom-left pixel is the transparent key
extern const char windowIconPath[];   // 133 x 136, 16 colours

// The PNG picture at path, read by Qt's own PNG reader; a null image if it cannot be
// read. Naming the format and leaving detection off spares the reader from loading
// every image-format plugin to ask it about the file, which costs more than the
// pictures themselves.
QImage loadPicture(const char* path);

} // namespace pictures
