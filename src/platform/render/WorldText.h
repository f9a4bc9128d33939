#pragma once
// A label over a map object, centred on its object's world position and drawn after every
// world sprite. Its sizes are world units, so it zooms with the map.
#include <string>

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
};

}  // namespace farm
