#pragma once
// The device language's name, which chooses the game's texts: "Vietnamese" or "English".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace farm {

/// Looks up an environment variable; nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

/// The process environment (getenv).
std::optional<std::string> processEnv(const char* name);

/// "Vietnamese" when the language code of `override` (`--lang`) is "vi"; with no override,
/// when that of the first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES, LANG is. Otherwise
/// "English". The language code is what precedes the first '_', '.', '@', ':' or '-'
/// ("vi_VN.UTF-8", "vi:en", "vi-VN"), compared without regard to case.
std::string deviceLanguageName(const std::optional<std::string>& override,
                               const EnvLookup& env = processEnv);

}  // namespace farm
