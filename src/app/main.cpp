#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) {
    std::string error;
    bool help = false;
    auto options = farm::parseOptions(argc, argv, &error, &help);
    if (!options) {
        (help ? std::cout : std::cerr) << error << (help ? "" : "\n");
        return help ? 0 : 2;
    }
    return farm::runProgram(*options);
}
