// libtavrel-picture.so: the picture reading for the window, which loads this module
// when a picture is first pasted, dropped or named to it, and never at its start.
#include "picture_reading/picture_reading.h"

extern "C" __attribute__((visibility("default"))) picture_reading::ReadOutcome tavrelReadPicture(std::string_view bytes,
                                                                                                 int size)
{
    return picture_reading::readPicture(bytes, size);
}
