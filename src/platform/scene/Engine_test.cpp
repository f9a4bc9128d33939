// The component model: step order, shown state, build scopes, deferred destroy, scenes.
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/input/Input.h"

namespace farm {
namespace {

/// Records every step it receives into a shared journal as "<name>.<step>".
struct Recorder : Component {
    // Points at the fixture's journal, so entries from several recorders land in one list and
    // their relative order can be checked.
    std::vector<std::string>* journal;
    std::string name;
    Recorder(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
    void note(const char* step) { journal->push_back(name + "." + step); }
    void Awake() override { note("awake"); }
    void OnEnable() override { note("enable"); }
    void OnDisable() override { note("disable"); }
    void Start() override { note("start"); }
    void Update() override { note("update"); }
    void OnDestroy() override { note("destroy"); }
};

// GoogleTest builds a new fixture for each test, so no objects, scenes or journal entries carry
// over from one test to another.
struct EngineTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> journal;
    // Outside a build scope the recorder's awake and enable entries are already in the journal
    // when this returns, before any step is made.
    Recorder& rec(GameObject& o, std::string name) { return o.add<Recorder>(&journal, name); }
};

// The awake and enable entries come from rec() itself. The first step then adds start and update,
// and the second adds only update, because start runs once.
TEST_F(EngineTest, StepsRunInOrderAcrossFrames) {
    GameObject& a = engine.create("a");
    rec(a, "a");
    engine.step(1.0 / 60);
    engine.step(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update",
                                                 "a.update"}));
}

// Adding a component inside a scene builder must not run its creation step yet, so "built" comes
// before every awake. When the scope closes, each component gets awake and enable together before
// the next one's turn. No start appears because no step is made.
TEST_F(EngineTest, SceneObjectsAwakeAfterWholeSceneIsBuiltInBuildingOrder) {
    engine.registerScene("S", [&](Engine& e) {
        GameObject& first = e.create("first");
        rec(first, "first");
        GameObject& second = e.create("second", &first);
        rec(second, "second");
        journal.push_back("built");
    });
    // Stops the test if the scene did not load, as the journal check would then say nothing about
    // order.
    ASSERT_TRUE(engine.loadScene("S"));
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "first.awake", "first.enable",
                                                 "second.awake", "second.enable"}));
}

TEST_F(EngineTest, HiddenParentHidesChildrenAndRunsTheirSteps) {
    GameObject& parent = engine.create("p");
    GameObject& child = engine.create("c", &parent);
    rec(child, "c");
    // Drops the awake and enable entries that adding the recorder wrote, leaving only what
    // toggling the parent causes.
    journal.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.shown());
    // Hiding the parent changes only the child's derived shown state. Its own flag stays true,
    // which is why showing the parent again brings the child back without touching it.
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    EXPECT_TRUE(child.shown());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable"}));
}

// The first step falls while the object is hidden and adds nothing. Start is put off rather than
// lost: the second step runs it just before the first update, after setActive(true) has already
// written the second enable.
TEST_F(EngineTest, HiddenComponentGetsNoStartOrUpdateUntilShown) {
    GameObject& a = engine.create("a");
    rec(a, "a");
    a.setActive(false);
    engine.step(0.1);
    a.setActive(true);
    engine.step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.disable", "a.enable",
                                                 "a.start", "a.update"}));
}

TEST_F(EngineTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        EngineTest* t;
        // Limits the spawner to one object. Without it the second step would create another "late"
        // and add its entries to the journal being checked.
        bool done = false;
        explicit Spawner(EngineTest* t) : t(t) {}
        void Update() override {
            if (done) return;
            done = true;
            // An Update is not a build scope, so awake and enable run inside this call, while
            // start and update wait for the next step.
            t->rec(engine().create("late"), "late");
        }
    };
    engine.create("s").add<Spawner>(this);
    engine.step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.awake", "late.enable"}));
    engine.step(0.1);
    EXPECT_EQ(journal.back(), "late.update");
}

