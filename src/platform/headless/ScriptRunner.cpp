#include "platform/headless/ScriptRunner.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
double number(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);  // validated by the parser
    return v;
}
}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, ScriptOptions options, std::ostream& out,
                           std::ostream& err)
    : host_(host), options_(std::move(options)), out_(out), err_(err) {}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !host_.engine().quitRequested(); ++i) host_.frame();
}

ScriptRunner::Status ScriptRunner::fail(const ScriptCommand& cmd, const std::string& what) {
    err_ << "line " << cmd.line << ": " << cmd.verb << ": " << what << "\n";
    return ExpectationFailed;
}

ScriptRunner::Status ScriptRunner::bad(const ScriptCommand& cmd, const std::string& what) {
    err_ << "line " << cmd.line << ": " << cmd.verb << ": " << what << "\n";
    return BadScript;
}

ScriptRunner::Status ScriptRunner::run(const ScriptCommand& cmd) {
    const std::string& v = cmd.verb;
    if (v == "wait") {
        double seconds = number(cmd.args[0]);
        if (seconds < 0) return bad(cmd, "cannot wait a negative time");
        frames(int(std::llround(seconds / options_.frameSeconds)));
        return Continue;
    }
    if (v == "quit") return Done;
    if (v == "screenshot") {
        std::string error;
        if (!host_.screenshot(cmd.args[0], &error)) return bad(cmd, error);
        return Continue;
    }
    if (v == "dump") return dump(cmd);
    if (v.rfind("expect-", 0) == 0) return expect(cmd);
    return input(cmd);
}

ScriptRunner::Status ScriptRunner::dump(const ScriptCommand& cmd) {
    const std::string& what = cmd.args[0];
    if (what == "prefs") {
        nlohmann::json all = nlohmann::json::object();
        for (const auto& [key, value] : host_.engine().store().entries()) all[key] = value;
        out_ << all.dump() << "\n";
    } else if (what == "objects") {
        nlohmann::json list = nlohmann::json::array();
        for (GameObject* o : host_.engine().objects())
            if (o->shown()) list.push_back({{"name", o->name()}, {"pos", {o->position().x, o->position().y}}});
        out_ << list.dump() << "\n";
    } else {
        auto value = host_.engine().inspector().read(cmd.args[1]);
        if (!value) return bad(cmd, "no variable named '" + cmd.args[1] + "'");
        out_ << value->dump() << "\n";
    }
    out_.flush();
    return Continue;
}

ScriptRunner::Status ScriptRunner::expect(const ScriptCommand& cmd) {
    Engine& engine = host_.engine();
    const std::string& v = cmd.verb;
    const std::string& name = cmd.args[0];
    if (v == "expect-pref") {
        int want = int(number(cmd.args[1]));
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
        nlohmann::json want = nlohmann::json::parse(cmd.args[1], nullptr, false);
        if (want.is_discarded()) want = cmd.args[1];  // a bare word compares as a string
        bool same = *got == want;
        if (!same && got->is_number() && want.is_number())  // 1 and 1.0 are the same value
            same = std::abs(got->get<double>() - want.get<double>()) < 1e-6;
        if (!same) return fail(cmd, name + " expected " + want.dump() + ", got " + got->dump());
        return Continue;
    }
    if (v == "expect-shown" || v == "expect-hidden") {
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
    return bad(cmd, "text is not readable yet");
}

ScriptRunner::Status ScriptRunner::input(const ScriptCommand& cmd) {
    return bad(cmd, "input is not wired yet");
}

}  // namespace farm
