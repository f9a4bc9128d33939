#pragma once
// Runs automation scripts against the running game: input as a player gives it, time in
// 1/60 s frames, dumps and expectations. The same runner drives the window and headless runs.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/Script.h"
#include "platform/scene/Math.h"

namespace farm {

class Engine;
class GameObject;

/// What the runner needs from the program that hosts it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Engine& engine() = 0;
    /// Advances one frame of 1/60 s: steps the engine, renders (in a window) and commits.
    virtual void frame() = 0;
    virtual bool screenshot(const std::string& path, std::string* error) = 0;
};

struct ScriptOptions {
    /// Name of the object at the centre of grid cell N, with "{}" standing for N.
    std::string cellObjectPattern = "cell[{}]";
    double frameSeconds = 1.0 / 60;
};

class ScriptRunner {
public:
    enum Status { Continue = -1, Done = 0, ExpectationFailed = 1, BadScript = 2 };

    ScriptRunner(ScriptHost& host, ScriptOptions options, std::ostream& out, std::ostream& err);
    /// Runs one command; Continue until the script quits, fails or hits a bad line.
    Status run(const ScriptCommand& cmd);

private:
    Status input(const ScriptCommand& cmd);
    Status dump(const ScriptCommand& cmd);
    Status expect(const ScriptCommand& cmd);
    Status fail(const ScriptCommand& cmd, const std::string& what);
    Status bad(const ScriptCommand& cmd, const std::string& what);
    void frames(int n);
    std::optional<Vec2> worldToScreen(Vec3 world) const;

    ScriptHost& host_;
    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace farm
