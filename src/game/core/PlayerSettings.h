#pragma once
// The player's own settings, kept in the save so that they hold from one launch to the next:
// music and sound, the chosen language, the text size and reduced motion. A key that is
// absent reads as its default (music and sound on, the device's language, text at 100 %,
// full motion); a stored value outside its range reads as the default, with a log line.
#include <initializer_list>
#include <optional>
#include <string>

#include "game/content/GameContent.h"

namespace farm {

class Engine;
class Log;
class PrefStore;

class PlayerSettings {
public:
    static constexpr const char* kMusicKey = "musicOn";
    static constexpr const char* kSoundKey = "soundOn";
    static constexpr const char* kLanguageKey = "language";  // 1 English, 2 Vietnamese
    static constexpr const char* kTextSizeKey = "textSize";   // percent
    static constexpr const char* kReducedMotionKey = "reducedMotion";
    /// The text sizes offered, in percent of the reference size, smallest first.
    static constexpr std::initializer_list<int> kTextSizes = {100, 125, 150};

    PlayerSettings(PrefStore& store, Log& log) : store_(store), log_(log) {}
    explicit PlayerSettings(Engine& engine);

    bool music() const { return flag(kMusicKey, true); }
    void setMusic(bool on);
    bool sound() const { return flag(kSoundKey, true); }
    void setSound(bool on);
    /// The language the player chose in the game; none until they do (the device's holds).
    std::optional<Language> language() const;
    void setLanguage(Language language);
    /// 100, 125 or 150.
    int textSize() const;
    void setTextSize(int percent);
    /// The next size offered after the present one, back to the smallest after the largest.
    int nextTextSize() const;
    bool reducedMotion() const { return flag(kReducedMotionKey, false); }
    void setReducedMotion(bool on);

private:
    bool flag(const char* key, bool def) const;
    /// The stored value of `key` when it is one of `allowed`, else `def`.
    int oneOf(const char* key, std::initializer_list<int> allowed, int def) const;

    PrefStore& store_;
    Log& log_;
};

/// The device language name the texts follow: the `--lang` of this run when given, else the
/// player's stored choice, else the device's own (`deviceLanguage`).
std::string textLanguageName(const PlayerSettings& settings, bool commandLineLanguage,
                             const std::string& deviceLanguage);

/// The name of `language` as a device language ("English", "Vietnamese").
std::string languageName(Language language);

}  // namespace farm
