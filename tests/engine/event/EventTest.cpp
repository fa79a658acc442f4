/*
 * Has listeners append strings to one shared log and compares that log with the exact sequence
 * expected, which fixes the order, removal and snapshot rules of Event. A Listener carries a tag,
 * so an entry such as "b1" shows both who was called and with which value. Tests that raise more
 * than once and compare in between clear the log first, so the second raise is judged alone.
 * Several tests remove a listener, destroy one, or destroy the event itself from inside a running
 * raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

struct Listener : Component {
    std::string tag;
    void OnPing(int v) { g_calls.push_back(tag + std::to_string(v)); }
    void OnOther(int v) { g_calls.push_back(tag + "other" + std::to_string(v)); }
};

void FreeListener(int v) {
    g_calls.push_back("free" + std::to_string(v));
}

class EventTest : public testing_support::WorldTest {
  protected:
    // GoogleTest builds a new fixture for each test, so clearing here keeps entries of an earlier
    // test out of the next comparison.
    EventTest() { g_calls.clear(); }
    Listener* Make(const std::string& tag) {
        auto* l = GameObject::Create(tag)->AddComponent<Listener>();
        l->tag = tag;
        return l;
    }
};

TEST_F(EventTest, RaisesInOrderAddedAndRemovesByIdentity) {
    Event<int> e;
    Listener* a = Make("a");
    Listener* b = Make("b");
    e.AddListener(a, &Listener::OnPing);
    e.AddListener(b, &Listener::OnPing);
    e.AddListener(a, &Listener::OnOther);
    e.AddListener(&FreeListener);
    ListenerToken lambda = e.AddListener([](int v) { g_calls.push_back("lambda" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a1", "b1", "aother1", "free1", "lambda1"}));

    g_calls.clear();
    e.RemoveListener(a, &Listener::OnPing);   // same object, same method
    e.RemoveListener(b, &Listener::OnOther);  // never added: nothing happens
    e.RemoveListener(&FreeListener);
    e.RemoveListener(lambda);
    e.Raise(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b2", "aother2"}));
}

TEST_F(EventTest, RaisingWithoutListenersDoesNothing) {
    Event<> e;
    EXPECT_NO_THROW(e.Raise());
    EXPECT_EQ(e.listenerCount(), 0u);
}

TEST_F(EventTest, ARaiseCallsTheListenersPresentWhenItStarted) {
    Event<int> e;
    Listener* a = Make("a");
    Listener* b = Make("b");
    // Added first, so it runs before b. Its removal of b and addition of a leave the list of
    // Raise(1) as it was: b still gets 1, and a is first called by Raise(2).
    e.AddListener([&](int) {
        g_calls.push_back("first");
        e.RemoveListener(b, &Listener::OnPing);
        e.AddListener(a, &Listener::OnPing);
    });
    e.AddListener(b, &Listener::OnPing);
    e.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "b1"})) << "snapshot: removal and addition wait";
    g_calls.clear();
    e.Raise(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "a2"}));
}

TEST_F(EventTest, ARaiseWithinARaiseCallsWhatWasListedWhenItBegan) {
    Event<int> e;
    Listener* b = Make("b");
    e.AddListener([&](int v) {
        g_calls.push_back("outer" + std::to_string(v));
        // Without this guard the inner Raise(2) would come back here and raise again without end.
        if (v != 1) return;
        e.RemoveListener(b, &Listener::OnPing);
        e.Raise(2);
    });
    e.AddListener(b, &Listener::OnPing);
    e.Raise(1);
    // The outer raise logs "outer1" and removes b, the inner one finds just the lambda and logs
    // "outer2", then the outer one goes on with its own list and logs "b1".
    EXPECT_EQ(g_calls, (std::vector<std::string>{"outer1", "outer2", "b1"}))
        << "removed before the inner raise began, during the outer one";
    EXPECT_EQ(e.listenerCount(), 1u);
}

TEST_F(EventTest, AnEventDestroyedByItsOwnListenerFinishesTheRaiseUnderWay) {
    auto e = std::make_unique<Event<int>>();
    Listener* a = Make("a");
    e->AddListener([&](int) {
        g_calls.push_back("first");
        e.reset();
    });
    e->AddListener(a, &Listener::OnPing);
    e->Raise(4);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "a4"}));
}

TEST_F(EventTest, ADestroyedListenerIsNeverCalled) {
    Event<int> e;
    Listener* a = Make("a");
    Listener* b = Make("b");
    // b is already in the list of this raise when it dies. Unlike a removal, which waits for the
    // next raise, destruction counts at once, so b is skipped and a still runs.
    e.AddListener([&](int) { Object::DestroyImmediate(b->gameObject()); });
    e.AddListener(b, &Listener::OnPing);
    e.AddListener(a, &Listener::OnPing);
    e.Raise(7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a7"}));
}

TEST_F(EventTest, AddingTheSameListenerTwiceNeedsTwoRemovals) {
    Event<int> e;
    Listener* a = Make("a");
    e.AddListener(a, &Listener::OnPing);
    e.AddListener(a, &Listener::OnPing);
    // Takes out one of the two equal entries, so Raise(3) logs "a3" once.
    e.RemoveListener(a, &Listener::OnPing);
    e.Raise(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a3"}));
}

}  // namespace