TEST_F(EngineTest, DestroyTakesEffectAtEndOfFrameWithChildren) {
    struct Killer : Component {
        // Held as an ObjectRef because the killer outlives its victim: in the second step get()
        // returns null instead of a dangling pointer, and destroy is called with that null.
        ObjectRef victim;
        explicit Killer(GameObject* v) : victim(v) {}
        void Update() override { engine().destroy(victim.get()); }
    };
    GameObject& victim = engine.create("victim");
    rec(victim, "v");
    GameObject& child = engine.create("child", &victim);
    rec(child, "c");
    // Taken on the child, not on the object passed to destroy, to show that destruction reaches
    // descendants.
    ObjectRef ref(&child);
    // The killer updates first, yet the victim still gets this frame's update.
    GameObject& killer = engine.create("killer");
    killer.add<Killer>(&victim);
    engine.step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.findAny("victim"), nullptr);
    // Each recorder wrote two entries on being added, so the journal holds at least four and end()
    // - 4 is in range. The expected order goes object by object, parent first, with disable before
    // destroy for each.
    std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"v.disable", "v.destroy", "c.disable", "c.destroy"}));
    // Any later call to a destroyed recorder would lengthen the journal, so comparing sizes across
    // one more step is enough.
    size_t before = journal.size();
    engine.step(0.1);
    EXPECT_EQ(journal.size(), before) << "a destroyed object got a further call";
}

TEST_F(EngineTest, DelayedDestroyWaitsGameTime) {
    GameObject& a = engine.create("a");
    ObjectRef ref(&a);
    engine.destroy(&a, 0.5);
    // 29 steps of 1/60 s add up to about 0.483 s, still short of the 0.5 s delay.
    for (int i = 0; i < 29; ++i) engine.step(1.0 / 60);
    EXPECT_TRUE(ref);
    // Thirty steps make 0.5 s only nominally, since the rounded sum may fall just below it. A 31st
    // step, at about 0.517 s, puts the time clearly past the delay.
    engine.step(1.0 / 60);
    engine.step(1.0 / 60);
    EXPECT_FALSE(ref);
}

