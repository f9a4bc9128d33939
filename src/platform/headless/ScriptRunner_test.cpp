// The automation driver against a small live scene: input reaches objects and buttons as a
// player's would, and expectations report what they saw.
#include "platform/headless/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {
namespace {

// Records pointer events as words in a list owned by the fixture, so a test can compare the exact
// order. The list has to outlive the component.
struct Clicks : Component, PointerHandler {
    std::vector<std::string>* log;
    explicit Clicks(std::vector<std::string>* l) : log(l) {}
    void OnPointerDown(const PointerEvent&) override { log->push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { log->push_back("up"); }
};

// Acts as its own host: the runner calls back into the fixture for frames and screenshots, and the
// tests read the frame count, events and output from its fields. Each test gets a fresh fixture,
// so nothing carries over.
struct DriverTest : ::testing::Test, ScriptHost {
    // The test's name is part of the path, so tests of this fixture do not share a database.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("farm-driver-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Log log;
    std::unique_ptr<PrefStore> store;
    std::unique_ptr<Engine> eng;
    std::vector<std::string> events;
    int framesRun = 0;
    int quitAfterFrame = -1;  // the host asks to quit at the end of this frame, as on a signal
    std::ostringstream out, err;

    void SetUp() override {
        // Clears what an earlier run that broke off may have left, so the store starts without old
        // keys.
        std::filesystem::remove_all(dir);
        std::string error;
        store = PrefStore::open(dir / "prefs.sqlite", log, &error);
        // The engine is given this store's raw pointer just below, so set-up has to stop here if
        // opening failed.
        ASSERT_TRUE(store) << error;
        Services s;
        s.store = store.get();
        s.log = &log;
        eng = std::make_unique<Engine>(s);
        eng->create("camera").add<Camera>();
        // The map target: its name fits the cell pattern for number 3, and its position (2, 1) is
        // the point that "tap 2 1" aims at.
        GameObject& cell = eng->create("cell[3]");
        cell.setPosition({2, 1, 0});
        cell.add<Collider>(BoxShape{{1, 1}}, true);
        cell.add<Clicks>(&events);
        cell.add<WorldText>("ripe");
        GameObject& canvas = eng->create("canvas");
        canvas.add<Canvas>();
        GameObject& button = eng->create("Shop.Open", &canvas);
        auto& rect = button.add<UiRect>();
        rect.anchorAt({1, 0});  // bottom-right corner
        rect.size = {200, 100};
        button.add<UiImage>("ui/btn_green");
        button.add<UiButton>().onClick = [this] { events.push_back("click"); };
        // The caption sits on a child and the button has no text of its own, so reading text from
        // Shop.Open has to go through the child.
        GameObject& label = eng->create("label", &button);
        label.add<UiRect>();
        label.add<UiText>("Shop");
        // The line break is there for the expectation that has to match it with a space.
        eng->create("note", &canvas).add<UiText>("Two lines?\nThe second.");
        // A fixed value under a known name, for the dump and expect commands that read variables.
        eng->inspector().add("answer", [] { return nlohmann::json(42); });
    }
    void TearDown() override {
        // The engine goes first because it was given a pointer to the store. The store goes before
        // its directory, so the database file is no longer in use when it is deleted.
        eng.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    Engine& engine() override { return *eng; }
    void frame() override {
        ++framesRun;
        eng->step(1.0 / 60);
        eng->endFrame();
        // Asks at the end of the frame, so that frame still counts: with 30 set, exactly 30 frames
        // run.
        if (framesRun == quitAfterFrame) eng->requestQuit();
    }
    // Fails each time, as there is nothing to draw with.
    bool screenshot(const std::string&, std::string* error) override {
        *error = "no renderer in this test";
        return false;
    }

    // Sends one line through the real parser and a new runner, so tests use script text as a user
    // would write it. State that has to last between lines, such as a held pointer, lives in the
    // engine and not in the runner.
    ScriptRunner::Status run(const std::string& line) {
        ScriptError error;
        auto cmd = parseScriptLine(line, 1, &error);
        // EXPECT does not stop the test, so the return below still has to handle a line that gave
        // no command.
        EXPECT_TRUE(cmd) << error.message;
        ScriptOptions options;
        options.cellObjectPattern = "cell[{}]";
        ScriptRunner runner(*this, options, out, err);
        return cmd ? runner.run(*cmd) : ScriptRunner::BadScript;
    }
};

TEST_F(DriverTest, WaitRunsSixtyFramesASecond) {
    EXPECT_EQ(run("wait 1.5"), ScriptRunner::Continue);
    // 1.5 s divided by 1/60 s is 90 frames.
    EXPECT_EQ(framesRun, 90);
}

TEST_F(DriverTest, AWaitEndsAtTheFrameThatAsksToQuit) {
    quitAfterFrame = 30;
    // The full wait would be 5184000 frames. The result is still Continue, because a quit asked of
    // the engine is not the script's own quit command.
    EXPECT_EQ(run("wait 86400"), ScriptRunner::Continue);
    EXPECT_EQ(framesRun, 30);
}

TEST_F(DriverTest, TapAtAWorldPointAndAtACellReachTheObject) {
    EXPECT_EQ(run("tap 2 1"), ScriptRunner::Continue);
    EXPECT_EQ(run("tap-cell 3"), ScriptRunner::Continue);
    // Both ways of aiming land on the same collider, so the down and up pair comes twice.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "up"}));
    // No object is called cell[4], which makes this a bad script and not a failed expectation.
    EXPECT_EQ(run("tap-cell 4"), ScriptRunner::BadScript);
}

TEST_F(DriverTest, PressMoveReleaseSendReleaseToThePressedObject) {
    run("press-cell 3");
    // Moves the pointer well away from the cell at (2, 1). The up event must still go to the
    // object that took the press.
    run("move -4 -4");
    run("release");
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(DriverTest, TapUiClicksThroughHitTestingAndNeverReachesTheMap) {
    EXPECT_EQ(run("tap-ui Shop.Open"), ScriptRunner::Continue);
    // One click and no "down" or "up" in the list shows that the map object got nothing.
    EXPECT_EQ(events, std::vector<std::string>{"click"});
    // Hiding the button keeps the object in the scene, so this checks that tap-ui refuses a hidden
    // control and not only an unknown name.
    eng->findAny("Shop.Open")->setActive(false);
    EXPECT_EQ(run("tap-ui Shop.Open"), ScriptRunner::ExpectationFailed);
    EXPECT_NE(err.str().find("no shown screen control named 'Shop.Open'"), std::string::npos);
}

TEST_F(DriverTest, PressUiHoldsThePointerDownOnTheControlUntilRelease) {
    EXPECT_EQ(run("press-ui Shop.Open"), ScriptRunner::Continue);
    // press-ui has already run its closing frame here, so the pointer stays down across a frame.
    EXPECT_TRUE(eng->input().pointerHeld()) << "still down";
    EXPECT_TRUE(events.empty()) << "no click before the release";
    run("release");
    EXPECT_EQ(events, std::vector<std::string>{"click"});
    EXPECT_EQ(run("press-ui Nothing.Here"), ScriptRunner::ExpectationFailed);
}

// Two kinds of failure are kept apart: a wrong value or a missing object is ExpectationFailed, an
// unknown variable is BadScript. The id12 row expects 0 and still fails, since a key that is not
// stored does not count as 0.
TEST_F(DriverTest, ExpectationsPassAndFailWithWhatTheySaw) {
    store->setInt("coinshow", 200);
    struct Case { const char* line; ScriptRunner::Status status; const char* message; };
    const Case cases[] = {
        {"expect-pref coinshow 200", ScriptRunner::Continue, ""},
        {"expect-pref coinshow 150", ScriptRunner::ExpectationFailed, "key 'coinshow' expected 150, got 200"},
        {"expect-pref id12 0", ScriptRunner::ExpectationFailed, "not stored"},
        {"expect-var answer 42", ScriptRunner::Continue, ""},
        {"expect-var answer 42.0", ScriptRunner::Continue, ""},
        {"expect-var answer 7", ScriptRunner::ExpectationFailed, "answer expected 7, got 42"},
        {"expect-var missing 7", ScriptRunner::BadScript, "no variable named 'missing'"},
        {"expect-shown Shop.Open", ScriptRunner::Continue, ""},
        {"expect-hidden Shop.Open", ScriptRunner::ExpectationFailed, "'Shop.Open' is shown"},
        {"expect-shown nobody", ScriptRunner::ExpectationFailed, "no object named 'nobody'"},
        {"expect-text Shop.Open Shop", ScriptRunner::Continue, ""},
        {"expect-text cell[3] ripe", ScriptRunner::Continue, ""},
        {"expect-text note Two lines? The second.", ScriptRunner::Continue, ""},
        {"expect-text note Two lines?", ScriptRunner::ExpectationFailed, "got \"Two lines? The second.\""},
        {"expect-text cell[3] growing", ScriptRunner::ExpectationFailed,
         "'cell[3]' expected text \"growing\", got \"ripe\""},
    };
    for (const Case& c : cases) {
        // Emptied before each row, so a message left by an earlier one cannot satisfy this check.
        err.str("");
        EXPECT_EQ(run(c.line), c.status) << c.line;
        // Looks for a part of the output, because each message starts with the line number and
        // verb.
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.line << " said: " << err.str();
    }
}

TEST_F(DriverTest, DumpsAreOneLineOfJson) {
    // Stored in the order b, a to show that the dump comes out sorted by key.
    store->setInt("b", 2);
    store->setInt("a", 1);
    run("dump prefs");
    run("dump var answer");
    run("dump objects");
    // Each dump is read back with one getline, so a dump spread over several lines would break the
    // checks after it.
    std::istringstream lines(out.str());
    std::string prefs, var, objects;
    std::getline(lines, prefs);
    std::getline(lines, var);
    std::getline(lines, objects);
    EXPECT_EQ(prefs, R"({"a":1,"b":2})");
    EXPECT_EQ(var, "42");
    auto list = nlohmann::json::parse(objects);
    nlohmann::json button, cell;
    // Objects are picked by primary name, so the test does not depend on the order of the list or
    // on what else is in the scene.
    for (auto& o : list) {
        if (o["name"] == "Shop.Open") button = o;
        if (o["name"] == "cell[3]") cell = o;
    }
    EXPECT_EQ(button["sprite"], "ui/btn_green");
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["screen"], true);
    EXPECT_EQ(cell["text"], "ripe");
    EXPECT_EQ(cell["pos"], nlohmann::json::array({2.0, 1.0}));
    // The cell has no button, which gives null. False would mean a button that cannot be clicked
    // now.
    EXPECT_TRUE(cell["interactable"].is_null());
}

// Covers both lookups, for shown objects and for hidden ones too, with names that are not the
// primary one.
TEST_F(DriverTest, CommandsThatNameAnObjectAcceptAnyOfItsNames) {
    GameObject& button = *eng->findAny("Shop.Open");
    button.addName("Menu.btShop");
    GameObject& cell = *eng->findAny("cell[3]");
    // The primary name becomes Tile and cell[3] is only a further name, yet tap-cell 3 must still
    // find the object.
    cell.setName("Tile");
    cell.addName("cell[3]");
    EXPECT_EQ(run("tap-ui Menu.btShop"), ScriptRunner::Continue);
    EXPECT_EQ(run("tap-cell 3"), ScriptRunner::Continue);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "down", "up"}));
    EXPECT_EQ(run("expect-text Menu.btShop Shop"), ScriptRunner::Continue);
    EXPECT_EQ(run("expect-shown Menu.btShop"), ScriptRunner::Continue);
    // Once the button is hidden, expect-hidden still finds it by its second name, while
    // expect-text and tap-ui no longer do.
    button.setActive(false);
    EXPECT_EQ(run("expect-hidden Menu.btShop"), ScriptRunner::Continue);
    EXPECT_EQ(run("expect-text Menu.btShop Shop"), ScriptRunner::ExpectationFailed);
    EXPECT_EQ(run("tap-ui Menu.btShop"), ScriptRunner::ExpectationFailed);
    EXPECT_NE(err.str().find("no shown screen control named 'Menu.btShop'"), std::string::npos);
}

TEST_F(DriverTest, DumpObjectsListsEveryNameWithThePrimaryFirst) {
    eng->findAny("Shop.Open")->addName("Menu.btShop");
    run("dump objects");
    std::map<std::string, nlohmann::json> names;
    // The output holds just this one dump, so it can be parsed as a single document. The map is
    // keyed by primary name.
    for (auto& o : nlohmann::json::parse(out.str())) names[o["name"]] = o["names"];
    EXPECT_EQ(names["Shop.Open"], nlohmann::json::array({"Shop.Open", "Menu.btShop"}));
    // An object without added names still lists its own, so a reader can search this field alone.
    EXPECT_EQ(names["cell[3]"], nlohmann::json::array({"cell[3]"}));
}

// Done, unlike Continue, tells the caller to play no more lines.
TEST_F(DriverTest, QuitEndsTheScript) { EXPECT_EQ(run("quit"), ScriptRunner::Done); }

}  // namespace
}  // namespace farm
