#pragma once
// The automation script language: one command a line, `#` starts a comment.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace farm {

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // split on blanks; the last may hold the rest of the line
};

struct ScriptError {
    int line = 0;
    std::string message;  // "line 3: tap: expected 2 numbers, got 'x'"
};

/// Parses one line. Blank and comment lines give nullopt with no error.
std::optional<ScriptCommand> parseScriptLine(const std::string& text, int line, ScriptError* error);

/// Reads whole-file scripts up front so a bad line stops the run before anything plays.
bool parseScript(std::istream& in, std::vector<ScriptCommand>* out, ScriptError* error);

}  // namespace farm
