#include <gtest/gtest.h>

#include <utility>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace engine;
using physics_test::MakeBox;
using physics_test::Mover;
using physics_test::Recorder;

namespace {

class TriggerMessagesTest : public testing_support::WorldTest {
  protected:
    GameObject* Runner(Vector3 at, float speed) {
        auto* go = GameObject::Create("runner");
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<Mover>(speed);
        go->AddComponent<Recorder>(&log);
        return go;
    }
    GameObject* Gate(const std::string& name, float z) {
        auto* go = MakeBox(name, {0, 0, z}, {6, 2, 1}, true);
        go->AddComponent<Recorder>(&log);
        return go;
    }
    // A kinematic body moving +z whose collider, a small sphere, sits on a child "probe".
    GameObject* ProbeOnBody() {
        auto* root = GameObject::Create("body");
        root->AddComponent<Rigidbody>()->SetIsKinematic(true);
        root->AddComponent<Mover>(10.0f);
        root->AddComponent<Recorder>(&log);
        auto* child = GameObject::Create("probe", root->transform());
        child->AddComponent<SphereCollider>()->SetRadius(0.25f);
        return child;
    }
    PhysicsWorld& physics() { return world().GetSystem<PhysicsWorld>(); }
    std::vector<std::string> log;
};

TEST_F(TriggerMessagesTest, KinematicBodyEntersAndLeavesEachTriggerOnceInOrder) {
    Gate("a", 3);
    Gate("b", 6);
    Gate("c", 9);
    Runner({0, 0, 0}, 10);
    Seconds(1.5f);
    std::vector<std::string> expected;
    for (std::string g : {"a", "b", "c"}) {
        // Within a pair the side that registered first hears first.
        expected.push_back(g + " entered runner");
        expected.push_back("runner entered " + g);
        expected.push_back(g + " left runner");
        expected.push_back("runner left " + g);
    }
    EXPECT_EQ(log, expected);
}

TEST_F(TriggerMessagesTest, PairWithoutRigidBodySendsNothing) {
    Gate("a", 0);
    auto* solid = MakeBox("static", {0, 0, 0}, {1, 1, 1}, false);
    solid->AddComponent<Recorder>(&log);
    Gate("b", 0.2f);
    Frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(physics().stats().pairs, 0);
}

TEST_F(TriggerMessagesTest, MessagesReachTheBodyObjectWhenTheColliderIsOnAChild) {
    Gate("gate", 2);
    ProbeOnBody()->AddComponent<Recorder>(&log);
    Seconds(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered probe", "probe entered gate", "body entered gate",
                                             "gate left probe", "probe left gate", "body left gate"}));
}

TEST_F(TriggerMessagesTest, DisabledColliderDropsItsPairsWithoutExitAndStartsFresh) {
    Gate("gate", 0);
    auto* runner = Runner({0, 0, 0}, 0);
    auto* box = runner->GetComponent<BoxCollider>();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered runner", "runner entered gate"}));
    log.clear();
    box->SetEnabled(false);
    Frames(3);
    EXPECT_TRUE(log.empty());
    box->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered runner", "runner entered gate"}));
    log.clear();
    runner->SetActive(false);
    runner->SetActive(true);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered runner", "runner entered gate"}));
}

// Handlers that destroy or deactivate the other side, or themselves, while messages are delivered.
class Wrecker : public Component {
  public:
    enum class Mode { DestroyOtherNow, DeactivateSelf, DisableOther, Throw };
    explicit Wrecker(Mode m) : mode_(m) {}
    void OnTriggerEntered(Collider* other) override {
        ++calls;
        switch (mode_) {
            case Mode::DestroyOtherNow:
                Object::DestroyImmediate(other->gameObject());
                break;
            case Mode::DeactivateSelf:
                gameObject()->SetActive(false);
                break;
            case Mode::DisableOther:
                other->SetEnabled(false);
                break;
            case Mode::Throw:
                throw std::runtime_error("boom");
        }
    }
    int calls = 0;

  private:
    Mode mode_;
};

