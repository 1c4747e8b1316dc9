// The lean yardstick of the command line's start: a C++ program that prints one line
// with std::puts and loads no C++ library (built with the C++ library linked in
// statically, of which it then uses nothing), so that it costs what a process costs.
#include <cstdio>

int main()
{
    std::puts("one line");
}
