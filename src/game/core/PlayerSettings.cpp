/*
 * Reads and writes the settings straight through the store and keeps no copy, so the next getter
 * call sees what a setter wrote. Reads all end in oneOf, which holds the one rule for absent and
 * unexpected values. The setters do not commit the store; that is left to its owner.
 */
#include "game/core/PlayerSettings.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
// These numbers stand in saves, so renumbering them would change the language a player has already
// chosen.
constexpr int kEnglish = 1;
constexpr int kVietnamese = 2;
}  // namespace

PlayerSettings::PlayerSettings(Engine& engine) : PlayerSettings(engine.store(), engine.log()) {}

void PlayerSettings::setMusic(bool on) { store_.setInt(kMusicKey, on ? 1 : 0); }

void PlayerSettings::setSound(bool on) { store_.setInt(kSoundKey, on ? 1 : 0); }

std::optional<Language> PlayerSettings::language() const {
    // A stored 0 is accepted as "no choice" and gives nullopt without a log line; a stored 3 gives
    // nullopt too, but is logged first.
    switch (oneOf(kLanguageKey, {0, kEnglish, kVietnamese}, 0)) {
    case kEnglish: return Language::English;
    case kVietnamese: return Language::Vietnamese;
    default: return std::nullopt;
    }
}

void PlayerSettings::setLanguage(Language language) {
    store_.setInt(kLanguageKey, language == Language::Vietnamese ? kVietnamese : kEnglish);
}

int PlayerSettings::textSize() const { return oneOf(kTextSizeKey, kTextSizes, *kTextSizes.begin()); }

void PlayerSettings::setTextSize(int percent) {
    if (std::find(kTextSizes.begin(), kTextSizes.end(), percent) == kTextSizes.end()) return;
    store_.setInt(kTextSizeKey, percent);
}

int PlayerSettings::nextTextSize() const {
    // textSize() returns only members of kTextSizes, so the search cannot miss and at + 1 is at
    // most the end. From 125 it steps to 150; from 150, at + 1 is the end and the result is 100.
    const auto* at = std::find(kTextSizes.begin(), kTextSizes.end(), textSize());
    return at + 1 < kTextSizes.end() ? at[1] : *kTextSizes.begin();
}

void PlayerSettings::setReducedMotion(bool on) { store_.setInt(kReducedMotionKey, on ? 1 : 0); }

bool PlayerSettings::flag(const char* key, bool def) const {
    return oneOf(key, {0, 1}, def ? 1 : 0) == 1;
}

int PlayerSettings::oneOf(const char* key, std::initializer_list<int> allowed, int def) const {
    // Absence is checked first so that a setting never touched gives its default silently. A bad
    // value is left in the store, so it is logged again at each read.
    if (!store_.hasKey(key)) return def;
    const int v = store_.getInt(key, def);
    if (std::find(allowed.begin(), allowed.end(), v) != allowed.end()) return v;
    log_.warn("settings", std::string("stored '") + key + "' = " + std::to_string(v) +
                              " is not a value it can take; using the default");
    return def;
}

std::string languageName(Language language) {
    return language == Language::Vietnamese ? "Vietnamese" : "English";
}

std::string textLanguageName(const PlayerSettings& settings, bool commandLineLanguage,
                             const std::string& deviceLanguage) {
    if (commandLineLanguage) return deviceLanguage;
    if (auto chosen = settings.language()) return languageName(*chosen);
    return deviceLanguage;
}

}  // namespace farm
