// The pictures that the window shows, drawn from code so that they can be redrawn
// and reviewed like any other source. Each function returns the finished image;
// none of them touches the disk.
#pragma once

#include <QImage>

namespace pictures {

// The hint picture, 80 x 41, opaque: its bottom-left pixel is the one pixel in the
// key colour red 193, green 193, blue 220, so treating that colour as transparent
// leaves the picture a full rectangle.
QImage drawHintPicture();

// The logo, 79 x 19: grey shaded lettering on a ground of red, green and blue 253,
// which is also the bottom-left pixel and so drops out when shown transparently.
QImage drawLogoPicture();

// The window icon, 133 x 136, in at most 16 colours (an indexed image).
QImage drawWindowIcon();

// The desktop icon, side x side pixels, for the sizes 16 to 256.
QImage drawDesktopIcon(int side);

} // namespace pictures
