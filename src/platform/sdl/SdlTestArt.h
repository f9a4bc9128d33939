#pragma once
// Test support: tiny SVGs written to a fresh temporary folder and listed in a catalogue, and
// colour comparisons that print both values.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/SpriteCatalog.h"

namespace farm {

inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "rgba(" << int(c.r * 255 + .5f) << ", " << int(c.g * 255 + .5f) << ", "
              << int(c.b * 255 + .5f) << ", " << int(c.a * 255 + .5f) << ")";
}

/// Channels within `tolerance` (0..1) of each other; alpha ignored (frames are opaque).
inline ::testing::AssertionResult near(Color actual, Color expected, float tolerance = 0.06f) {
    auto close = [&](float a, float b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

class TestArt {
public:
    TestArt() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("farm-art-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~TestArt() { std::filesystem::remove_all(dir_); }
    TestArt(const TestArt&) = delete;
    TestArt& operator=(const TestArt&) = delete;

    /// Writes `<name>.svg` with `body` inside a `w` × `h` root and lists it in the catalogue.
    std::filesystem::path add(const std::string& name, float w, float h, const std::string& body,
                              std::initializer_list<float> slice = {}) {
        auto file = writeRaw(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                       std::to_string(int(w)) + "\" height=\"" +
                                       std::to_string(int(h)) + "\">" + body + "</svg>");
        SpriteInfo info;
        info.file = file;
        info.size = {w, h};
        int i = 0;
        for (float b : slice) info.slice[i++] = b;
        catalog.add(name, info);
        return file;
    }
    /// A solid rectangle filling the whole image.
    std::filesystem::path addSolid(const std::string& name, const std::string& fill, float w = 100,
                                   float h = 100) {
        return add(name, w, h, rect(0, 0, w, h, fill));
    }
    /// Red, green, blue and yellow quarters (top-left, top-right, bottom-left, bottom-right).
    void addQuarters(const std::string& name) {
        add(name, 100, 100,
            rect(0, 0, 50, 50, "#ff0000") + rect(50, 0, 50, 50, "#00ff00") +
                rect(0, 50, 50, 50, "#0000ff") + rect(50, 50, 50, 50, "#ffff00"));
    }
    std::filesystem::path writeRaw(const std::string& name, const std::string& text) {
        auto file = dir_ / (name + ".svg");
        std::ofstream(file) << text;
        return file;
    }
    static std::string rect(float x, float y, float w, float h, const std::string& fill) {
        return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/>";
    }
    const std::filesystem::path& dir() const { return dir_; }

    SpriteCatalog catalog;

private:
    std::filesystem::path dir_;
};

}  // namespace farm
