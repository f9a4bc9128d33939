#include "game/frontend/Chuyentiengviet.h"

#include "game/core/PlayerSettings.h"
#include "game/frontend/BtSetting.h"
#include "platform/device/Log.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {

void Chuyentiengviet::Awake() {
    if (engine().services().language != "Vietnamese") return;
    if (textviet.size() != textList.size())
        engine().log().warn("texts", std::to_string(textList.size()) + " texts but " +
                                         std::to_string(textviet.size()) +
                                         " Vietnamese ones; the rest stay English");
    for (size_t i = 0; i < textList.size() && i < textviet.size(); ++i)
        if (UiText* t = textList[i].get()) t->text = textviet[i];
}

void Chuyentiengviet::switchLanguage() {
    const Language next = languageFromName(engine().services().language) == Language::Vietnamese
                              ? Language::English
                              : Language::Vietnamese;
    PlayerSettings(engine()).setLanguage(next);
    engine().services().language = languageName(next);
    // The panels pick their texts as they are built: building the scene again renews every
    // one of them. Everything it shows is kept in the store.
    rebuildForSetting(engine());
}

}  // namespace farm
