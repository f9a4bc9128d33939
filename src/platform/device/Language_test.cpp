// The device language: the override, then the locale variables in gettext's order.
#include "platform/device/Language.h"

#include <gtest/gtest.h>

#include <map>

namespace farm {
namespace {

// Runs a table of overrides and environments through deviceLanguageName. The lookup reads a map
// instead of the process environment, so the locale of the machine running the tests cannot change
// the outcome.
TEST(LanguageTest, ChoosesVietnameseOnlyForAVietnameseLocale) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        std::optional<std::string> override;
        Env env;
        const char* expected;
    };
    // Where two variables are set they disagree, so a wrong order of precedence changes the
    // answer: LANGUAGE "en" must beat LANG "vi_VN". The last rows set the override against LANG in
    // the same way, the empty override included.
    const Case cases[] = {
        {std::nullopt, {}, "English"},
        {std::nullopt, {{"LANG", "vi_VN.UTF-8"}}, "Vietnamese"},
        {std::nullopt, {{"LANG", "en_US.UTF-8"}}, "English"},
        {std::nullopt, {{"LANG", "C"}}, "English"},
        {std::nullopt, {{"LANGUAGE", "vi:en"}, {"LANG", "en_US.UTF-8"}}, "Vietnamese"},
        {std::nullopt, {{"LANGUAGE", "en"}, {"LANG", "vi_VN.UTF-8"}}, "English"},
        {std::nullopt, {{"LC_ALL", "vi_VN"}, {"LC_MESSAGES", "en_GB"}}, "Vietnamese"},
        {std::nullopt, {{"LC_MESSAGES", "en_GB"}, {"LANG", "vi_VN"}}, "English"},
        // An empty variable does not count: the next one decides.
        {std::nullopt, {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "vi_VN"}}, "Vietnamese"},
        {std::nullopt, {{"LANG", "vi"}}, "Vietnamese"},
        {std::nullopt, {{"LANG", "VI-VN"}}, "Vietnamese"},
        {std::nullopt, {{"LANG", "vi@latin"}}, "Vietnamese"},
        // Other languages whose names merely begin with the letters v, i.
        {std::nullopt, {{"LANG", "vine"}}, "English"},
        {std::string("vi"), {{"LANG", "en_US"}}, "Vietnamese"},
        {std::string("en"), {{"LANG", "vi_VN"}}, "English"},
        {std::string(""), {{"LANG", "vi_VN"}}, "English"},
    };
    for (const Case& c : cases) {
        // Captures the current case by reference, which is enough because the lookup is used only
        // within this iteration.
        EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            // An absent name gives nullopt while a present but empty one gives "", so the table
            // can tell unset from empty.
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        // Names the failing row, since all rows share one EXPECT_EQ.
        std::string where = "override " + c.override.value_or("(none)") + ", env";
        for (const auto& [k, v] : c.env) where += " " + k + "=" + v;
        EXPECT_EQ(deviceLanguageName(c.override, env), c.expected) << where;
    }
}

}  // namespace
}  // namespace farm
