#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace farm {

namespace {
bool parseInt(const std::string& s, int* out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "isofarm";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/isofarm";
    return std::filesystem::current_path() / "isofarm-data";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string* error, bool* help) {
    *help = false;
    CLI::App app{"isofarm: an isometric farm game"};
    Options o;
    std::string dataDir, clock, lang, network, size, scene, script, exportSave, importSave;
    std::string rewardedVideo;
    std::vector<std::string> prefs;
    long long seed = -1;
    app.add_flag("--headless", o.headless, "run without a window");
    app.add_option("--data-dir", dataDir, "directory of the save (default: the user's data dir)");
    app.add_option("--clock", clock, "start the wall clock at this local time (YYYY-MM-DDTHH:MM:SS)");
    app.add_option("--lang", lang, "device language")->check(CLI::IsMember({"en", "vi"}));
    app.add_option("--network", network, "network reachability")->check(CLI::IsMember({"on", "off"}));
    app.add_option("--seed", seed, "seed of the random numbers")->check(CLI::Range(0LL, 4294967295LL));
    app.add_option("--scene", scene, "start scene, by name or build index");
    app.add_option("--size", size, "screen size in pixels (WxH)");
    app.add_option("--pref", prefs, "store KEY=VALUE before the first scene loads");
    app.add_option("--rewarded-video", rewardedVideo,
                   "how rewarded videos go: load (the default), fail (to load) or close-early")
        ->check(CLI::IsMember({"load", "fail", "close-early"}));
    app.add_option("--script", script, "run an automation script (a file, or - for stdin)");
    auto* exporting = app.add_option("--export-save", exportSave,
                                     "write a copy of the save to FILE and exit");
    app.add_option("--import-save", importSave,
                   "replace the save with FILE, once checked, keeping the old one beside it, "
                   "and exit")
        ->excludes(exporting);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        *help = true;
        *error = app.help();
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
    if (!network.empty()) o.network = network == "on";
    if (seed >= 0) o.seed = unsigned(seed);
    if (!scene.empty()) o.scene = scene;
    if (!size.empty()) {
        size_t x = size.find('x');
        if (x == std::string::npos || !parseInt(size.substr(0, x), &o.width) ||
            !parseInt(size.substr(x + 1), &o.height) || o.width < 64 || o.height < 64 ||
            o.width > 16384 || o.height > 16384) {
            *error = "--size: expected WxH between 64 and 16384 pixels, got '" + size + "'";
            return std::nullopt;
        }
    }
    for (const std::string& p : prefs) {
        size_t eq = p.find('=');
        int value = 0;
        if (eq == std::string::npos || eq == 0 || !parseInt(p.substr(eq + 1), &value)) {
            *error = "--pref: expected KEY=INTEGER, got '" + p + "'";
            return std::nullopt;
        }
        o.prefs.emplace_back(p.substr(0, eq), value);
    }
    if (!rewardedVideo.empty()) o.rewardedVideo = *rewardedVideoPlayNamed(rewardedVideo);
    if (!script.empty()) o.script = script;
    if (!exportSave.empty()) o.exportSave = exportSave;
    if (!importSave.empty()) o.importSave = importSave;
    return o;
}

}  // namespace farm
