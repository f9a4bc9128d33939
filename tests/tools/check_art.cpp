// Draws every SVG of an art folder at a small size and fails naming each file that does not
// draw or is cut short: the check of all art that the game's start leaves to the tests.
// Usage: check_art DIR
#include <iostream>

#include "platform/render/SpriteCatalog.h"
#include "platform/scene/DataFile.h"
#include "platform/sdl/SvgRaster.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_art DIR\n";
        return 2;
    }
    try {
        const farm::SpriteCatalog catalog = farm::SpriteCatalog::load(argv[1]);
        std::string error;
        if (!farm::checkArt(catalog, &error)) {
            std::cerr << error << "\n";
            return 1;
        }
        int files = 0;
        catalog.forEach([&](const std::string&, const farm::SpriteInfo&) { ++files; });
        std::cout << files << " art files draw\n";
        return 0;
    } catch (const farm::DataError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
