// The bare windows the start-up runner compares Tavrel with, up to the event loop.
// Returns the event loop's exit code; the caller has set the platform.
#pragma once

namespace startup {

// The bare window's fonts: the stock face everywhere, or the faces and pixel sizes
// that Tavrel's controls show (Arial for the window, its buttons and labels, Courier
// New for the list), whose font lookups a Qt window showing them pays.
enum class BareFaces : bool { stock, tavrels };

// A plain QApplication and a QWidget of Tavrel's client size holding a few stock
// controls: buttons, a list, labels and a white square board area.
int runBareWindow(int& argc, char** argv, BareFaces faces);

}  // namespace startup
