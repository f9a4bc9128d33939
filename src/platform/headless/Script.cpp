/*
 * Parses the automation language into commands whose arguments are already checked. Each line
 * loses its comment, gives up its first word as the verb, and then has its words matched against
 * that verb's entry in a signature table. Numbers are tested against what the runner can hold but
 * stay text, so the runner converts them again without checking. The whole-script reader feeds
 * lines through the same parser and stops at the first one that sets an error.
 */
#include "platform/headless/Script.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <sstream>

namespace farm {

namespace {

// Numbers: coordinates, pixels and wheel steps (used as floats), seconds, integers.
enum class Arg { Number, Seconds, Int, Word, Rest };

// What a verb takes, in order. A Rest argument swallows the line, so it has to be the last one.
struct Signature {
    std::vector<Arg> required;
    std::vector<Arg> optional;  // all or none
};

// Built on the first call and shared after that. A new command needs a row here as well as a
// branch in the runner, because a verb without a row is refused as unknown.
const std::map<std::string, Signature, std::less<>>& signatures() {
    using A = Arg;
    static const std::map<std::string, Signature, std::less<>> table = {
        {"wait", {{A::Seconds}, {}}},
        {"tap", {{A::Number, A::Number}, {}}},
        {"press", {{A::Number, A::Number}, {}}},
        {"move", {{A::Number, A::Number}, {}}},
        {"release", {{}, {}}},
        {"tap-cell", {{A::Int}, {}}},
        {"press-cell", {{A::Int}, {}}},
        {"move-cell", {{A::Int}, {}}},
        {"tap-ui", {{A::Word}, {}}},
        {"press-ui", {{A::Word}, {}}},
        {"touch", {{A::Number, A::Number}, {A::Number, A::Number}}},
        {"touch-end", {{}, {}}},
        {"wheel", {{A::Number}, {}}},
        {"key", {{A::Word}, {}}},
        {"screenshot", {{A::Rest}, {}}},
        {"dump", {{A::Word}, {A::Word}}},
        {"expect-pref", {{A::Word, A::Int}, {}}},
        {"expect-var", {{A::Word, A::Rest}, {}}},
        {"expect-shown", {{A::Word}, {}}},
        {"expect-hidden", {{A::Word}, {}}},
        {"expect-text", {{A::Word, A::Rest}, {}}},
        {"quit", {{}, {}}},
    };
    return table;
}

const char* describe(Arg a) {
    switch (a) {
    case Arg::Number:
    case Arg::Seconds: return "a number";
    case Arg::Int: return "an integer";
    case Arg::Word: return "a name";
    case Arg::Rest: return "a value";
    }
    return "";
}

struct Range {
    double low, high;
    const char* text;
};

// The numbers each kind allows: what the runner turns them into (a float, an int, a count of
// frames) must hold them. A day of waiting is more than any session needs.
Range rangeOf(Arg a) {
    switch (a) {
    case Arg::Seconds: return {0, 86400, "0 to 86400 seconds, a day"};
    case Arg::Int: return {INT_MIN, INT_MAX, "-2147483648 to 2147483647"};
    default: return {-FLT_MAX, FLT_MAX, "a finite number of at most 3.4e38"};
    }
}

// Why `s` is not a number of kind `a`; empty when it is.
std::string numberFault(const std::string& s, Arg a) {
    // from_chars reads the string without regard to locale and stops at the first character that
    // does not fit, so "1.5" read as an integer ends at the dot and is refused for not reaching
    // the end.
    const char* end = s.data() + s.size();
    std::from_chars_result r;
    double v = 0;
    if (a == Arg::Int) {
        // Read wider than int, so 2147483648 is still a value and the range check below can refuse
        // it.
        long long i = 0;
        r = std::from_chars(s.data(), end, i);
        v = double(i);
    } else {
        r = std::from_chars(s.data(), end, v);
    }
    // An overflow such as 1e999 leaves v at 0, which would pass the range check, so the error code
    // has to be remembered.
    const bool tooBig = r.ec == std::errc::result_out_of_range;
    // NaN needs its own test because it compares false with both limits. Infinity passes here and
    // is refused below as out of range.
    if (r.ptr != end || (r.ec != std::errc() && !tooBig) || std::isnan(v))
        return std::string("expected ") + describe(a) + ", got '" + s + "'";
    const Range range = rangeOf(a);
    if (tooBig || v < range.low || v > range.high)
        return "'" + s + "' is out of range (" + range.text + ")";
    return {};
}

}  // namespace

// A blank line and a bad line both return nullopt. Only the error's message tells them apart, so
// error must point to an object and the caller has to look at it.
std::optional<ScriptCommand> parseScriptLine(const std::string& raw, int line, ScriptError* error) {
    auto fail = [&](const std::string& msg) -> std::optional<ScriptCommand> {
        *error = {line, "line " + std::to_string(line) + ": " + msg};
        return std::nullopt;
    };
    *error = {};
    std::string text = raw;
    // getline leaves the carriage return of a CRLF file on the line, where it would become part of
    // the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A '#' that begins a word starts a comment, so "wait 1  # settle" works.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
            // A '#' inside a word is kept: "shot#1.png" stays whole, while "shot #1.png" is cut to
            // "shot ". This holds for text arguments too.
            text.resize(i);
            break;
        }
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return std::nullopt;