TEST_F(TriggerMessagesTest, HandlersThatWreckTheSceneStopOnlyTheMessagesOfWhatTheyWrecked) {
    using Mode = Wrecker::Mode;
    const std::vector<std::string> all{"gate entered runner", "runner entered gate", "gate2 entered runner",
                                       "runner entered gate2"};
    struct Case {
        Mode mode;
        std::vector<std::string> expected;
    } cases[] = {
        {Mode::DestroyOtherNow, {"gate entered runner"}},
        {Mode::DisableOther, {"gate entered runner"}},
        {Mode::DeactivateSelf, {"gate entered runner", "gate2 entered runner", "runner entered gate2"}},
        {Mode::Throw, all},
    };
    for (const Case& c : cases) {
        RestartWorld();
        log.clear();
        auto* gate = Gate("gate", 0);
        auto* wrecker = gate->AddComponent<Wrecker>(c.mode);
        Gate("gate2", 0);
        Runner({0, 0, 0}, 0);
        Frames(6);
        EXPECT_EQ(wrecker->calls, 1);
        EXPECT_EQ(log, c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(log_.Contains("boom"), c.mode == Mode::Throw);
    }
}

// On a child collider: destroys the object that carries the body, which would hear the message next.
class DestroysBodyObject : public Component {
  public:
    explicit DestroysBodyObject(int* calls) : calls_(calls) {}
    void OnTriggerEntered(Collider*) override {
        ++*calls_;
        Object::DestroyImmediate(transform()->parent()->gameObject());
    }

  private:
    int* calls_;  // outlives the component, which goes down with the body's object
};

TEST_F(TriggerMessagesTest, AHandlerThatDestroysTheBodysObjectStopsItsMessages) {
    Gate("gate", 2);
    int calls = 0;
    ProbeOnBody()->AddComponent<DestroysBodyObject>(&calls);
    Seconds(0.3f);  // AddressSanitizer reports any visit to the destroyed body
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered probe"}));
}

// Destroys the other object and then its own, with components after it and messages still queued for both.
class DestroysBoth : public Component {
  public:
    explicit DestroysBoth(int* calls) : calls_(calls) {}
    void OnTriggerEntered(Collider* other) override {
        ++*calls_;
        Object::DestroyImmediate(other->gameObject());
        Object::DestroyImmediate(gameObject());
    }

  private:
    int* calls_;
};

TEST_F(TriggerMessagesTest, AHandlerThatDestroysTheOtherObjectAndItsOwnEndsTheirMessages) {
    auto* gate = Gate("gate", 0);
    int calls = 0;
    gate->AddComponent<DestroysBoth>(&calls);
    gate->AddComponent<Recorder>(&log);  // after the handler: never called
    Gate("gate2", 0);
    Runner({0, 0, 0}, 0);
    Frames(6);  // AddressSanitizer reports any visit to either destroyed object
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered runner"}));
    EXPECT_EQ(world().FindGameObject("runner"), nullptr);
    EXPECT_EQ(world().FindGameObject("gate"), nullptr);
}

// A component that overrides one message hears it on every pass, beside one that overrides another.
class LeftOnly : public Component {
  public:
    explicit LeftOnly(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerLeft(Collider* other) override {
        log_->push_back("left-only left " + other->gameObject()->name());
    }

  private:
    std::vector<std::string>* log_;
};

class EnteredOnly : public Component {
  public:
    explicit EnteredOnly(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEntered(Collider* other) override {
        log_->push_back("entered-only entered " + other->gameObject()->name());
    }

  private:
    std::vector<std::string>* log_;
};

TEST_F(TriggerMessagesTest, ComponentOverridingOneHookHearsItThroughRepeatedPasses) {
    Gate("a", 3);
    Gate("b", 6);
    auto* runner = GameObject::Create("runner");
    runner->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    runner->AddComponent<Mover>(10.0f);
    runner->AddComponent<LeftOnly>(&log);
    runner->AddComponent<EnteredOnly>(&log);
    Seconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a entered runner", "entered-only entered a", "a left runner",
                                             "left-only left a", "b entered runner", "entered-only entered b",
                                             "b left runner", "left-only left b"}));
}

// What changes between steps is seen by the next one: a resized box, a transform replaced by a RectTransform
// and a listener added to an object that has heard messages before.
TEST_F(TriggerMessagesTest, ResizedBoxesReplacedTransformsAndLateListenersAreNoticed) {
    auto* gate = MakeBox("gate", {0, 0, 3}, {6, 2, 1}, true);
    auto* runner = Runner({0, 0, 0}, 0);
    Frames(3);
    EXPECT_TRUE(log.empty());
    gate->GetComponent<BoxCollider>()->SetSize({6, 2, 6});  // now reaches the standing runner
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"runner entered gate"}));
    log.clear();

    runner->AddComponent<RectTransform>();
    runner->transform()->SetPosition({0, 0, 20});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"runner left gate"}));
    log.clear();

    // The gate has heard messages with no listener, and quiet steps went by since; one added now hears
    // the next pass.
    Frames(5);
    gate->AddComponent<Recorder>(&log);
    runner->transform()->SetPosition({0, 0, 3});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered runner", "runner entered gate"}));
}

