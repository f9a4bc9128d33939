#pragma once
// What the game knows about each piece of art without drawing it: its file, natural size
// (pixels at 100 px per world unit, or reference pixels for screen art), pivot and 9-slice
// borders. Loaded from data/art (each <name>.svg plus data/art/sprites.json).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Math.h"

namespace farm {

struct SpriteInfo {
    std::filesystem::path file;
    Vec2 size;                 // natural size in pixels (world size = size / 100)
    Vec2 pivot{0.5f, 0.5f};    // fractions of the size, from the top-left
    float slice[4] = {0, 0, 0, 0};  // left, top, right, bottom borders in pixels; all 0: not sliced
};

class SpriteCatalog {
public:
    /// Reads every SVG's size (width/height, else viewBox) and the manifest. Throws DataError
    /// naming the file, the place inside it and the reason for a malformed manifest, a
    /// manifest entry without its SVG, borders that do not fit, or an SVG without a usable size.
    static SpriteCatalog load(const std::filesystem::path& artDir);

    /// Null for an unknown name.
    const SpriteInfo* find(std::string_view name) const;
    size_t size() const { return sprites_.size(); }
    /// Calls f(name, info) for every sprite, in no particular order.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& [name, info] : sprites_) f(name, info);
    }
    void add(std::string name, SpriteInfo info);  // tests and generated art

private:
    // Transparent hashing: per-frame lookups by string_view allocate nothing.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteInfo, NameHash, std::equal_to<>> sprites_;
};

}  // namespace farm
