#pragma once
// The services a launch of the game hands its engine, shared by the unit tests' kit and the
// benchmarks: a preference store in a temporary folder of its own (never a player's save), a
// fake wall clock, a switchable network, a seeded random source and a captured log.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/device/Random.h"
#include "platform/device/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm::testkit {

struct FarmServices {
    /// A folder `<temp>/<prefix>-XXXXXX` made now and removed with all in it at the end.
    FarmServices(const std::string& prefix, uint64_t seed) : random(seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        log.captureInto(logLines);
    }
    ~FarmServices() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    FarmServices(const FarmServices&) = delete;
    FarmServices& operator=(const FarmServices&) = delete;

    /// Opens the store in the folder (again, on a relaunch); throws naming why it cannot.
    PrefStore& openStore() {
        store.reset();
        std::string error;
        store = PrefStore::open(dir / "prefs.db", log, &error);
        if (!store) throw std::runtime_error(error);
        return *store;
    }
    /// The engine's services over these parts, once the store is open.
    Services services() {
        Services s;
        s.store = store.get();
        s.clock = &clock;
        s.network = &network;
        s.log = &log;
        s.random = &random;
        return s;
    }

    std::filesystem::path dir;
    Log log;
    std::vector<std::string> logLines;  // kept off the output
    FakeClock clock{LocalTime{2026, 3, 9, 14, 3, 7}};
    FixedNetwork network{true};
    Random random;
    std::unique_ptr<PrefStore> store;
};

}  // namespace farm::testkit
