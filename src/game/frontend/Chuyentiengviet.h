#pragma once
// Switches a scene's fixed screen texts to Vietnamese when the device language is Vietnamese;
// otherwise they keep their authored English wording.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace farm {

class UiText;

class Chuyentiengviet final : public Component {
public:
    std::vector<ComponentRef<UiText>> textList;  ///< the scene's fixed texts, authored in English
    std::vector<std::string> textviet;           ///< their Vietnamese texts, index for index

    /// Creation: every text of the scene exists.
    void Awake() override;
};

}  // namespace farm
