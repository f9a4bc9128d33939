#pragma once
// The controls that the title and farm scenes share: the fixed texts switched to Vietnamese,
// the exit box with its thank-you panel, and the settings button with its row (music, sound,
// quit). The scene's sound (buildSound) comes first.
#include <string>

#include "platform/scene/Engine.h"

namespace farm {

class Chuyentiengviet;
class GameContent;
class UiText;

/// A scene's fixed texts: each is authored in English and handed, with its Vietnamese text,
/// to the scene's language switch.
class FixedTexts {
public:
    /// Creates the scene's switch ("Chuyentiengviet").
    FixedTexts(Engine& engine, const GameContent& content);
    /// The English text of `key` on `o`; registers its Vietnamese text.
    UiText& add(GameObject& o, std::string_view key, float px, bool outline, Color color);
    /// Gives a text already on the screen controls the English text of `key`; registers it.
    void add(UiText& text, std::string_view key);
    const GameContent& content() const { return content_; }
    /// The scene's language switch.
    Chuyentiengviet& languageSwitch() { return switch_; }

private:
    const GameContent& content_;
    Chuyentiengviet& switch_;
};

/// The exit box on its own canvas above everything but adverts, hidden, with the back key's
/// watcher ("Home_BoxExit") on the canvas.
void buildExitBox(Engine& engine, FixedTexts& texts);

/// The settings button pinned at the top-right corner of `canvas`, `top` reference px down,
/// with its row opening below it. Needs buildExitBox first (the row's quit button opens it).
void buildSettings(Engine& engine, FixedTexts& texts, GameObject& canvas, float top);

}  // namespace farm
