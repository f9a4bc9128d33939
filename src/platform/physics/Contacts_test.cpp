// Trigger contacts: reported once per overlap, to every component of both objects, in the
// frame phase before start-up steps, in creation order, and again after a separation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

using Journal = std::vector<std::string>;

/// Notes "<object> touched <other object>" for each contact and "<object> start".
struct Toucher : Component {
    Journal* journal;
    std::function<void(Collider&)> onTouch;
    explicit Toucher(Journal* j, std::function<void(Collider&)> f = {})
        : journal(j), onTouch(std::move(f)) {}
    void Start() override { journal->push_back(gameObject().name() + " start"); }
    void OnTriggerEnter(Collider& other) override {
        journal->push_back(gameObject().name() + " touched " + other.gameObject().name());
        if (onTouch) onTouch(other);
    }
};

struct ContactsTest : ::testing::Test {
    Engine engine;
    Journal journal;

    /// An object with a unit box at x and a Toucher.
    GameObject& body(const std::string& name, float x, GameObject* parent = nullptr) {
        GameObject& o = engine.create(name, parent);
        o.setLocalPosition({x, 0, 0});
        o.add<Collider>(BoxShape{{1, 1}});
        o.add<Toucher>(&journal);
        return o;
    }
    /// The contacts of one frame, start-up notes left out.
    Journal frame() {
        journal.clear();
        engine.step(1.0 / 60);
        return contactsIn(journal);
    }
    static Journal contactsIn(const Journal& j) {
        Journal contacts;
        for (auto& line : j)
            if (line.find(" touched ") != std::string::npos) contacts.push_back(line);
        return contacts;
    }
    static Journal both(const std::string& a, const std::string& b) {
        return {a + " touched " + b, b + " touched " + a};
    }
};

TEST_F(ContactsTest, ObjectCreatedMidFrameGetsItsContactBeforeItsStart) {
    struct Spawner : Component {
        ContactsTest* t;
        explicit Spawner(ContactsTest* test) : t(test) {}
        void Update() override {
            if (!gameObject().findChild("tree")) t->body("tree", 0.5f, &gameObject());
        }
    };
    body("plot", 0);
    engine.create("spawner").add<Spawner>(this);
    engine.step(1.0 / 60);
    journal.clear();
    engine.step(1.0 / 60);
    EXPECT_EQ(journal, (Journal{"plot touched tree", "tree touched plot", "tree start"}));
    EXPECT_EQ(frame(), Journal{});
}

TEST_F(ContactsTest, ReportedOncePerOverlapAndAgainAfterSeparating) {
    body("a", 0);
    GameObject& b = body("b", 0.5f);
    b.add<Toucher>(&journal);  // every component of the object hears it
    const Journal bTwice = {"a touched b", "b touched a", "b touched a"};
    EXPECT_EQ(frame(), bTwice);
    b.setPosition({0.6f, 0, 0});  // still overlapping
    EXPECT_EQ(frame(), Journal{});
    b.setPosition({3, 0, 0});
    EXPECT_EQ(frame(), Journal{});
    b.setPosition({0.9f, 0, 0});
    EXPECT_EQ(frame(), bTwice);
}

TEST_F(ContactsTest, OverlapThatBeginsWhileTheColliderTurnsActiveIsReported) {
    // Each case keeps b's collider inactive over the existing overlap, then activates it.
    struct Case {
        const char* what;
        std::function<void(GameObject& b, GameObject& holder)> deactivate, activate;
    };
    auto collider = [](GameObject& o) -> Collider& { return *o.get<Collider>(); };
    const Case cases[] = {
        {"enabled", [&](auto& b, auto&) { collider(b).setEnabled(false); },
         [&](auto& b, auto&) { collider(b).setEnabled(true); }},
        {"shown", [](auto& b, auto&) { b.setActive(false); },
         [](auto& b, auto&) { b.setActive(true); }},
        {"parent shown", [](auto&, auto& holder) { holder.setActive(false); },
         [](auto&, auto& holder) { holder.setActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject& holder = engine.create("holder");
        GameObject& a = body("a", 0);
        GameObject& b = body("b", 0.5f, &holder);
        c.deactivate(b, holder);
        frame();
        EXPECT_EQ(frame(), Journal{}) << "an inactive collider must not report";
        c.activate(b, holder);
        EXPECT_EQ(frame(), both("a", "b"));
        EXPECT_EQ(frame(), Journal{});
        // Going inactive ends the contact, so it reports again, even within one frame.
        c.deactivate(b, holder);
        c.activate(b, holder);
        EXPECT_EQ(frame(), both("a", "b"));
        engine.destroy(&a);
        engine.destroy(&holder);
        frame();
    }
}

TEST_F(ContactsTest, DeliveredInCreationOrderWhateverTheRegistrationOrder) {
    // Colliders join the world in the reverse of their objects' creation.
    GameObject& a = engine.create("a");
    GameObject& b = engine.create("b");
    GameObject& c = engine.create("c");
    for (GameObject* o : {&c, &b, &a}) {
        o->add<Collider>(BoxShape{{1, 1}});
        o->add<Toucher>(&journal);
    }
    engine.physics().deliverNewContacts();
    EXPECT_EQ(journal, (Journal{"a touched b", "b touched a", "a touched c", "c touched a",
                                "b touched c", "c touched b"}));
}

TEST_F(ContactsTest, AnEarlierDeliveryCanHideOrDestroyALaterRecipient) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject&)> remove;
        bool inFrame;  // in a frame a destroy waits for the frame's end
    } cases[] = {
        {"hidden", [](Engine&, GameObject& o) { o.setActive(false); }, true},
        {"destroyed in a frame", [](Engine& e, GameObject& o) { e.destroy(&o); }, true},
        {"destroyed at once", [](Engine& e, GameObject& o) { e.destroy(&o); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine e;
        Journal j;
        GameObject& a = e.create("a");
        GameObject& b = e.create("b");
        GameObject& c = e.create("c");
        a.add<Collider>(BoxShape{{1, 1}});
        a.add<Toucher>(&j, [&](Collider& other) {
            if (&other.gameObject() == &b) k.remove(e, c);
        });
        for (GameObject* o : {&b, &c}) {
            o->add<Collider>(BoxShape{{1, 1}});
            o->add<Toucher>(&j);
        }
        if (k.inFrame) e.step(1.0 / 60);
        else e.physics().deliverNewContacts();
        EXPECT_EQ(contactsIn(j), both("a", "b"));
    }
}

TEST_F(ContactsTest, CollidersOfOneObjectDoNotTouchEachOther) {
    GameObject& a = body("a", 0);
    a.add<Collider>(CircleShape{1});
    engine.physics().deliverNewContacts();
    EXPECT_EQ(journal, Journal{});
}

TEST_F(ContactsTest, RotatedBoxTouchesADiamondOnlyOnceItReachesIt) {
    GameObject& cell = engine.create("cell");
    cell.add<Collider>(PolygonShape{{{0, 0.365f}, {0.725f, 0}, {0, -0.365f}, {-0.725f, 0}}});
    cell.add<Toucher>(&journal);
    // A unit box turned 45° reaches 0.707 to its left: clear of the diamond's right corner
    // at 0.725 from 1.45, touching it from 1.4.
    GameObject& box = body("box", 1.45f);
    box.setLocalRotation({0, 0, 45});
    frame();
    EXPECT_EQ(frame(), Journal{});
    box.setPosition({1.4f, 0, 0});
    EXPECT_EQ(frame(), both("cell", "box"));
}

}  // namespace
}  // namespace farm
