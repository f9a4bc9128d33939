/*
 * Reduces a locale string to one of two language names. The string is the override if given,
 * otherwise the first non-empty variable the lookup yields, and only its leading language code
 * counts.
 */
#include "platform/device/Language.h"

#include <cstdlib>

namespace farm {

namespace {

bool isVietnamese(std::string_view locale) {
    // With no separator, find_first_of gives npos and substr keeps the whole text, so "vine" stays
    // four letters and fails the size test.
    std::string_view code = locale.substr(0, locale.find_first_of("_.@:-"));
    return code.size() == 2 && (code[0] == 'v' || code[0] == 'V') &&
           (code[1] == 'i' || code[1] == 'I');
}

}  // namespace

std::optional<std::string> processEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string deviceLanguageName(const std::optional<std::string>& override,
                               const EnvLookup& env) {
    std::string locale;
    if (override) {
        // Even an empty override is final: the environment is not consulted and the result is
        // English.
        locale = *override;
    } else {
        // gettext's order: LANGUAGE first, then the categories that decide message texts.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            std::optional<std::string> value = env(name);
            if (value && !value->empty()) {
                locale = std::move(*value);
                break;
            }
        }
    }
    // With no variable set, locale is still empty here and falls to English.
    return isVietnamese(locale) ? "Vietnamese" : "English";
}

}  // namespace farm
