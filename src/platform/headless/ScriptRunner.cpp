/*
 * Plays parsed commands against the host's engine, one per call. Waiting and input advance the
 * game by asking the host for frames, while dumps and expectations read the current state without
 * advancing it. Input commands first work out a screen position, then send the event, then run a
 * frame so that the next command sees its effect. Dumps go to one stream and complaints to the
 * other, and the returned status tells the caller whether to go on. Arguments are used unchecked,
 * so commands must come from the parser.
 */
#include "platform/headless/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/headless/ObjectDump.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Ui.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
// Returns 0 for text that is not a number, with no sign of the failure.
double number(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);  // validated by the parser
    return v;
}
}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, ScriptOptions options, std::ostream& out,
                           std::ostream& err)
    : host_(host), options_(std::move(options)), out_(out), err_(err) {}

// The quit request is tested before each frame, so a long wait ends as soon as one is made and
// later calls run no frames at all.
void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !host_.engine().quitRequested(); ++i) host_.frame();
}

// For a script that is well formed but finds the game in another state than it expected.
ScriptRunner::Status ScriptRunner::fail(const ScriptCommand& cmd, const std::string& what) {
    err_ << "line " << cmd.line << ": " << cmd.verb << ": " << what << "\n";
    return ExpectationFailed;
}

// For a command that cannot be carried out at all, such as one naming an unknown variable. The
// message has the same form as a failed expectation, so only the status tells the two apart.
ScriptRunner::Status ScriptRunner::bad(const ScriptCommand& cmd, const std::string& what) {
    err_ << "line " << cmd.line << ": " << cmd.verb << ": " << what << "\n";
    return BadScript;
}

ScriptRunner::Status ScriptRunner::run(const ScriptCommand& cmd) {
    const std::string& v = cmd.verb;
    // At the default frame length "wait 1.5" is 90 frames. Rounding keeps a quotient that lands
    // just under 90 from losing a frame, and "wait 0.005", which is 0.3 of a frame, runs none.
    if (v == "wait") {
        // The parser holds seconds to a day, so the frames fit an int.
        frames(int(std::llround(number(cmd.args[0]) / options_.frameSeconds)));
        return Continue;
    }
    if (v == "quit") return Done;
    if (v == "screenshot") {
        std::string error;
        if (!host_.screenshot(cmd.args[0], &error)) return bad(cmd, error);
        return Continue;
    }
    if (v == "dump") return dump(cmd);
    // rfind with position 0 tests for the prefix only, so the parser's table decides which expect
    // verbs can arrive.
    if (v.rfind("expect-", 0) == 0) return expect(cmd);
    return input(cmd);
}

ScriptRunner::Status ScriptRunner::dump(const ScriptCommand& cmd) {
    const std::string& what = cmd.args[0];
    if (what == "prefs") {
        // Starting from an object makes an empty store print as {} and not as null.
        nlohmann::json all = nlohmann::json::object();
        for (const auto& [key, value] : host_.engine().store().entries()) all[key] = value;
        out_ << all.dump() << "\n";
    } else if (what == "objects") {
        out_ << describeShownObjects(host_.engine()).dump() << "\n";
    } else {
        auto value = host_.engine().inspector().read(cmd.args[1]);
        if (!value) return bad(cmd, "no variable named '" + cmd.args[1] + "'");
        out_ << value->dump() << "\n";
    }
    // Lets a program reading the output through a pipe see the dump before the script goes on.
    out_.flush();
    return Continue;
}

