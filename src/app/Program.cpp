#include "app/Program.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "app/DataPaths.h"
#include "app/SaveCommands.h"
#include "game/ads/GiftScene.h"
#include "game/content/GameContent.h"
#include "game/core/PlayerSettings.h"
#include "game/core/StoredKeys.h"
#include "game/scenes/GameScenes.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/DesktopHostBridge.h"
#include "platform/audio/SilentAudio.h"
#include "platform/device/Language.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/QuitSignal.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/DrawOnDemand.h"
#include "platform/render/MissingArt.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Ui.h"
#include "platform/scene/DataFile.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/RasterDiskCache.h"
#include "platform/store/DailyBackups.h"
#include "platform/store/PrefStore.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserAudio.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserNetwork.h"
#include "platform/web/BrowserSave.h"
#include "platform/web/PageFiles.h"
#else
#include "platform/sdl/SdlAudio.h"
#endif

namespace farm {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kUnsavedStatus = 3;  // the run ended with changes it could not write
constexpr int kDailyBackups = 7;   // a week of copies of the save
#ifdef __EMSCRIPTEN__
constexpr bool kInBrowser = true;
#else
constexpr bool kInBrowser = false;
#endif

// A quit signal becomes a quit request at the end of the frame it came in, so every loop that
// runs frames (free play, a scripted wait) stops there as it does for the game's own quit.
void noticeQuitSignal(Engine& engine) {
    if (quitSignalled()) engine.requestQuit();
}

/// Everything one run owns, in the order it must be built and torn down.
struct Runtime {
    Log log;
    std::unique_ptr<WallClock> clock;
    FakeClock* fakeClock = nullptr;  // advanced with the frames when --clock is given
    std::unique_ptr<Network> network;
    std::unique_ptr<Random> random;
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<AudioSystem> audio;
    SpriteCatalog catalog;
    std::unique_ptr<Engine> engine;
    // Made on the engine (their adverts use its scheduler and screen), gone before it.
    std::unique_ptr<DesktopAdService> ads;
    std::unique_ptr<DesktopHostBridge> host;
};

/// Runs frames without a window; screenshots render the frame through the same SDL drawing
/// code as the window, into an offscreen surface.
class HeadlessHost final : public ScriptHost {
public:
    HeadlessHost(Runtime& rt, std::unique_ptr<OffscreenRenderer> offscreen)
        : rt_(rt), offscreen_(std::move(offscreen)) {}
    Engine& engine() override { return *rt_.engine; }
    void frame() override {
        rt_.engine->step(kFrameSeconds);
        if (rt_.fakeClock) rt_.fakeClock->advance(kFrameSeconds);
        rt_.engine->endFrame();
        noticeQuitSignal(*rt_.engine);
    }
    bool screenshot(const std::string& path, std::string* error) override {
        offscreen_->render(buildDrawList(*rt_.engine, rt_.catalog));
        return offscreen_->savePng(path, error);
    }

private:
    Runtime& rt_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
};

/// Plays in a desktop window, drawing only frames that changed. Scripted frames are 1/60 s of
/// game time each, one per 1/60 s of real time; free play steps by the real time between
/// frames and, at rest, sleeps until input arrives or something is due.
class WindowHost final : public ScriptHost {
public:
    WindowHost(Runtime& rt, std::unique_ptr<SdlWindow> window)
        : rt_(rt), window_(std::move(window)), frames_(*rt.engine, rt.catalog),
          last_(std::chrono::steady_clock::now()) {}
    Engine& engine() override { return *rt_.engine; }
    void frame() override {
        // In a page a script runs as fast as headless: the page could not draw while we slept.
        if (!kInBrowser) std::this_thread::sleep_until(last_ + kFramePeriod);
        last_ = std::chrono::steady_clock::now();
        run(kFrameSeconds);
    }
    /// One frame of free play; false once the player closed the window.
    bool playFrame() {
        std::this_thread::sleep_until(last_ + kFramePeriod);  // at most one step a frame
        const double idle = idleSeconds();
        // In slices, so a quit signal (which wakes no event wait) ends the run promptly.
        while (idle > since() && !quitSignalled()) {
            if (window_->waitForEvent(std::min(idle - since(), 0.25))) break;
        }
        step(idle);
        return !rt_.engine->quitRequested();
    }
    /// One frame of free play as a browser calls it, at its animation frames: steps when
    /// something is due or input came. Returns the seconds until the next step is due, or
    /// nothing once the game quit.
    std::optional<double> browserFrame() {
        const double idle = idleSeconds();
        // The time left is read once: read again after the event check, it could have run
        // out in between.
        if (const double left = idle - since(); left > 0 && !window_->waitForEvent(0)) return left;
        step(idle);
        if (rt_.engine->quitRequested()) return std::nullopt;
        return idleSeconds();
    }
    bool screenshot(const std::string& path, std::string* error) override {
        std::optional<std::filesystem::path> file = path;
#ifdef __EMSCRIPTEN__
        file = pageFile(path);
        if (!file) {
            *error = "screenshot: in a page, name a plain file (letters, digits, '.', '-', '_'); "
                     "page.js's farm.file(name) reads it";
            return false;
        }
#endif
        buildDrawList(*rt_.engine, rt_.catalog, drawList_);
        return window_->presentAndCapture(drawList_, *file, error);
    }

private:
    static constexpr auto kFramePeriod = std::chrono::microseconds(16667);
    double idleSeconds() const { return window_->artWaiting() ? 0 : frames_.idleSeconds(); }
    double since() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - last_).count();
    }
    // A stall beyond the planned sleep (a dragged window, a breakpoint, a hidden tab) must not
    // become one giant step.
    void step(double idle) {
        const double dt = std::min(since(), idle + 0.1);
        last_ = std::chrono::steady_clock::now();
        run(dt);
    }
    void run(double dt) {
        WindowEvents events = window_->pumpEvents(*rt_.engine);
        if (events.quit) rt_.engine->requestQuit();
        if (events.focusLost) rt_.store->commit();
        const DrawList* changed = frames_.step(dt, events.redraw);
        if (rt_.fakeClock) rt_.fakeClock->advance(dt);
        if (changed) window_->present(*changed);
        rt_.engine->endFrame();
        noticeQuitSignal(*rt_.engine);
    }
    Runtime& rt_;
    std::unique_ptr<SdlWindow> window_;
    DrawOnDemand frames_;
    DrawList drawList_;  // for screenshots
    std::chrono::steady_clock::time_point last_;
};

