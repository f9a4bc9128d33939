/*
 * Turns the command line into an Options value, or into a text for the caller to print. CLI11 does
 * the first pass, filling local strings and rejecting unknown options and values outside the fixed
 * lists. A second pass converts what CLI11 left as text (clock, size, prefs) and copies over only
 * what was given, so the defaults in Options survive. The first bad value ends the parse, and its
 * message goes out through the error pointer.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace farm {

namespace {

// What a user of the command line needs beyond the options.
constexpr const char* kHelpFooter = R"(Environment:
  FARM_ASSETS=DIR    read content and art from DIR instead of the installed copy
  FARM_FONT_DIR=DIR  read DejaVuSans.ttf and DejaVuSans-Bold.ttf from DIR
  XDG_DATA_HOME      the save lives in $XDG_DATA_HOME/isofarm (else ~/.local/share/isofarm)

Exit status: 0 done, 1 a script expectation failed, 2 a bad argument, script line or data file,
3 the run ended with changes that could not be saved.
See farm(6) for the script commands.)";

// Accepts the text only if all of it is one number that fits an int: "12x" stops before the end
// and fails, as do an empty text and a number out of range. A leading minus is accepted, a leading
// plus is not. *out may already be changed when this returns false, as "12x" stores 12, so callers
// must drop the value then.
bool parseInt(const std::string& s, int* out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// A variable that is set but empty counts as unset. With neither variable usable, the folder lands
// under the current directory, so the result depends on where the program was started.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "isofarm";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/isofarm";
    return std::filesystem::current_path() / "isofarm-data";
}

// Nothing is returned unless every option passed, so values written to o before a failure never
// reach the caller.
std::optional<Options> parseOptions(int argc, char** argv, std::string* error, bool* info) {
    *info = false;
    CLI::App app{"isofarm, an isometric farm game: grow crops, raise animals, run a farm.\n"
                 "Without options it opens a window and plays.",
                 "farm"};
    app.set_version_flag("-V,--version", "farm (isofarm) " FARM_VERSION, "Print the version and exit");
    app.footer(kHelpFooter);
    Options o;
    // These stay empty when their option is absent, and the second pass reads empty as not given.
    std::string dataDir, clock, lang, network, size, scene, script, exportSave, importSave;
    std::string rewardedVideo, adverts;
    std::vector<std::string> prefs;
    // -1 lies outside the range the option accepts, so it marks an absent seed while 0 remains a
    // usable one. The wide type holds both -1 and 4294967295.
    long long seed = -1;
    app.add_flag("--headless", o.headless, "Run without a window (for scripts and tests)");
    app.add_option("--data-dir", dataDir, "Folder of the save (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--clock", clock, "Start the wall clock at this local time")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    // option_text() keeps the help to what a player types: without it the checks spell out
    // their own syntax beside each option.
    app.add_option("--lang", lang, "Language of the texts")->check(CLI::IsMember({"en", "vi"}))
        ->option_text("en|vi");
    app.add_option("--network", network, "Pretend the network is reachable or not")
        ->check(CLI::IsMember({"on", "off"}))->option_text("on|off");
    app.add_option("--seed", seed, "Seed of the random draws (0 to 4294967295), so a run repeats")
        ->check(CLI::Range(0LL, 4294967295LL))->option_text("N");
    app.add_option("--scene", scene, "Start scene, by name or build index")->type_name("NAME|INDEX");
    app.add_option("--size", size, "Screen size in pixels (default 1280x720)")->type_name("WxH");
    app.add_option("--pref", prefs, "Store an integer in the save before the first scene loads")
        ->type_name("KEY=VALUE");
    app.add_option("--rewarded-video", rewardedVideo,
                   "How rewarded videos go: load (the default), fail (to load) or close-early")
        ->check(CLI::IsMember({"load", "fail", "close-early"}))->option_text("load|fail|close-early");
    app.add_option("--adverts", adverts,
                   "Full-screen adverts at launch, level-ups and quitting: none (the default: "
                   "there is no advert network here) or stand-in (the stand-in's, for testing)")
        ->check(CLI::IsMember({"none", "stand-in"}))->option_text("none|stand-in");
    app.add_option("--script", script, "Run an automation script (- reads standard input)")
        ->type_name("FILE|-");
    // The handle is kept so that the import option can exclude this one: giving both is a parse
    // error.
    auto* exporting = app.add_option("--export-save", exportSave,
                                     "Write a copy of the save to FILE and exit")->option_text("FILE");
    app.add_option("--import-save", importSave,
                   "Replace the save with FILE once checked, keeping the old one, and exit")
        ->option_text("FILE")->excludes(exporting);
    // CLI11 reports help and version by throwing types derived from ParseError, so their handlers
    // must stand before the general one; after it they would be treated as bad arguments and *info
    // would stay false.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        *info = true;
        *error = app.help();
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        *info = true;
        *error = std::string(e.what()) + "\n";
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        *error = e.what();
        return std::nullopt;
    }
    o.dataDir = dataDir.empty() ? defaultDataDir() : std::filesystem::path(dataDir);
    if (!clock.empty()) {
        o.clock = parseLocalTime(clock);
        if (!o.clock) {
            *error = "--clock: expected a real local time as YYYY-MM-DDTHH:MM:SS, got '" + clock + "'";
            return std::nullopt;
        }
    }
    if (!lang.empty()) o.lang = lang;
    // The check has let through only "on" and "off", so anything that is not "on" here is "off".
    if (!network.empty()) o.network = network == "on";
    if (seed >= 0) o.seed = unsigned(seed);
    if (!scene.empty()) o.scene = scene;
    if (!size.empty()) {
        // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
        // "600x2" is not a whole number. The test for a missing x must come first, since the later
        // ones use its position.
        size_t x = size.find('x');
        if (x == std::string::npos || !parseInt(size.substr(0, x), &o.width) ||
            !parseInt(size.substr(x + 1), &o.height) || o.width < 64 || o.height < 64 ||
            o.width > 16384 || o.height > 16384) {
            *error = "--size: expected WxH between 64 and 16384 pixels, got '" + size + "'";
            return std::nullopt;
        }
    }
    // Splits at the first equals sign, so "coins=5" stores 5 under coins, while "a=b=3" fails on
    // the value "b=3". An empty key is refused. Pairs keep their command-line order, repeated keys
    // included.
    for (const std::string& p : prefs) {
        size_t eq = p.find('=');
        int value = 0;
        if (eq == std::string::npos || eq == 0 || !parseInt(p.substr(eq + 1), &value)) {
            *error = "--pref: expected KEY=INTEGER, got '" + p + "'";
            return std::nullopt;
        }
        o.prefs.emplace_back(p.substr(0, eq), value);
    }
    // The lookup's result is dereferenced untested, so every name in the option's IsMember list
    // must be one the lookup knows. Extend both together; the same holds for the adverts below.
    if (!rewardedVideo.empty()) o.rewardedVideo = *rewardedVideoPlayNamed(rewardedVideo);
    if (!adverts.empty()) o.adverts = *fullScreenAdvertsNamed(adverts);
    if (!script.empty()) o.script = script;
    if (!exportSave.empty()) o.exportSave = exportSave;
    if (!importSave.empty()) o.importSave = importSave;
    return o;
}

}  // namespace farm
