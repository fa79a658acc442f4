/*
 * Covers two ways of reaching a single instance, plus the component base class and the event hubs.
 * GameManager::Instance only searches and yields null when it finds nothing, whereas
 * RoutineHost::Instance creates its object on demand. Both must notice that a remembered instance
 * has been destroyed and look again. Log lines are checked throughout, since a duplicate is
 * reported there and ordinary use must stay silent.
 */
#include <gtest/gtest.h>

#include "core/ComponentSingleton.h"
#include "core/EventManager.h"
#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "core/InterfaceBase.h"
#include "core/RoutineHost.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Compared as a whole, so the double space before the dash matters. The adjacent literals join
// into one string.
constexpr const char* kDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "Init "
    "scene and destroying all instances";

class SingletonTest : public testing_support::WorldTest {
  protected:
    GameManager* AddGameManager() { return GameObject::Create("GameManager")->AddComponent<GameManager>(); }
};

TEST_F(SingletonTest, NoInstanceYieldsNothingAndLogsNothing) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(SingletonTest, OneInstanceIsReturnedEveryTimeWithoutLogging) {
    GameManager* manager = AddGameManager();
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(SingletonTest, TwoInstancesLogOnceThenYieldTheFirstFound) {
    GameManager* first = AddGameManager();
    AddGameManager();
    // The call that discovers the duplicate logs and yields null. Later calls return the first one
    // found and stay quiet, so callers must cope with a single null.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    ASSERT_EQ(log_.errors(), 1);
    EXPECT_EQ(log_.lines().back().message, kDuplicateError);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(SingletonTest, InactiveDuplicateStillCountsButIsNeverReturned) {
    GameManager* active = AddGameManager();
    GameObject* hidden = GameObject::CreateInactive("Spare");
    hidden->AddComponent<GameManager>();
    // The search for duplicates includes inactive objects, so the hidden spare is enough to
    // trigger the error even though only the active manager is handed out afterwards.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Error, "[Singleton]"), 1);
    EXPECT_EQ(GameManager::Instance(), active);
}

TEST_F(SingletonTest, DestroyedInstanceIsSearchedForAgain) {
    GameManager* first = AddGameManager();
    ASSERT_EQ(GameManager::Instance(), first);
    engine::Object::Destroy(first->gameObject());
    // Until the end of the frame the object still exists and stays the instance.
    EXPECT_EQ(GameManager::Instance(), first);
    Frames(1);
    // A remembered pointer must not outlive its object: after the frame ends the search starts
    // over and finds nothing.
    EXPECT_EQ(GameManager::Instance(), nullptr);

    GameManager* second = AddGameManager();
    EXPECT_EQ(GameManager::Instance(), second);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(SingletonTest, ComponentSingletonCreatesOneObjectNamedAfterItsType) {
    // Establishes that no host exists yet, so the object found below must have been made by
    // Instance().
    ASSERT_EQ(world().FindComponent<RoutineHost>(), nullptr);
    RoutineHost* host = RoutineHost::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "RoutineHost");
    EXPECT_EQ(RoutineHost::Instance(), host);
    EXPECT_EQ(world().FindComponents<RoutineHost>().size(), 1u);

    engine::Object::Destroy(host->gameObject());
    Frames(1);
    RoutineHost* fresh = RoutineHost::Instance();
    // Comparing the address with the old host would prove little, since freed memory may be
    // reused; the test counts the live components instead.
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(world().FindComponents<RoutineHost>().size(), 1u);
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(SingletonTest, ComponentSingletonAdoptsAnExistingComponent) {
    RoutineHost* placed = GameObject::Create("Placed")->AddComponent<RoutineHost>();
    // The search comes before creation, so a component placed by hand is used whatever its object
    // is called.
    EXPECT_EQ(RoutineHost::Instance(), placed);
    EXPECT_EQ(world().FindComponents<RoutineHost>().size(), 1u);
}

// Records what the base reports at the moment of destruction.
struct DestroyProbe : Orv::InterfaceBase {
    // -1 means the hook has not run, 0 that it ran before the base counted as destroyed, 1 that it
    // ran after. It is static because the probe itself is gone when the test reads it.
    static inline int destroyedSeen = -1;
    void OnDestroyed() override {
        // The base call has to come first: isDestroyed() is read right after it and is expected to
        // be true by then.
        InterfaceBase::OnDestroyed();
        destroyedSeen = isDestroyed() ? 1 : 0;
    }
};

TEST_F(SingletonTest, InterfaceBaseReportsDestructionThroughItsInterface) {
    GameObject* go = GameObject::Create("Held");
    auto* probe = go->AddComponent<DestroyProbe>();
    Orv::IComponent* held = probe;
    EXPECT_FALSE(held->isDestroyed());
    EXPECT_EQ(held->gameObject(), go);
    EXPECT_EQ(held->transform(), go->transform());
    EXPECT_EQ(held->component(), probe);

    // The static value lasts for the whole process, so it is reset in case the test is repeated.
    DestroyProbe::destroyedSeen = -1;
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(DestroyProbe::destroyedSeen, 1);
}

TEST_F(SingletonTest, HubEventsWithoutListenersDoNothing) {
    Orv::Core::EventManager::OnRemoteUpdated.Raise();
    Orv::Core::EventManager::OnLevelDataChange.Raise();
    EventManager::OnIdleUpgradeIncomeTriggered.Raise();
    EventManager::OnEndGameMoney.Raise(3, engine::Vector3{});
    EXPECT_EQ(log_.lines().size(), 0u);
}

}  // namespace
