#pragma once
// Art that a built scene names but the catalogue lacks: checked right after a scene loads, so
// a missing file stops the program at load rather than leaving a hole in the picture.
#include <string>
#include <vector>

namespace farm {

class Engine;
class SpriteCatalog;

/// Every distinct sprite name used by a sprite or screen image of a live object (shown or
/// not) that the catalogue does not have, in first-use order.
std::vector<std::string> missingArt(const Engine& engine, const SpriteCatalog& catalog);

}  // namespace farm
