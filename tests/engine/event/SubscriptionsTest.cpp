/*
 * Ties listeners to the active period of a component, or to a scope, through Subscriptions, and
 * checks that exactly those listeners go away again. Activating a Listening component subscribes
 * it to its owner's event and to the global g_hub, and deactivating it clears both. Handlers write
 * to g_calls, whose order shows who was subscribed and when. g_hub and g_calls outlive a single
 * test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/Subscriptions.h"
#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;
Event<int> g_hub;  // as a static hub's event

// Stands for a manager: an engine object with an event member.
struct Owner : Component {
    Event<int> OnPing;
};

// Listens on activation and stops on deactivation, as the game's components do.
struct Listening : Component {
    // May stay null. Listen then adds nothing for the owner's event, while the hub listener is
    // still added.
    Owner* owner = nullptr;
    std::string tag;
    Subscriptions subs;

    void OnActivate() override {
        subs.Listen(owner, &Owner::OnPing, this, &Listening::Heard);
        subs.Listen(g_hub, [this](int v) { g_calls.push_back(tag + "hub" + std::to_string(v)); });
    }
    // Must undo all that OnActivate added, otherwise a second activation would leave two entries
    // and log twice.
    void OnDeactivate() override { subs.Clear(); }
    void Heard(int v) { g_calls.push_back(tag + std::to_string(v)); }
};

class SubscriptionsTest : public testing_support::WorldTest {
  protected:
    SubscriptionsTest() {
        g_calls.clear();
        g_hub.RemoveAllListeners();
        owner_ = GameObject::Create("Owner")->AddComponent<Owner>();
    }
    // The lambdas in g_hub capture a raw component pointer, so none may stay behind for a later
    // test to raise.
    ~SubscriptionsTest() override { g_hub.RemoveAllListeners(); }

    Listening* Make(const std::string& tag, Owner* owner) {
        // Starts inactive because OnActivate reads owner: the field has to be set before
        // SetActive(true) runs it.
        GameObject* go = GameObject::CreateInactive(tag);
        auto* l = go->AddComponent<Listening>();
        l->owner = owner;
        l->tag = tag;
        go->SetActive(true);
        return l;
    }

    Owner* owner_ = nullptr;
};

TEST_F(SubscriptionsTest, DeactivationRemovesExactlyTheListenersActivationAdded) {
    const ListenerToken other =
        owner_->OnPing.AddListener([](int v) { g_calls.push_back("other" + std::to_string(v)); });
    Listening* a = Make("a", owner_);
    Listening* b = Make("b", owner_);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);  // back, now after b
    owner_->OnPing.Raise(1);
    g_hub.Raise(2);
    // Switching a off took its entries out and switching it on appended new ones, so b comes
    // before a in both events. The plain listener was added first and keeps its place.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"other1", "b1", "a1", "bhub2", "ahub2"}));

    g_calls.clear();
    b->gameObject()->SetActive(false);
    EXPECT_TRUE(b->subs.empty());
    owner_->OnPing.Raise(3);
    g_hub.Raise(4);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"other3", "a3", "ahub4"}));
    owner_->OnPing.RemoveListener(other);
}

TEST_F(SubscriptionsTest, AMissingOwnerAddsNothingAndAGoneOneIsSkippedOnRemoval) {
    Listening* alone = Make("alone", nullptr);
    g_hub.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"alonehub1"})) << "the hub listener still counts";

    Listening* l = Make("l", owner_);
    Object::DestroyImmediate(owner_->gameObject());
    l->gameObject()->SetActive(false);  // the owner's event is gone: only the hub listener is removed
    alone->gameObject()->SetActive(false);
    EXPECT_EQ(g_hub.listenerCount(), 0u);
}

TEST_F(SubscriptionsTest, AMemberListenerDestroyedDuringARaiseIsNotCalled) {
    Make("a", owner_);
    Listening* b = Make("b", owner_);
    Subscriptions killer;
    killer.Listen(owner_, &Owner::OnPing, [b](int) { Object::DestroyImmediate(b->gameObject()); });
    // The order was a, b, killer, and b would have logged "b5" before dying. Switching b off and
    // on makes it a, killer, b.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);  // b now listens after the killer
    // b is destroyed once the raise has taken its list: removing b's listener cannot stop this raise.
    owner_->OnPing.Raise(5);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a5"}));
}

TEST_F(SubscriptionsTest, GoingOutOfScopeRemovesTheListeners) {
    {
        Subscriptions subs;
        subs.Listen(g_hub, [](int) { g_calls.push_back("scoped"); });
        subs.Listen(owner_, &Owner::OnPing, [](int) { g_calls.push_back("scoped"); });
    }
    g_hub.Raise(1);
    owner_->OnPing.Raise(1);
    EXPECT_TRUE(g_calls.empty());
    // An empty log could also come from entries that are kept but skipped; the count shows that
    // they are really gone.
    EXPECT_EQ(owner_->OnPing.listenerCount(), 0u);
}

}  // namespace