// A collider without a body keeps what was read of it until it or anything above it changes; each change
// here brings a gate onto a standing runner.
TEST_F(TriggerMessagesTest, AStaticColliderIsReadAgainWhenItOrAnythingAboveItChanges) {
    struct Case {
        const char* what;
        void (*change)(Transform* holder, GameObject* gate);
    };
    const Case cases[] = {
        {"its parent moved",
         [](Transform* holder, GameObject*) {
             holder->SetPosition({0, 0, -5});
         }},
        {"its grandparent turned",
         [](Transform* holder, GameObject*) { holder->parent()->SetRotation(Quaternion::Euler(0, 180, 0)); }},
        {"its box grew",
         [](Transform*, GameObject* gate) {
             gate->GetComponent<BoxCollider>()->SetSize({6, 2, 21});
         }},
        // The gate's transform tells the physics of a move through the colliders on it, newest first.
        {"the older of two colliders on it stayed and its parent moved",
         [](Transform* holder, GameObject* gate) {
             auto* newer = gate->AddComponent<BoxCollider>();
             newer->SetIsTrigger(true);
             World::Current().StepFrames(1);
             Object::DestroyImmediate(newer);
             holder->SetPosition({0, 0, -5});
         }},
        {"the newer of two colliders on it stayed and its parent moved",
         [](Transform* holder, GameObject* gate) {
             auto* older = gate->GetComponent<BoxCollider>();
             auto* newer = gate->AddComponent<BoxCollider>();
             newer->SetSize({6, 2, 1});
             newer->SetIsTrigger(true);
             World::Current().StepFrames(1);
             Object::DestroyImmediate(older);
             holder->SetPosition({0, 0, -5});
         }},
        {"it became solid and back",
         [](Transform*, GameObject* gate) {
             gate->GetComponent<BoxCollider>()->SetSize({6, 2, 21});
             gate->GetComponent<BoxCollider>()->SetIsTrigger(false);
             gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* top = GameObject::Create("top");
        top->transform()->SetPosition({0, 0, 5});
        auto* holder = GameObject::Create("holder", top->transform());
        auto* gate = MakeBox("gate", {0, 0, 10}, {6, 2, 1}, true);
        gate->transform()->SetParent(holder->transform(), true);
        auto* runner = Runner({0, 0, 0}, 0);
        Frames(3);
        ASSERT_TRUE(log.empty());
        c.change(holder->transform(), gate);
        Frames(2);
        EXPECT_EQ(log, (std::vector<std::string>{"runner entered gate"}));
        Object::Destroy(top);
        Object::Destroy(runner);
        Frames(1);
        log.clear();
    }
}

// When armed, destroys a component elsewhere on hearing an enter.
class DestroysOnEnter : public Component {
  public:
    void OnTriggerEntered(Collider*) override {
        if (target) Object::DestroyImmediate(std::exchange(target, nullptr));
    }
    Component* target = nullptr;
};

// A listener added to an object that already has one shares its messages, and a listener destroyed by an
// earlier handler of the same step is not called.
TEST_F(TriggerMessagesTest, AListenerAddedLaterHearsAndOneDestroyedByAnEarlierHandlerDoesNot) {
    auto* runner = Runner({0, 0, 20}, 0);  // registered first, so it hears first
    auto* destroyer = runner->AddComponent<DestroysOnEnter>();
    auto* gate = Gate("gate", 0);
    auto pass = [&] {
        runner->transform()->SetPosition({0, 0, 0});
        Frames(2);
        runner->transform()->SetPosition({0, 0, 20});
        Frames(2);
    };
    pass();
    log.clear();

    gate->AddComponent<EnteredOnly>(&log);
    pass();
    EXPECT_EQ(log, (std::vector<std::string>{"runner entered gate", "gate entered runner",
                                             "entered-only entered runner", "runner left gate",
                                             "gate left runner"}));
    log.clear();

    destroyer->target = gate->GetComponent<Recorder>();
    pass();  // AddressSanitizer reports a call to the destroyed recorder
    EXPECT_EQ(log, (std::vector<std::string>{"runner entered gate", "entered-only entered runner",
                                             "runner left gate"}));
}

// A collider moved under a body's object belongs to that body from the next step; moved away again, to none,
// and its pair with a static trigger ends.
TEST_F(TriggerMessagesTest, AColliderChangingParentChangesItsBody) {
    Gate("gate", 0);
    auto* body = GameObject::Create("body");
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<Recorder>(&log);
    auto* probe = MakeBox("probe", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    Frames(2);
    EXPECT_TRUE(log.empty());  // no body on either side
    probe->transform()->SetParent(body->transform());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered probe", "body entered gate"}));
    log.clear();
    probe->transform()->SetParent(nullptr);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate left probe"}));
    EXPECT_EQ(physics().stats().pairs, 0);
}

// The body is looked for again only below where it came or went: two levels down here.
TEST_F(TriggerMessagesTest, ABodyAddedOrDisabledAboveARegisteredColliderChangesItsBody) {
    Gate("gate", 0);
    auto* holder = GameObject::Create("holder");
    holder->AddComponent<Recorder>(&log);
    auto* arm = GameObject::Create("arm", holder->transform());
    auto* probe = MakeBox("probe", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    probe->transform()->SetParent(arm->transform());
    Frames(2);
    EXPECT_TRUE(log.empty());
    auto* body = holder->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered probe", "holder entered gate"}));
    log.clear();
    body->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate left probe"}));
    EXPECT_EQ(physics().stats().pairs, 0);
}

TEST_F(TriggerMessagesTest, ATurnedTriggerBoxCountsItsShapeNotItsBounds) {
    // A 2x2 box turned 45 degrees about y spans about +-1.41 in x and z; its bounds' corners lie outside it.
    auto* gate = Gate("gate", 0);
    gate->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
    gate->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    auto* runner = Runner({1.2f, 0, 1.2f}, 0);
    runner->GetComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    runner->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Frames(2);
    EXPECT_TRUE(log.empty());
    runner->transform()->SetPosition({0.5f, 0, 0.5f});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate entered runner", "runner entered gate"}));
}

}  // namespace
