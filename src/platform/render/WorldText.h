#pragma once
// A label over a map object, centred on its object's world position. Its sizes are world
// units, so it zooms with the map.
#include <optional>
#include <string>

#include "platform/render/SortingKey.h"
#include "platform/render/Ui.h"

namespace farm {

class WorldText final : public Listed<WorldText, &Ui::worldTexts> {
public:
    explicit WorldText(std::string text = {}) : text(std::move(text)) {}

    std::string text;      // UTF-8
    float fontSize = 0.3f; // world units
    float width = 3;       // world units; longer text wraps
    Color color;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool outline = true;
    /// Unset, the label draws after every world sprite. Set, it draws among them by this key,
    /// after the sprites of an equal key whose objects were created before its own: a label
    /// on a small badge then stays with its badge when other badges overlap it.
    std::optional<SortingKey> sorting;
};

}  // namespace farm