    std::istringstream words(text.substr(start));
    ScriptCommand cmd;
    cmd.line = line;
    words >> cmd.verb;
    auto sig = signatures().find(cmd.verb);
    if (sig == signatures().end()) return fail("unknown command '" + cmd.verb + "'");

    std::vector<Arg> expected = sig->second.required;
    for (size_t i = 0; i < expected.size() + sig->second.optional.size(); ++i) {
        // Positions run through both groups: for touch, 0 and 1 are required, 2 and 3 optional.
        const bool optional = i >= expected.size();
        Arg kind = optional ? sig->second.optional[i - expected.size()] : expected[i];
        std::string word;
        if (kind == Arg::Rest) {
            // Takes everything up to the line's end with inner blanks kept, so "my shot.png" is
            // one argument. Blanks at both ends are dropped.
            std::getline(words >> std::ws, word);
            while (!word.empty() && (word.back() == ' ' || word.back() == '\t')) word.pop_back();
        } else {
            words >> word;
        }
        if (word.empty()) {
            // Stopping is allowed only before the first optional word. "touch 1 2" ends here at i
            // = 2, but "touch 1 2 3" runs out at i = 3 and is told that argument 4 is missing.
            if (optional && i == expected.size()) break;  // the optional group was left out
            return fail(cmd.verb + ": missing " + describe(kind) + " (argument " +
                        std::to_string(i + 1) + ")");
        }
        if (kind == Arg::Number || kind == Arg::Seconds || kind == Arg::Int) {
            if (std::string fault = numberFault(word, kind); !fault.empty())
                return fail(cmd.verb + ": " + fault);
        }
        cmd.args.push_back(word);
    }
    std::string extra;
    if (words >> extra) return fail(cmd.verb + ": unexpected '" + extra + "'");
    if (cmd.verb == "dump") {
        const std::string& what = cmd.args[0];
        if (what != "prefs" && what != "objects" && what != "var")
            return fail("dump: expected prefs, objects or var, got '" + what + "'");
        // The signature cannot tie the second word to the first. Both bad pairings meet here: var
        // without a name, and prefs or objects with an extra word.
        if ((what == "var") != (cmd.args.size() == 2))
            return fail(what == "var" ? "dump var: missing the variable's name"
                                      : "dump " + what + ": unexpected argument");
    }
    return cmd;
}

// Appends to out without clearing it. After a failure, the commands from the lines before the bad
// one are still in there.
bool parseScript(std::istream& in, std::vector<ScriptCommand>* out, ScriptError* error) {
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines count too, so the reported number matches the one an editor
        // shows.
        ++line;
        auto cmd = parseScriptLine(text, line, error);
        if (!error->message.empty()) return false;
        if (cmd) out->push_back(std::move(*cmd));
    }
    return true;
}

}  // namespace farm
