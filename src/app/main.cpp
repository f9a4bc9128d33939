/*
 * Parses the options and runs the program, or prints the parser's text: information to stdout with
 * status 0, errors to stderr with 2.
 */
#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) {
    std::string error;
    bool info = false;
    auto options = farm::parseOptions(argc, argv, &error, &info);
    if (!options) {
        (info ? std::cout : std::cerr) << error << (info ? "" : "\n");
        return info ? 0 : 2;
    }
    return farm::runProgram(*options);
}
