// libtavrel-picture.so: the picture reading for the window, which loads this module
// when a picture is first pasted, dropped or named to it, and never at its start.
#include "picture_reading/picture_reading.h"

extern "C" __attribute__((visibility("default"))) void tavrelReadPicture(const char* bytes, std::size_t count, int size,
                                                                        picture_reading::ReadOutcome& outcome)
{
    outcome = picture_reading::readPicture(std::string_view(bytes, count), size);
}