ScriptRunner scriptRunner(ScriptHost& host) {
    ScriptOptions scriptOptions;
    scriptOptions.cellObjectPattern = "CodeInsMap.luoi[{}]";
    scriptOptions.frameSeconds = kFrameSeconds;
    return ScriptRunner(host, scriptOptions, std::cout, std::cerr);
}

int exitStatus(ScriptRunner::Status s) { return s == ScriptRunner::Continue ? 0 : int(s); }

/// Runs a whole script read from `in`; `name` says where it came from in messages.
int runScriptText(std::istream& in, const std::string& name, ScriptHost& host) {
    ScriptError error;
    std::vector<ScriptCommand> commands;
    if (!parseScript(in, &commands, &error)) {
        std::cerr << "script " << name << ": " << error.message << "\n";
        return 2;
    }
    ScriptRunner runner = scriptRunner(host);
    for (const ScriptCommand& cmd : commands) {
        if (quitSignalled() || host.engine().quitRequested()) break;
        if (auto s = runner.run(cmd); s != ScriptRunner::Continue) return exitStatus(s);
    }
    return 0;
}

int runScript(const Options& o, ScriptHost& host) {
    ScriptRunner runner = scriptRunner(host);
    ScriptError error;
    if (*o.script == "-") {
        // Standard input runs line by line, so a person or a program can drive the game live.
        std::string text;
        int line = 0;
        while (!quitSignalled() && !host.engine().quitRequested() && std::getline(std::cin, text)) {
            auto cmd = parseScriptLine(text, ++line, &error);
            if (!error.message.empty()) {
                std::cerr << "script: " << error.message << "\n";
                return 2;
            }
            if (!cmd) continue;
            if (auto s = runner.run(*cmd); s != ScriptRunner::Continue) return exitStatus(s);
        }
        return 0;
    }
    std::ifstream in(*o.script);
    if (!in) {
        std::cerr << "script: cannot open " << *o.script << "\n";
        return 2;
    }
    return runScriptText(in, *o.script, host);
}

// Each start-up step below reports a failure as the message the program exits 2 with.

