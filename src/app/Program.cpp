#include "app/Program.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "game/scenes/GameScenes.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/DesktopHostBridge.h"
#include "platform/device/Language.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/QuitSignal.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/Ui.h"
#include "platform/scene/DataFile.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SvgRaster.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// Everything one run owns, in the order it must be built and torn down.
struct Runtime {
    Log log;
    std::unique_ptr<WallClock> clock;
    FakeClock* fakeClock = nullptr;  // advanced with the frames when --clock is given
    std::unique_ptr<Network> network;
    std::unique_ptr<Random> random;
    std::unique_ptr<PrefStore> store;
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
    }
    bool screenshot(const std::string& path, std::string* error) override {
        offscreen_->render(buildDrawList(*rt_.engine, rt_.catalog));
        return offscreen_->savePng(path, error);
    }

private:
    Runtime& rt_;
    std::unique_ptr<OffscreenRenderer> offscreen_;
};

int runScript(const Options& o, ScriptHost& host) {
    ScriptOptions scriptOptions;
    scriptOptions.cellObjectPattern = "CodeInsMap.luoi[{}]";
    scriptOptions.frameSeconds = kFrameSeconds;
    ScriptRunner runner(host, scriptOptions, std::cout, std::cerr);
    auto finish = [&](ScriptRunner::Status s) { return s == ScriptRunner::Continue ? 0 : int(s); };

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
            if (auto s = runner.run(*cmd); s != ScriptRunner::Continue) return finish(s);
        }
        return 0;
    }
    std::ifstream in(*o.script);
    if (!in) {
        std::cerr << "script: cannot open " << *o.script << "\n";
        return 2;
    }
    std::vector<ScriptCommand> commands;
    if (!parseScript(in, &commands, &error)) {
        std::cerr << "script " << *o.script << ": " << error.message << "\n";
        return 2;
    }
    for (const ScriptCommand& cmd : commands) {
        if (quitSignalled() || host.engine().quitRequested()) break;
        if (auto s = runner.run(cmd); s != ScriptRunner::Continue) return finish(s);
    }
    return 0;
}

}  // namespace

int runProgram(const Options& o) {
    installQuitSignalHandlers();
    Runtime rt;
    if (o.clock) {
        auto fake = std::make_unique<FakeClock>(*o.clock);
        rt.fakeClock = fake.get();
        rt.clock = std::move(fake);
    } else {
        rt.clock = std::make_unique<SystemClock>();
    }
    if (o.network) rt.network = std::make_unique<FixedNetwork>(*o.network);
    else rt.network = std::make_unique<SystemNetwork>();
    rt.random = o.seed ? std::make_unique<Random>(*o.seed) : std::make_unique<Random>();

    std::string error;
    rt.store = PrefStore::open(o.dataDir / "prefs.sqlite", rt.log, &error);
    if (!rt.store) {
        std::cerr << "farm: " << error << "\n";
        return 2;
    }
    for (const auto& [key, value] : o.prefs) rt.store->setInt(key, value);
    rt.store->commit();

    Services services;
    services.store = rt.store.get();
    services.clock = rt.clock.get();
    services.network = rt.network.get();
    services.random = rt.random.get();
    services.log = &rt.log;
    services.language = deviceLanguageName(o.lang);
    const std::filesystem::path dataDir = FARM_DATA_DIR;
    try {
        rt.catalog = SpriteCatalog::load(dataDir / "art");
    } catch (const DataError& e) {
        std::cerr << "farm: " << e.what() << "\n";
        return 2;
    }
    if (!checkArt(rt.catalog, &error)) {
        std::cerr << "farm: " << error << "\n";
        return 2;
    }
    auto offscreen = OffscreenRenderer::create(o.width, o.height, rt.catalog, rt.log, {}, &error);
    if (!offscreen) {
        std::cerr << "farm: " << error << "\n";
        return 2;
    }

    rt.engine = std::make_unique<Engine>(services);
    Engine& engine = *rt.engine;
    engine.ui().setCatalog(&rt.catalog);
    engine.ui().setScreenSize({float(o.width), float(o.height)});
    rt.ads = std::make_unique<DesktopAdService>(engine);
    rt.host = std::make_unique<DesktopHostBridge>(engine, *rt.ads);
    engine.services().ads = rt.ads.get();
    engine.services().host = rt.host.get();
    try {
        registerGameScenes(engine, dataDir);
    } catch (const DataError& e) {
        std::cerr << "farm: " << e.what() << "\n";
        return 2;
    }
    bool loaded = false;
    if (!o.scene) loaded = engine.loadScene(0);
    else if (o.scene->find_first_not_of("0123456789") == std::string::npos)
        loaded = engine.loadScene(std::stoi(*o.scene));
    else loaded = engine.loadScene(*o.scene);
    if (!loaded) {
        std::cerr << "farm: --scene: no scene '" << o.scene.value_or("0") << "'\n";
        return 2;
    }

    HeadlessHost host(rt, std::move(offscreen));
    int status = 0;
    if (o.script) {
        status = runScript(o, host);
    } else {
        while (!quitSignalled() && !engine.quitRequested()) host.frame();
    }
    if (!rt.store->commit()) rt.log.error("store", "the last writes could not be saved");
    return status;
}

}  // namespace farm
