#pragma once
// Switches a scene's fixed screen texts to Vietnamese when the language of the texts is
// Vietnamese; otherwise they keep their authored English wording. The language button of the
// settings row switches the language: the choice is stored, and the scene is built again at
// once, so that every text of it, the panels' included, reads in the new language.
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
    /// The language button: English ↔ Vietnamese, stored and applied to the whole scene.
    void switchLanguage();
};

}  // namespace farm