bool openServices(const Options& o, Runtime& rt, std::string* error) {
    if (o.clock) {
        auto fake = std::make_unique<FakeClock>(*o.clock);
        rt.fakeClock = fake.get();
        rt.clock = std::move(fake);
    } else {
        rt.clock = std::make_unique<SystemClock>();
    }
    if (o.network) rt.network = std::make_unique<FixedNetwork>(*o.network);
#ifdef __EMSCRIPTEN__
    else rt.network = std::make_unique<BrowserNetwork>();
#else
    else rt.network = std::make_unique<SystemNetwork>();
#endif
    rt.random = o.seed ? std::make_unique<Random>(*o.seed) : std::make_unique<Random>();
    // A page keeps its save in the browser's storage, where copies would only take room.
    if (!kInBrowser) {
        const std::string today = formatLocalTime(rt.clock->now()).substr(0, 10);
        if (std::string why; !backUpForTheDay(saveFile(o), today, kDailyBackups, &why))
            rt.log.warn("store", "no backup of the save today: " + why);
    }
    rt.store = PrefStore::open(saveFile(o), rt.log, error);
    if (!rt.store) return false;
    rt.store->useRanges(&storedKeys());
    for (const auto& [key, value] : o.prefs) rt.store->setInt(key, value);
    rt.store->commit();
    return true;
}

struct Backend {
    std::unique_ptr<OffscreenRenderer> offscreen;  // headless
    std::unique_ptr<SdlWindow> window;             // or a window
};

/// Opens the window or the offscreen renderer (both open the fonts, so a missing font stops
/// the run here). Art is checked where it is drawn: a file that cannot be read is logged then.
bool openBackend(const Options& o, Runtime& rt, const std::filesystem::path& assets,
                 Backend& backend, std::string* error) {
    try {
        rt.catalog = SpriteCatalog::load(assets / "art");
    } catch (const DataError& e) {
        *error = e.what();
        return false;
    }
    RendererOptions drawing;
    if (const char* fonts = std::getenv("FARM_FONT_DIR"); fonts && *fonts)  // tests point it away
        drawing.fonts = {std::filesystem::path(fonts) / "DejaVuSans.ttf",
                         std::filesystem::path(fonts) / "DejaVuSans-Bold.ttf"};
    if (o.headless) {
        backend.offscreen = OffscreenRenderer::create(o.width, o.height, rt.catalog, rt.log, drawing, error);
    } else {
        WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        // A page's files live in memory: a disk cache there would only hold a second copy.
        wo.highDpi = kInBrowser;  // a page's canvas at the device's pixel ratio
        if (!kInBrowser) drawing.artDiskCache = RasterDiskCache::defaultDir();  // later starts draw from it
        // A first start (and every start of a page) draws from what the build made; the tool
        // that makes it points this away, so it rasterises everything afresh.
        const char* shipped = std::getenv("FARM_SHIPPED_ART");
        drawing.artShipped = shipped ? std::filesystem::path(shipped) : shippedArtDir(assets);
        backend.window = SdlWindow::open(wo, rt.catalog, rt.log, drawing, error);
    }
    // Without a device (CI, a server) the window plays silent, with one log line.
#ifdef __EMSCRIPTEN__
    auto openDeviceAudio = openBrowserAudio;  // the browser mixes a page's sound
#else
    auto openDeviceAudio = openAudio;
#endif
    rt.audio = o.headless ? std::make_unique<SilentAudio>() : openDeviceAudio(rt.log);
    return backend.offscreen || backend.window;
}

