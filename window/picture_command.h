// A puzzle read from a picture as the new givens, in entry mode: a picture pasted with
// Ctrl+V, a picture file dropped on the window or named to it (TForm1::openFromOutside).
#pragma once

#include <string>
#include <string_view>

namespace Unit1 {

class TForm1;

// Reads the puzzle in the PNG or JPEG bytes through the picture module and hands it to
// game::pictureGivens; a module that cannot be loaded is said as a picture not read.
void readPictureGivens(TForm1& form, std::string_view bytes);

// readPictureGivens of the file at path, which has begun like a picture; a file that
// cannot be read, or is too large, is said so and changes nothing.
void readPictureFile(TForm1& form, const std::string& path);

// Whether the file at path is a regular file that begins like a PNG or a JPEG.
bool isPictureFile(const std::string& path);

}  // namespace Unit1
