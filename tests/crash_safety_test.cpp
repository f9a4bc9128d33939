// A crash never costs a harvest, a sale or a move, nor leaves half of one: the farm program is
// killed (SIGKILL, no chance to flush) at random moments of a scripted session, and the store it
// leaves must be exactly a state the session passed through: the store before the session, or
// the store as it stood after one of its frames.
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FarmProcess.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using testkit::TempDir;
using State = std::map<std::string, int>;

constexpr int kKills = 30;
constexpr double kFrameSeconds = 1.0 / 60;

/// The session with its store dumped after every frame: each wait becomes single frames, and
/// every other command (a tap spans its own frames, none of which writes on the press) is
/// followed by a dump too.
std::string framewise(const fs::path& session) {
    std::ifstream in(session);
    std::ostringstream out;
    out << "dump prefs\n";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string verb;
        double seconds = 0;
        words >> verb;
        if (verb == "wait" && words >> seconds) {
            for (long long f = std::llround(seconds / kFrameSeconds); f > 0; --f)
                out << "wait " << kFrameSeconds << "\ndump prefs\n";
            continue;
        }
        out << line << "\n";
        if (verb != "quit") out << "dump prefs\n";
    }
    return out.str();
}

/// The store as the program opens it, before its first frame: the values its `--pref`
/// arguments store.
State launchState(const std::vector<std::string>& args) {
    State s;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--pref") continue;
        const std::string& pref = args[i + 1];
        const size_t eq = pref.find('=');
        s[pref.substr(0, eq)] = std::stoi(pref.substr(eq + 1));
    }
    return s;
}

State parseState(const std::string& line) {
    const nlohmann::json dump = nlohmann::json::parse(line);
    State s;
    for (auto it = dump.begin(); it != dump.end(); ++it) s[it.key()] = it.value().get<int>();
    return s;
}

/// The keys in which `found` differs from the passed state nearest to it, for the message.
std::string nearestDifference(const State& found, const std::vector<State>& passed) {
    std::string best;
    size_t bestCount = SIZE_MAX;
    for (const State& p : passed) {
        std::ostringstream diff;
        size_t n = 0;
        std::set<std::string> keys;
        for (auto& kv : p) keys.insert(kv.first);
        for (auto& kv : found) keys.insert(kv.first);
        for (const std::string& k : keys) {
            auto a = found.find(k), b = p.find(k);
            const bool inA = a != found.end(), inB = b != p.end();
            if (inA && inB && a->second == b->second) continue;
            ++n;
            diff << " " << k << ": found " << (inA ? std::to_string(a->second) : "-")
                 << ", passed " << (inB ? std::to_string(b->second) : "-") << ";";
        }
        if (n < bestCount) {
            bestCount = n;
            best = diff.str();
        }
    }
    return best;
}

TEST(CrashSafety, AKilledSessionLeavesAStoreStateTheSessionPassedThrough) {
    const fs::path session = testkit::testsDir() / "scenarios" / "plot_crash_session.farm";
    const std::vector<std::string> args = testkit::scriptArgs(session);
    TempDir work;
    const fs::path script = work.path / "framewise.farm";
    std::ofstream(script) << framewise(session);

    // The uninterrupted session, recording every state it passes through.
    // Before the session's first frame: only what the command line stored. The scene's own
    // first writes (the day's gift count, say) are in memory until that frame ends.
    std::vector<State> passed{State{}, launchState(args)};
    {
        TempDir data;
        const int status = testkit::runFarm(data.path, args, script, [&](const std::string& line) {
            passed.push_back(parseState(line));
        }, work.path / "record.err");
        ASSERT_EQ(status, 0) << "the session itself fails; see " << (work.path / "record.err");
    }
    const std::set<State> known(passed.begin(), passed.end());
    ASSERT_GT(known.size(), 10u) << "the session should pass through many states";

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> atLine(0, passed.size());
    std::uniform_int_distribution<int> extraMicros(0, 2000);
    std::set<State> reached;
    for (int run = 0; run < kKills; ++run) {
        TempDir data;
        const size_t lines = atLine(rng);
        const int micros = extraMicros(rng);
        {
            testkit::FarmProcess p(data.path, args, script);
            std::string line;
            for (size_t i = 0; i < lines && p.readLine(line); ++i) {}
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            p.killNow();
            p.wait();
        }
        const State found = testkit::savedPrefs(data.path);
        reached.insert(found);
        EXPECT_TRUE(known.count(found))
            << "seed " << seed << ", killed after " << lines << " dumps + " << micros
            << " us: the store holds a state the session never had;"
            << nearestDifference(found, passed);
    }
    // The kills must land inside the session, not only before or after it.
    EXPECT_GT(reached.size(), 3u) << "seed " << seed;
}

}  // namespace
}  // namespace farm
