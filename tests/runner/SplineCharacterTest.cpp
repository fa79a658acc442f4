/*
 * Checks the runner's location and slide states and the order in which its events go out. SetUp
 * subscribes to three events and turns each into a line of text with the states as they are at
 * that moment. One comparison of log therefore covers the order, the number of events and what a
 * listener sees. The last test reaches the slide methods through SplineTriggerController and a
 * follower instead.
 */
#include "runner/SplineCharacter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/spline/SplineFollower.h"
#include "runner/SplineTriggerController.h"
#include "support/TestWorld.h"

using namespace Orv::SplineMovementSystem;
using State = CharacterLocationState;

namespace {

class SplineCharacterTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        character_ = engine::GameObject::Create("Runner")->AddComponent<SplineCharacter>();
        // The numbers are the enum's values: 0 is None, 1 OnAir, 2 OnGround and 3 OnPlatform. The
        // current state is read back from the character as well, to show that it is already
        // updated when the event goes out.
        character_->OnCharacterLocationChanged.AddListener([this](State s) {
            log.push_back("location " + std::to_string(static_cast<int>(s)) + " cur " +
                          std::to_string(static_cast<int>(character_->CurrentCharacterLocationState())) +
                          " prev " +
                          std::to_string(static_cast<int>(character_->PreviousCharacterLocationState())) +
                          (character_->IsSliding() ? " sliding" : ""));
        });
        // The sign tells whether IsSliding was true during the event. The tests expect "start+"
        // and "stop-", which means that the flag changes before the listeners are called.
        character_->OnSlideStart.AddListener(
            [this] { log.push_back(std::string("start") + (character_->IsSliding() ? "+" : "-")); });
        character_->OnSlideStop.AddListener(
            [this] { log.push_back(std::string("stop") + (character_->IsSliding() ? "+" : "-")); });
    }
    SplineCharacter* character_ = nullptr;
    std::vector<std::string> log;
};

TEST_F(SplineCharacterTest, LocationChangesRaiseOnceAndKeepThePreviousState) {
    EXPECT_EQ(character_->CurrentCharacterLocationState(), State::None);
    character_->TryChangeLocationState(State::OnGround);
    character_->TryChangeLocationState(State::OnGround);
    character_->TryChangeLocationState(State::OnAir);
    // If this repeat were accepted, OnAir would become its own previous state and the OnGround
    // checked below would be lost.
    character_->TryChangeLocationState(State::OnAir);
    EXPECT_EQ(log, (std::vector<std::string>{"location 2 cur 2 prev 0", "location 1 cur 1 prev 2"}));
    EXPECT_EQ(character_->PreviousCharacterLocationState(), State::OnGround);
}

TEST_F(SplineCharacterTest, SlideRunsOnGroundInsideASlideArea) {
    // Entering in the air only marks the area; the slide starts on landing, once.
    character_->TryChangeLocationState(State::OnAir);
    character_->OnEnterSlideArea();
    EXPECT_TRUE(character_->IsInSlideArea());
    EXPECT_FALSE(character_->IsSliding());
    // Drops what the steps in the air have logged, so the next comparison holds the landing alone.
    log.clear();
    character_->TryChangeLocationState(State::OnGround);
    character_->OnEnterSlideArea();
    // The location event comes first and already sees the new states; the slide flag is set before its event.
    EXPECT_EQ(log, (std::vector<std::string>{"location 2 cur 2 prev 1", "start+"}));

    // A platform stops the slide inside the area; ground starts it again.
    log.clear();
    character_->TryChangeLocationState(State::OnPlatform);
    character_->TryChangeLocationState(State::OnGround);
    // The platform's location line still says sliding because that event goes out before the slide
    // is stopped; "stop-" follows with the flag cleared.
    EXPECT_EQ(log, (std::vector<std::string>{"location 3 cur 3 prev 2 sliding", "stop-",
                                             "location 2 cur 2 prev 3", "start+"}));

    log.clear();
    character_->OnExitSlideArea();
    // The second exit finds no slide to stop, so a single stop is logged.
    character_->OnExitSlideArea();
    EXPECT_EQ(log, (std::vector<std::string>{"stop-"}));
    EXPECT_FALSE(character_->IsInSlideArea());
}

TEST_F(SplineCharacterTest, TriggerHandlersReachTheRunnerAboveTheFollower) {
    auto* controller = engine::GameObject::Create("Triggers")->AddComponent<SplineTriggerController>();
    // Without ground under the runner, entering the area would mark it but start no slide, and the
    // IsSliding check below would fail.
    character_->TryChangeLocationState(State::OnGround);
    // The follower hangs on a child, so the controller has to search upwards from it to reach the
    // character.
    auto* child = engine::GameObject::Create("Follower", character_->transform());
    auto* follower = child->AddComponent<engine::SplineFollower>();
    controller->OnEnterSlideArea(follower);
    EXPECT_TRUE(character_->IsSliding());
    controller->OnExitSlideArea(follower);
    EXPECT_FALSE(character_->IsInSlideArea());

    // A follower without a runner above it, or none at all, is ignored.
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<engine::SplineFollower>();
    controller->OnEnterSlideArea(stray);
    controller->OnFinishTriggered(stray);
    controller->OnEnterSlideArea(nullptr);
    EXPECT_FALSE(character_->IsInSlideArea());
}

}  // namespace