// The builder adds SeesChild before it creates "part", so Awake finds the child only if creation
// steps wait until the whole builder has run.
TEST_F(EngineTest, InstantiateBuildsWholeTreeBeforeCreationSteps) {
    struct SeesChild : Component {
        bool sawChild = false;
        void Awake() override { sawChild = gameObject().findChild("part") != nullptr; }
    };
    Template tmpl{"Plot", [](GameObject& root) {
                      root.add<SeesChild>();
                      root.engine().create("part", &root);
                  }};
    GameObject& parent = engine.create("parent");
    parent.setPosition({10, 0, 0});
    GameObject& copy = engine.instantiate(tmpl, {1, 2, 0}, {}, &parent);
    EXPECT_EQ(copy.name(), "Plot");
    EXPECT_TRUE(copy.get<SeesChild>()->sawChild);
    // The position given to instantiate is in world space. With the parent at x = 10, the local x
    // becomes 1 - 10 = -9. Whole numbers and no rotation allow exact comparison.
    EXPECT_EQ(copy.position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(copy.localPosition(), (Vec3{-9, 2, 0}));
}

// Traces one point both ways. Local (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2),
// then moved by (1, 1) to (1, 3). Setting world (5, 5) runs this backwards: (4, 4), then (4, -4),
// then local (2, -2). The tolerance absorbs float error in the sine and cosine.
TEST_F(EngineTest, WorldTransformFollowsParentChain) {
    GameObject& p = engine.create("p");
    p.setLocalPosition({1, 1, 0});
    p.setLocalScale({2, 2, 1});
    p.setLocalRotation({0, 0, 90});
    GameObject& c = engine.create("c", &p);
    c.setLocalPosition({1, 0, 0});
    Vec3 w = c.position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    c.setPosition({5, 5, 0});
    Vec3 back = c.position();
    EXPECT_NEAR(back.x, 5, 1e-5);
    EXPECT_NEAR(back.y, 5, 1e-5);
}

// Scene indices follow registration order, so A is 0 and B is 1. The two failed loads at the end
// return false without running a builder, which leaves the count at 2.
TEST_F(EngineTest, SceneLoadKeepsMarkedObjectsAndRebuilds) {
    int builds = 0;
    engine.registerScene("A", [&](Engine& e) { e.create("fromA"); ++builds; });
    engine.registerScene("B", [&](Engine& e) { e.create("fromB"); ++builds; });
    engine.loadScene(0);
    GameObject& kept = engine.create("kept");
    // Without this mark the object would go with scene A's objects when B loads.
    engine.keepAcrossScenes(kept);
    EXPECT_TRUE(engine.loadScene("B"));
    EXPECT_EQ(engine.sceneName(), "B");
    EXPECT_EQ(engine.sceneIndex(), 1);
    EXPECT_EQ(engine.findAny("fromA"), nullptr);
    EXPECT_NE(engine.findAny("fromB"), nullptr);
    EXPECT_NE(engine.findAny("kept"), nullptr);
    EXPECT_FALSE(engine.loadScene("missing"));
    EXPECT_FALSE(engine.loadScene(7));
    EXPECT_EQ(builds, 2);
}

TEST_F(EngineTest, SceneLoadRequestedInFrameHappensAtItsEnd) {
    engine.registerScene("A", [](Engine& e) { e.create("fromA"); });
    engine.registerScene("B", [](Engine& e) { e.create("fromB"); });
    engine.loadScene("A");
    // The loader belongs to the scene being replaced, so its own request removes it. Waiting until
    // the end of the frame keeps that removal out of its running Update.
    struct Loader : Component {
        void Update() override { engine().loadScene("B"); }
    };
    engine.create("loader").add<Loader>();
    engine.step(0.1);
    EXPECT_EQ(engine.sceneName(), "B");
    EXPECT_EQ(engine.findAny("loader"), nullptr);
}

TEST_F(EngineTest, FindSkipsHiddenButFindAnyDoesNot) {
    GameObject& a = engine.create("panel");
    a.setActive(false);
    EXPECT_EQ(engine.find("panel"), nullptr);
    // Compares addresses, so the very same object must come back, not merely one with that name.
    EXPECT_EQ(engine.findAny("panel"), &a);
}

// Primary and added names rank equally, and creation order alone decides between matches.
// "Shop.Item[4]" therefore finds lock, which has it as an added name, before the later object
// created under it.
TEST_F(EngineTest, LookupsAnswerToEveryNameAndTheFirstCreatedMatchWins) {
    GameObject& open = engine.create("Shop.Open");
    open.addName("Menu.btShop");
    GameObject& panel = engine.create("Shop.Panel");
    panel.addName("Menu.panel");
    panel.setActive(false);
    // One object's other name is a later object's primary one, and the reverse.
    GameObject& lock = engine.create("Lock.icons[3]");
    lock.addName("Shop.Item[4]");
    engine.create("Shop.Item[4]");
    engine.create("Shop.Copy").addName("Shop.Open");
    // A hidden earlier match yields to a shown later one only where hidden ones are skipped.
    GameObject& oldTip = engine.create("Tip.old");
    oldTip.addName("Tip");
    oldTip.setActive(false);
    GameObject& tip = engine.create("Tip");

    // The expected results of find and findAny for one name; null means no match is expected.
    struct Case { const char* name; GameObject* shown; GameObject* any; };
    const Case cases[] = {
        {"Shop.Open", &open, &open},
        {"Menu.btShop", &open, &open},
        {"Shop.Panel", nullptr, &panel},
        {"Menu.panel", nullptr, &panel},
        {"Shop.Item[4]", &lock, &lock},
        {"Tip", &tip, &oldTip},
        {"nobody", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine.find(c.name), c.shown) << c.name;
        EXPECT_EQ(engine.findAny(c.name), c.any) << c.name;
    }
}

// The repeated name, the primary name and the empty string are all ignored by addName, leaving two
// names.
TEST_F(EngineTest, NamesKeepThePrimaryFirstAndEachNameOnce) {
    GameObject& o = engine.create("Menu.select[4]");
    o.addName("Lock.icons[3]");
    o.addName("Lock.icons[3]");
    o.addName("Menu.select[4]");
    o.addName("");
    EXPECT_EQ(o.names(), (std::vector<std::string>{"Menu.select[4]", "Lock.icons[3]"}));
    EXPECT_TRUE(o.hasName("Lock.icons[3]"));
    EXPECT_FALSE(o.hasName(""));
    // Promoting an added name takes it out of the added list, so it is not listed twice. The
    // former primary is dropped, not kept as an added name.
    o.setName("Lock.icons[3]");
    EXPECT_EQ(o.name(), "Lock.icons[3]");
    EXPECT_EQ(o.names(), std::vector<std::string>{"Lock.icons[3]"});
    EXPECT_FALSE(o.hasName("Menu.select[4]"));
}

// The text sits two levels down, below "badge", so the search has to descend through a child that
// does not match.
TEST_F(EngineTest, FindChildAnswersToEveryName) {
    GameObject& root = engine.create("root");
    GameObject& text = engine.create("text", &engine.create("badge", &root));
    text.addName("Clock.txtShow");
    EXPECT_EQ(root.findChild("Clock.txtShow"), &text);
}

TEST_F(EngineTest, AssetsLoadByPathAndAMissingOneIsEmpty) {
    // Declared before the engine that receives its address, so it is destroyed after that engine.
    Log log;
    std::vector<std::string> lines;
    log.captureInto(lines);
    Services s;
    s.log = &log;
    Engine e(s);
    e.registerAsset("Marker", {"first", [](GameObject&) {}});
    e.registerAsset("Marker", {"second", [](GameObject&) {}});
    EXPECT_EQ(e.loadAsset("Marker").name, "second") << "a later registration replaces it";
    EXPECT_FALSE(e.loadAsset("Nothing"));
    // Exactly one line also shows that replacing a registration and loading it logged nothing. The
    // assertion guards the read of lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no asset at path \"Nothing\""), std::string::npos) << lines[0];
}

// The request is refused before anything changes, so b stays under a. Accepting it would close a
// loop in the parent chain, and walks towards the root would never end.
TEST_F(EngineTest, ParentCannotBecomeItsOwnDescendant) {
    GameObject& a = engine.create("a");
    GameObject& b = engine.create("b", &a);
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace farm

namespace farm {
namespace {

// What tells a window whether the next step is worth making at the frame rate, and when the
// next one is due otherwise.
TEST_F(EngineTest, AStepIsActiveWhenItDidWorkAndOtherwiseWaitsForTheNextDueTime) {
    constexpr double kFrame = 1.0 / 60;
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject&)> before;  // made before the measured step
        bool active;
    };
    const Case cases[] = {
        {"nothing", [](Engine&, GameObject&) {}, false},
        {"a delayed call due", [](Engine& e, GameObject&) { e.scheduler().invoke([] {}, 0, &e); }, true},
        {"a tween", [](Engine& e, GameObject& o) {
             e.tweens().add(o, TweenManager::Property::LocalPosition, {1, 0, 0}, 1, Ease::Linear,
                            e.scheduler().now());
         }, true},
        {"a press", [](Engine& e, GameObject&) { e.input().pointerDown({10, 10}); }, true},
        {"an object created", [](Engine& e, GameObject&) { e.create("new"); }, true},
        {"an object destroyed", [](Engine& e, GameObject& o) { e.destroy(&o, kFrame / 2); }, true},
    };
    // Every case gets its own engine, so work left over from one cannot make the next look active.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        GameObject& o = e.create("o");
        // Creating an object makes the following step active, so this step uses that up and the
        // second one is idle.
        e.step(kFrame);
        e.step(kFrame);
        ASSERT_FALSE(e.lastStepActive()) << "an empty scene does nothing";
        // Infinity stands for nothing being due at any time.
        EXPECT_EQ(e.nextDue(), std::numeric_limits<double>::infinity());
        // The engine has just been shown idle, so any activity in the next step comes from this
        // call. The delayed destroy, for example, waits half a frame and so falls due within that
        // step.
        c.before(e, o);
        e.step(kFrame);
        EXPECT_EQ(e.lastStepActive(), c.active);
    }
}

TEST_F(EngineTest, TheNextDueTimeIsTheEarliestTimedEntryOrRequestedStep) {
    engine.step(1.0 / 60);
    // A copy taken now, so the expected times stay fixed when the later step moves the clock.
    const double now = engine.time().now;
    // Due at now + 2. The request for now + 0.5 is earlier and takes over, then the next step
    // discards it although only 1/60 s has passed, and now + 2 is reported again.
    engine.scheduler().invoke([] {}, 2, this);
    EXPECT_DOUBLE_EQ(engine.nextDue(), now + 2);
    engine.requestStepAt(now + 0.5);
    EXPECT_DOUBLE_EQ(engine.nextDue(), now + 0.5);
    engine.step(1.0 / 60);
    EXPECT_DOUBLE_EQ(engine.nextDue(), now + 2) << "a request holds until the next step";
}

}  // namespace
}  // namespace farm

namespace farm {
namespace {

struct Tally {
    explicit Tally(Engine&) { ++alive; }
    ~Tally() { --alive; }
    int count = 0;
    // Shared by all instances, so it counts those of both engines together.
    static inline int alive = 0;
};

// The inner block ends the engines' lifetime before the last check. Writing 3 and reading it back
// through a second call shows that runState returns a reference to one kept object.
TEST(EngineRunState, OnePerEngineMadeOnFirstUseAndGoneWithIt) {
    {
        Engine engine;
        EXPECT_EQ(Tally::alive, 0) << "made on first use only";
        engine.runState<Tally>().count = 3;
        EXPECT_EQ(engine.runState<Tally>().count, 3) << "the same one";
        Engine other;
        EXPECT_EQ(other.runState<Tally>().count, 0) << "each engine's own";
        EXPECT_EQ(Tally::alive, 2);
    }
    EXPECT_EQ(Tally::alive, 0) << "destroyed with the engines";
}

}  // namespace
}  // namespace farm
