// The bare process of the whole-process benchmark: a C++ program that prints a usage line to
// standard error and exits, as tarvo-run does without an argument, but loads no engine.
#include <iostream>

int main() {
    std::cerr << "bare: usage line\n";
    return 2;
}
