// Where the window finds its pictures: Qt resource paths compiled in by the
// tavrel_pictures library. Linking that library is all a program needs; each path
// then loads with QImage or QPixmap.
#pragma once

namespace pictures {

extern const char hintPicturePath[];  // 80 x 41; bottom-left pixel is the transparent key
extern const char logoPicturePath[];  // 79 x 19; bottom-left pixel is the transparent key
extern const char windowIconPath[];   // 133 x 136, 16 colours

} // namespace pictures
