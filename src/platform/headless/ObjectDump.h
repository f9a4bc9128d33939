#pragma once
// How automation sees scene objects: what `dump objects` lists and `expect-text` reads.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace farm {

class Engine;
class GameObject;

/// Every shown object as {name, names, pos, sprite, text, interactable}; name is the primary
/// name and names every name a script may use for it, the primary first (always present, so
/// a reader searches one field). pos is the world position for map objects and the
/// screen-pixel centre (with "screen": true) for screen controls.
nlohmann::json describeShownObjects(Engine& engine);

/// The text an object shows: its own screen or world text, else its first child's.
std::optional<std::string> objectText(const GameObject& obj);

}  // namespace farm