ScriptRunner::Status ScriptRunner::expect(const ScriptCommand& cmd) {
    Engine& engine = host_.engine();
    const std::string& v = cmd.verb;
    const std::string& name = cmd.args[0];
    if (v == "expect-pref") {
        int want = int(number(cmd.args[1]));
        // Without this test a key that was never stored would read as the default 0 and satisfy
        // "expect-pref key 0".
        if (!engine.store().hasKey(name))
            return fail(cmd, "key '" + name + "' expected " + cmd.args[1] + ", but it is not stored");
        int got = engine.store().getInt(name, 0);
        if (got != want)
            return fail(cmd, "key '" + name + "' expected " + cmd.args[1] + ", got " +
                                 std::to_string(got));
        return Continue;
    }
    if (v == "expect-var") {
        auto got = engine.inspector().read(name);
        if (!got) return bad(cmd, "no variable named '" + name + "'");
        // Parsing with exceptions off marks bad JSON as discarded. So 42 becomes a number and
        // false a boolean, while a word like ripe falls through to the string case.
        nlohmann::json want = nlohmann::json::parse(cmd.args[1], nullptr, false);
        if (want.is_discarded()) want = cmd.args[1];  // a bare word compares as a string
        bool same = *got == want;
        // The tolerance lets a computed 0.30000000000000004 match a typed 0.3.
        if (!same && got->is_number() && want.is_number())  // 1 and 1.0 are the same value
            same = std::abs(got->get<double>() - want.get<double>()) < 1e-6;
        if (!same) return fail(cmd, name + " expected " + want.dump() + ", got " + got->dump());
        return Continue;
    }
    if (v == "expect-shown" || v == "expect-hidden") {
        // findAny also returns hidden objects, which expect-hidden depends on. A name that no
        // object has fails both commands, so a misspelt name cannot pass as hidden.
        GameObject* obj = engine.findAny(name);
        if (!obj) return fail(cmd, "no object named '" + name + "'");
        bool wantShown = v == "expect-shown";
        if (obj->shown() != wantShown)
            return fail(cmd, "'" + name + "' is " + (obj->shown() ? "shown" : "hidden"));
        return Continue;
    }
    // expect-text
    GameObject* obj = engine.find(name);
    if (!obj) return fail(cmd, "no shown object named '" + name + "'");
    auto text = objectText(*obj);
    if (!text) return fail(cmd, "'" + name + "' shows no text");
    // A script line cannot hold a line break: a text broken over lines matches with a space.
    std::replace(text->begin(), text->end(), '\n', ' ');
    // The whole text has to match, not a part of it.
    if (*text != cmd.args[1])
        return fail(cmd, "'" + name + "' expected text \"" + cmd.args[1] + "\", got \"" + *text + "\"");
    return Continue;
}

// Gives nullopt when the scene has no main camera. Callers turn that into a bad script.
std::optional<Vec2> ScriptRunner::worldToScreen(Vec3 world) const {
    Camera* camera = host_.engine().ui().mainCamera();
    if (!camera) return std::nullopt;
    return camera->worldToScreen(world);
}

ScriptRunner::Status ScriptRunner::input(const ScriptCommand& cmd) {
    Engine& engine = host_.engine();
    Input& in = engine.input();
    const std::string& v = cmd.verb;

    // Where the pointer goes, in screen pixels, for the commands that place it.
    std::optional<Vec2> at;
    if (v == "tap" || v == "press" || v == "move") {
        // Script coordinates are world units on the plane z = 0, turned into pixels by the camera.
        at = worldToScreen({float(number(cmd.args[0])), float(number(cmd.args[1])), 0});
        if (!at) return bad(cmd, "the scene has no camera to aim through");
    } else if (v == "tap-cell" || v == "press-cell" || v == "move-cell") {
        std::string name = options_.cellObjectPattern;
        // Puts the number in place of the braces: "cell[{}]" with 3 gives "cell[3]". The pattern
        // must contain "{}", since replace throws when find comes back with npos.
        name.replace(name.find("{}"), 2, cmd.args[0]);
        GameObject* cell = engine.findAny(name);
        if (!cell) return bad(cmd, "no grid cell " + cmd.args[0] + " (no object '" + name + "')");
        at = worldToScreen(cell->position());
        if (!at) return bad(cmd, "the scene has no camera to aim through");
    } else if (v == "tap-ui" || v == "press-ui") {
        // find skips hidden objects, so a control that is not shown ends as a failed expectation,
        // while a missing grid cell is a bad script.
        GameObject* control = engine.find(cmd.args[0]);
        auto rect = control ? engine.ui().screenRect(*control) : std::nullopt;
        if (!rect) return fail(cmd, "no shown screen control named '" + cmd.args[0] + "'");
        at = Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2};
    }

    if (v == "tap" || v == "tap-cell" || v == "tap-ui") {
        in.pointerDown(*at);
        // Press and release fall in separate frames, so the game steps once with the pointer down.
        // With the closing frame below, a tap takes two frames.
        frames(1);
        in.pointerUp(*at);
    } else if (v == "press" || v == "press-cell" || v == "press-ui") {
        in.pointerDown(*at);
    } else if (v == "move" || v == "move-cell") {
        in.pointerMove(*at);
    } else if (v == "release") {
        in.pointerUp();
    } else if (v == "touch") {
        // Touch positions are screen pixels and skip the camera. The fingers get ids 0 and 1, the
        // same on each call, so a second touch command can move the fingers of the first.
        std::vector<TouchPoint> touches{{0, {float(number(cmd.args[0])), float(number(cmd.args[1]))}}};
        if (cmd.args.size() == 4)
            touches.push_back({1, {float(number(cmd.args[2])), float(number(cmd.args[3]))}});
        in.setTouches(std::move(touches));
    } else if (v == "touch-end") {
        // An empty list means that no finger is left on the screen.
        in.setTouches({});
    } else if (v == "wheel") {
        in.wheel(float(number(cmd.args[0])));
    } else if (v == "key") {
        in.keyPressed(cmd.args[0]);
    }
    // Gives the engine a step to act on the event before the next command looks at the result.
    frames(1);
    return Continue;
}

}  // namespace farm
