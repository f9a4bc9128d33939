// Packs the raw art cache entries of a folder (what a start leaves in its art cache) into the
// packed form a build ships, each under its own name with ".pxz".
// Usage: pack_art IN OUT
#include <filesystem>
#include <iostream>

#include "platform/sdl/RasterDiskCache.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_art IN OUT\n";
        return 2;
    }
    std::error_code ec;
    int packed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec)) {
        if (entry.path().extension() != ".px") continue;
        std::string error;
        if (!farm::RasterDiskCache::pack(entry.path(), argv[2], &error)) {
            std::cerr << error << "\n";
            return 1;
        }
        ++packed;
    }
    if (ec) {
        std::cerr << argv[1] << ": cannot read the folder: " << ec.message() << "\n";
        return 1;
    }
    std::cout << packed << " entries packed\n";
    return 0;
}
