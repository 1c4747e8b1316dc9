// The yardstick of the command line's start: a C++ program that prints one line.
#include <iostream>

int main()
{
    std::cout << "one line\n";
}
