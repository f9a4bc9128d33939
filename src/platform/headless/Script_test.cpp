// The script language: what parses, and the message a bad line gets.
#include "platform/headless/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace farm {
namespace {

// Checks the split into verb and arguments, with nothing run. The rows also cover blanks before
// the verb, a comment after the arguments, touch with one and two fingers, and arguments that keep
// their inner blanks, like the file name "my shot.png".
TEST(ScriptLine, AcceptsEveryCommandOfTheContract) {
    // The arguments are compared as text, because the parser hands numbers on as they were typed:
    // "-3.5" stays "-3.5".
    struct Case { const char* text; const char* verb; std::vector<std::string> args; };
    const Case cases[] = {
        {"wait 1", "wait", {"1"}},
        {"  wait 0.5  # half a second", "wait", {"0.5"}},
        {"tap -3.5 2", "tap", {"-3.5", "2"}},
        {"press 1 1", "press", {"1", "1"}},
        {"move 1 1", "move", {"1", "1"}},
        {"release", "release", {}},
        {"tap-cell 254", "tap-cell", {"254"}},
        {"press-cell 3", "press-cell", {"3"}},
        {"move-cell 40", "move-cell", {"40"}},
        {"tap-ui ShopCs.ClickBtShop", "tap-ui", {"ShopCs.ClickBtShop"}},
        {"touch 100 200", "touch", {"100", "200"}},
        {"touch 100 200 300 400", "touch", {"100", "200", "300", "400"}},
        {"touch-end", "touch-end", {}},
        {"wheel -2", "wheel", {"-2"}},
        {"key escape", "key", {"escape"}},
        {"screenshot /tmp/my shot.png", "screenshot", {"/tmp/my shot.png"}},
        {"dump prefs", "dump", {"prefs"}},
        {"dump objects", "dump", {"objects"}},
        {"dump var camera.x", "dump", {"var", "camera.x"}},
        {"expect-pref id12 1", "expect-pref", {"id12", "1"}},
        {"expect-var Until.checkShowPanel false", "expect-var", {"Until.checkShowPanel", "false"}},
        {"expect-shown Dailog", "expect-shown", {"Dailog"}},
        {"expect-hidden objlenlv", "expect-hidden", {"objlenlv"}},
        {"expect-text Level Cấp 2", "expect-text", {"Level", "Cấp 2"}},
        {"quit", "quit", {}},
        // The ends of each range.
        {"wait 86400", "wait", {"86400"}},
        {"wait 0", "wait", {"0"}},
        {"tap -3.4e38 3.4e38", "tap", {"-3.4e38", "3.4e38"}},
        {"expect-pref coinshow -2147483648", "expect-pref", {"coinshow", "-2147483648"}},
        {"tap-cell 2147483647", "tap-cell", {"2147483647"}},
    };
    for (const Case& c : cases) {
        ScriptError err;
        // The 7 is arbitrary. It has to come back in the command, from where the runner takes the
        // number for its messages.
        auto cmd = parseScriptLine(c.text, 7, &err);
        // ASSERT and not EXPECT, since the lines below read through cmd and it would be empty
        // after a failed parse.
        ASSERT_TRUE(cmd) << c.text << " -> " << err.message;
        EXPECT_EQ(cmd->verb, c.verb) << c.text;
        EXPECT_EQ(cmd->args, c.args) << c.text;
        EXPECT_EQ(cmd->line, 7);
    }
}

// Fixes the full wording of each refusal. NaN is reported as not being a number, while infinity
// and 1e999 are numbers out of range. The two large integers take different routes: 2147483648
// fits a long long and fails the limit check, while 99999999999999999999 already overflows in the
// conversion.
TEST(ScriptLine, RejectsBadLinesNamingTheLine) {
    // The message is the complete text and starts with the line number, so changing a phrase in
    // the parser means changing its rows here.
    struct Case { const char* text; const char* message; };
    const Case cases[] = {
        {"jump 1", "line 4: unknown command 'jump'"},
        {"wait", "line 4: wait: missing a number (argument 1)"},
        {"wait soon", "line 4: wait: expected a number, got 'soon'"},
        {"wait 1 2", "line 4: wait: unexpected '2'"},
        {"tap-cell 1.5", "line 4: tap-cell: expected an integer, got '1.5'"},
        {"touch 1 2 3", "line 4: touch: missing a number (argument 4)"},
        {"dump", "line 4: dump: missing a name (argument 1)"},
        {"dump everything", "line 4: dump: expected prefs, objects or var, got 'everything'"},
        {"dump var", "line 4: dump var: missing the variable's name"},
        {"dump prefs extra", "line 4: dump prefs: unexpected argument"},
        {"expect-pref coinshow lots", "line 4: expect-pref: expected an integer, got 'lots'"},
        {"wait nan", "line 4: wait: expected a number, got 'nan'"},
        // Numbers out of what the runner can hold.
        {"wait 40000000", "line 4: wait: '40000000' is out of range (0 to 86400 seconds, a day)"},
        {"wait 86400.5", "line 4: wait: '86400.5' is out of range (0 to 86400 seconds, a day)"},
        {"wait -1", "line 4: wait: '-1' is out of range (0 to 86400 seconds, a day)"},
        {"wait inf", "line 4: wait: 'inf' is out of range (0 to 86400 seconds, a day)"},
        {"wait 1e999", "line 4: wait: '1e999' is out of range (0 to 86400 seconds, a day)"},
        {"tap 1e39 0", "line 4: tap: '1e39' is out of range (a finite number of at most 3.4e38)"},
        {"move 0 -inf", "line 4: move: '-inf' is out of range (a finite number of at most 3.4e38)"},
        {"touch 1 2 nan 4", "line 4: touch: expected a number, got 'nan'"},
        {"wheel infinity", "line 4: wheel: 'infinity' is out of range (a finite number of at most 3.4e38)"},
        {"expect-pref coinshow 2147483648",
         "line 4: expect-pref: '2147483648' is out of range (-2147483648 to 2147483647)"},
        {"tap-cell 99999999999999999999",
         "line 4: tap-cell: '99999999999999999999' is out of range (-2147483648 to 2147483647)"},
    };
    for (const Case& c : cases) {
        ScriptError err;
        // A blank line would give nullopt as well, so the message check that follows is what
        // proves a refusal.
        EXPECT_FALSE(parseScriptLine(c.text, 4, &err)) << c.text;
        EXPECT_EQ(err.message, c.message) << c.text;
        // The number is also kept apart from the text, so a caller need not pick it out of the
        // message.
        EXPECT_EQ(err.line, 4);
    }
}

// Reads a whole script whose error comes in the middle, to show that reading stops and that the
// number counts lines of the file, not commands.
TEST(Script, StopsAtTheFirstBadLine) {
    std::istringstream in("# a comment\n\nwait 1\r\ntap 1\nquit\n");
    std::vector<ScriptCommand> cmds;
    ScriptError err;
    EXPECT_FALSE(parseScript(in, &cmds, &err));
    // Only one command came before the error, so a count of commands would not give 4.
    EXPECT_EQ(err.line, 4);
}

}  // namespace
}  // namespace farm