/// The engine with its services, the game's scenes and the start scene loaded.
bool startGame(const Options& o, Runtime& rt, Vec2 screen, const std::filesystem::path& assets,
               std::string* error) {
    Services services;
    services.store = rt.store.get();
    services.clock = rt.clock.get();
    services.network = rt.network.get();
    services.random = rt.random.get();
    services.log = &rt.log;
    services.audio = rt.audio.get();
    // The language chosen in the game holds at every launch; --lang, for this run only, over it.
    services.language = textLanguageName(PlayerSettings(*rt.store, rt.log), o.lang.has_value(),
                                         deviceLanguageName(o.lang));
    rt.engine = std::make_unique<Engine>(services);
    Engine& engine = *rt.engine;
    engine.ui().setCatalog(&rt.catalog);
    engine.ui().setScreenSize(screen);
    std::shared_ptr<const GameContent> content;
    try {
        content = registerGameScenes(engine, assets);
    } catch (const DataError& e) {
        *error = e.what();
        return false;
    }
    DesktopAdSettings adSettings;
    adSettings.rewardedPlay = o.rewardedVideo;
    adSettings.fullScreen = o.adverts;
    adSettings.rewardedCaptions = [content](std::string_view language) {
        return giftVideoCaptions(*content, languageFromName(language));
    };
    rt.ads = std::make_unique<DesktopAdService>(engine, adSettings);
    rt.host = std::make_unique<DesktopHostBridge>(engine, *rt.ads);
    engine.services().ads = rt.ads.get();
    engine.services().host = rt.host.get();
    const std::string scene = o.scene.value_or("0");
    int index = -1;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    const bool byIndex = ec == std::errc() && end == scene.data() + scene.size();
    if (!(byIndex ? engine.loadScene(index) : engine.loadScene(scene))) {
        *error = "--scene: no scene '" + scene + "'";
        return false;
    }
    if (auto missing = missingArt(engine, rt.catalog); !missing.empty()) {
        *error = "missing art:";
        for (const std::string& name : missing)
            *error += " '" + name + "' (no " + (assets / "art" / name).string() + ".svg)";
        return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
/// Free play at the browser's animation frames, scripts from the page between them, and the
/// save copied to the browser's storage after every commit that wrote something. The page
/// runs on after main() returns, so what it plays with is owned by the loop, on the heap.
int playInBrowser(std::unique_ptr<Runtime> runtime, std::unique_ptr<SdlWindow> window) {
    struct Session {
        Session(std::unique_ptr<Runtime> r, std::unique_ptr<SdlWindow> w)
            : rt(std::move(r)), host(*rt, std::move(w)), commits(rt->store->writtenCommits()) {}
        void persistIfWritten() {
            if (rt->store->writtenCommits() == commits) return;
            commits = rt->store->writtenCommits();
            persistBrowserSave();
        }
        std::unique_ptr<Runtime> rt;
        WindowHost host;
        std::uint64_t commits;
    };
    auto session = std::make_shared<Session>(std::move(runtime), std::move(window));
    BrowserLoop loop;
    loop.frame = [session] {
        const std::optional<double> due = session->host.browserFrame();
        session->persistIfWritten();
        return due;
    };
    loop.script = [session](const std::string& text) {
        std::istringstream in(text);
        const int status = runScriptText(in, "from the page", session->host);
        session->rt->store->commit();
        session->persistIfWritten();
        return status;
    };
    loop.flush = [session] {
        session->rt->store->commit();
        session->persistIfWritten();
    };
    runBrowserLoop(std::move(loop));
    return 0;
}
#endif

int play(const Options& o, Runtime& rt, Backend& backend) {
    if (backend.window) {
        WindowHost host(rt, std::move(backend.window));
        if (o.script) return runScript(o, host);
        while (!quitSignalled() && host.playFrame()) {}
        return 0;
    }
    HeadlessHost host(rt, std::move(backend.offscreen));
    if (o.script) return runScript(o, host);
    // No script: keep real time, a frame every 1/60 s.
    for (auto next = std::chrono::steady_clock::now(); !quitSignalled() && !rt.engine->quitRequested();) {
        host.frame();
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

int runProgram(const Options& o) {
    if (o.exportSave || o.importSave) return runSaveCommand(o);
    installQuitSignalHandlers();
    auto runtime = std::make_unique<Runtime>();  // on the heap: a web page's loop takes it over
    Runtime& rt = *runtime;
    Backend backend;
    std::string error;
    const std::optional<std::filesystem::path> assets = findDataDir(dataPlaces(), &error);
    if (!assets || !openServices(o, rt, &error) || !openBackend(o, rt, *assets, backend, &error)) {
        std::cerr << "farm: " << error << "\n";
        return 2;
    }
    const Vec2 screen = backend.window ? backend.window->size() : Vec2{float(o.width), float(o.height)};
    if (!startGame(o, rt, screen, *assets, &error)) {
        std::cerr << "farm: " << error << "\n";
        return 2;
    }
#ifdef __EMSCRIPTEN__
    if (backend.window && !o.script) return playInBrowser(std::move(runtime), std::move(backend.window));
#endif
    const int status = play(o, rt, backend);
    const bool saved = rt.store->commit();
    // A quit signal is a normal end once the save is flushed; otherwise it says what ended us.
    if (quitSignalNumber() != 0 && !saved) return 128 + quitSignalNumber();
    // Closing the store says how many changes are lost, naming the save; the status tells a
    // caller that the run was not kept.
    if (!saved && status == 0) return kUnsavedStatus;
    return status;
}

}  // namespace farm
