/*
 * Checks the order in which component hooks fire as objects are activated, updated, reparented,
 * deactivated and destroyed. Probe components append to one journal shared by the whole file; a
 * test changes objects, lets time pass with Frames or Seconds, and compares what Take returns with
 * the expected sequence. Since Take also empties the journal, a list holds only what happened
 * since the last call. Callbacks installed on a probe make changes in the middle of a frame.
 * Components that do not journal cover exceptions, app messages and the count of per-frame calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Records every hook as "<object>.<hook>" into a shared journal.
std::vector<std::string> g_journal;

// A callback runs after its hook has been noted, so whatever it triggers lands behind that entry:
// "S.Update" comes before the "N.OnCreate" it causes.
class Probe : public Component {
public:
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onCreate;

    void OnCreate() override {
        Note("OnCreate");
        if (onCreate) onCreate(*this);
    }
    void OnActivate() override { Note("OnActivate"); }
    void BeforeFirstFrame() override { Note("BeforeFirstFrame"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void AfterUpdate() override { Note("AfterUpdate"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnDestroyed() override { Note("OnDestroyed"); }

private:
    // Also runs from OnDestroyed, so the owning object and its name must still be readable at that
    // point.
    void Note(const char* hook) { g_journal.push_back(gameObject()->name() + "." + hook); }
};

class LifecycleTest : public testing_support::WorldTest {
protected:
    // The journal outlives a single test while the fixture is built anew for each, so leftovers of
    // the previous test are dropped here.
    LifecycleTest() { g_journal.clear(); }

    // A root starts inactive; a child is active itself and waits for its parent.
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::CreateInactive(name);
        // Under an inactive parent, or on an inactive root, adding the probe journals nothing; its
        // hooks wait for the SetActive(true) in the test.
        go->AddComponent<Probe>();
        return go;
    }
    // Tests also call this and ignore the result, to discard the entries of their setup before the
    // step they examine.
    std::vector<std::string> Take() {
        auto out = g_journal;
        g_journal.clear();
        return out;
    }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, ActivationRunsParentFirstAndStartsBeforeFirstUpdateOnce) {
    GameObject* parent = Make("P");
    Make("C", parent->transform());
    parent->SetActive(true);
    // OnCreate and OnActivate come as a pair per object, not as two passes over the tree.
    // BeforeFirstFrame is absent because it waits for the next frame.
    EXPECT_EQ(Take(), (Journal{"P.OnCreate", "P.OnActivate", "C.OnCreate", "C.OnActivate"}));

    Frames(1);
    // Within a frame each hook is a pass over both objects: C.BeforeFirstFrame precedes P.Update,
    // and C.Update precedes P.AfterUpdate.
    EXPECT_EQ(Take(), (Journal{"P.BeforeFirstFrame", "C.BeforeFirstFrame", "P.Update", "C.Update", "P.AfterUpdate",
                               "C.AfterUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"P.Update", "C.Update", "P.AfterUpdate", "C.AfterUpdate"}));
}

TEST_F(LifecycleTest, DeactivationRunsChildrenFirstAndReactivationDoesNotRecreate) {
    GameObject* parent = Make("P");
    Make("C", parent->transform());
    parent->SetActive(true);
    Frames(1);
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"C.OnDeactivate", "P.OnDeactivate"}));
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "inactive objects do not update";

    parent->SetActive(true);
    Frames(1);
    // OnActivate repeats, but OnCreate and BeforeFirstFrame do not: they ran once before the first
    // Take and belong to the component's life, not to an activation.
    EXPECT_EQ(Take(), (Journal{"P.OnActivate", "C.OnActivate", "P.Update", "C.Update", "P.AfterUpdate",
                               "C.AfterUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedOnlyWhenFirstActivated) {
    GameObject* go = Make("A");
    EXPECT_TRUE(Take().empty());
    // Frames pass while the object is inactive to show that creation is tied to activation and is
    // not merely put off to the next frame.
    Frames(2);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"A.OnCreate", "A.OnActivate"}));
}

TEST_F(LifecycleTest, DestroyDeactivatesFirstThenDestroysAtEndOfFrameChildrenFirst) {
    GameObject* parent = Make("P");
    Make("C", parent->transform());
    parent->SetActive(true);
    Frames(1);
    Take();

    Ref<GameObject> ref(parent);
    // The request comes from inside the parent's own Update, the first callback of the frame, so
    // the rest of the list shows how much still runs after it.
    parent->GetComponent<Probe>()->onUpdate = [](Probe& p) { Object::Destroy(p.gameObject()); };
    Frames(1);
    // Both still update and run AfterUpdate in the frame of the request; destruction comes last.
    EXPECT_EQ(Take(), (Journal{"P.Update", "C.Update", "P.AfterUpdate", "C.AfterUpdate", "C.OnDeactivate",
                               "P.OnDeactivate", "C.OnDestroyed", "P.OnDestroyed"}));
    EXPECT_FALSE(ref) << "a Ref to a destroyed object reads empty";
    EXPECT_TRUE(ref.expired());
}

TEST_F(LifecycleTest, ObjectsCreatedInUpdateStartNextFrame) {
    GameObject* spawner = Make("S");
    spawner->SetActive(true);
    Frames(1);
    Take();
    spawner->GetComponent<Probe>()->onUpdate = [this](Probe& p) {
        p.onUpdate = nullptr;
        GameObject* n = Make("N");
        n->SetActive(true);
    };
    Frames(1);
    // N is created and activated at once, inside S.Update, but gets neither Update nor AfterUpdate
    // in this frame although both passes were still to finish.
    EXPECT_EQ(Take(), (Journal{"S.Update", "N.OnCreate", "N.OnActivate", "S.AfterUpdate"}));
    Frames(1);
    // N catches up with BeforeFirstFrame ahead of the whole update pass, so it comes even before
    // S.Update.
    EXPECT_EQ(Take(), (Journal{"N.BeforeFirstFrame", "S.Update", "N.Update", "S.AfterUpdate", "N.AfterUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingALaterObjectMidFrameSkipsItsUpdate) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    a->SetActive(true);
    b->SetActive(true);
    Frames(1);
    Take();
    // A was created first and updates first, so B is switched off while its own Update is still
    // due in the same pass.
    a->GetComponent<Probe>()->onUpdate = [b](Probe&) { b->SetActive(false); };
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"A.Update", "B.OnDeactivate", "A.AfterUpdate"}));
}

TEST_F(LifecycleTest, DestroyImmediateDuringAFrameIsSafe) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    a->SetActive(true);
    b->SetActive(true);
    Frames(1);
    Take();
    Ref<GameObject> rb(b);
    a->GetComponent<Probe>()->onUpdate = [b](Probe& p) {
        p.onUpdate = nullptr;
        Object::DestroyImmediate(b);
    };
    Frames(1);
    // Unlike Destroy, both of B's last hooks run inside the call, ahead of A.AfterUpdate, and B
    // gets no Update in this frame.
    EXPECT_EQ(Take(), (Journal{"A.Update", "B.OnDeactivate", "B.OnDestroyed", "A.AfterUpdate"}));
    EXPECT_FALSE(rb);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
    GameObject* a = Make("A");
    a->SetActive(true);
    Ref<GameObject> ref(a);
    Object::Destroy(a, 0.5f);
    // The checks fall at 0.4 s and 0.6 s in total, a tenth of a second either side of the 0.5 s
    // delay, which leaves room for the length of a frame.
    Seconds(0.4f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DisablingAComponentDeactivatesOnlyIt) {
    GameObject* a = Make("A");
    a->SetActive(true);
    Frames(1);
    Take();
    auto* p = a->GetComponent<Probe>();
    p->SetEnabled(false);
    Frames(1);
    // The frame adds no Update or AfterUpdate for the disabled probe, while the object itself
    // stays active.
    EXPECT_EQ(Take(), (Journal{"A.OnDeactivate"}));
    EXPECT_TRUE(a->activeInHierarchy());
    p->SetEnabled(true);
    // Enabling calls OnActivate straight away, without waiting for a frame and without a second
    // OnCreate.
    EXPECT_EQ(Take(), (Journal{"A.OnActivate"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = GameObject::CreateInactive("Hidden");
    GameObject* a = Make("A");
    a->SetActive(true);
    Take();
    a->transform()->SetParent(hidden->transform());
    EXPECT_EQ(Take(), (Journal{"A.OnDeactivate"}));
    EXPECT_FALSE(a->activeInHierarchy());
    // Only the state inherited from the parent changed; the object's own flag is kept apart from
    // it.
    EXPECT_TRUE(a->activeSelf());
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheNextComponentStillUpdates) {
    GameObject* bad = GameObject::Create("Bad");
    bad->AddComponent<Thrower>();
    GameObject* good = Make("Good");
    good->SetActive(true);
    Frames(1);
    // The logged text names the component's class, the object, the hook and the exception's
    // message, so a change to any of these fails here.
    EXPECT_EQ(log_.Count(LogLevel::Error, "Exception in Thrower on 'Bad' during Update: boom"), 1);
    auto j = Take();
    // Searches for one entry instead of comparing the list, because the journal still holds Good's
    // creation and activation hooks.
    EXPECT_NE(std::find(j.begin(), j.end(), "Good.Update"), j.end());
    Frames(1);
    EXPECT_EQ(log_.errors(), 2) << "the thrower keeps running and keeps being caught";
}

TEST_F(LifecycleTest, AppPauseAndQuitReachEveryLiveComponent) {
    struct Listener : Component {
        int pauses = 0, resumes = 0, quits = 0;
        // The conditional yields one of the two counters itself, so the increment changes that
        // member and not a copy.
        void OnAppPause(bool paused) override { (paused ? pauses : resumes)++; }
        void OnAppQuit() override { ++quits; }
    };
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    auto* b = GameObject::Create("B")->AddComponent<Listener>();
    world().SendAppPause(true);
    world().SendAppPause(false);
    world().SendAppQuit();
    for (auto* l : {a, b}) {
        EXPECT_EQ(l->pauses, 1);
        EXPECT_EQ(l->resumes, 1);
        EXPECT_EQ(l->quits, 1);
    }
}

// A per-frame hook is called wherever a class up to the component's declares it, in the open or not; a
// class that overrides none is never called, not even once to find that out.
class UpdatesInItsBase : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};
class UpdatesThroughItsBase final : public UpdatesInItsBase {};
class UpdatesPrivately final : public Component {
public:
    int updates = 0;

private:
    void AfterUpdate() override { ++updates; }
};
class DoesNothingPerFrame final : public Component {};

TEST_F(LifecycleTest, PerFrameHooksReachOverridesWhereverDeclaredAndSkipClassesWithNone) {
    GameObject* go = GameObject::Create("A");
    auto* viaBase = go->AddComponent<UpdatesThroughItsBase>();
    auto* hidden = go->AddComponent<UpdatesPrivately>();
    for (int i = 0; i < 20; ++i) go->AddComponent<DoesNothingPerFrame>();
    const std::int64_t before = world().frameStats().componentCalls;
    Frames(3);
    EXPECT_EQ(viaBase->updates, 3);
    EXPECT_EQ(hidden->updates, 3);
    // Two overriding components over three frames make 6 calls. Calling the twenty idle ones as
    // well would add 60.
    EXPECT_EQ(world().frameStats().componentCalls - before, 6);
}

}  // namespace
