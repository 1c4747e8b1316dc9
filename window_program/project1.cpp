// Project1, the program's entry: the window module takes its start-up values, then the
// application object, the one window, and the event loop until the window closes.
// Closing asks nothing and saves nothing. A puzzle file named on the command line is
// opened as "open" opens it.
#include "window_program/startup.h"

int main(int argc, char* argv[])
{
    return Project1::runWindowProgram(argc, argv);
}
