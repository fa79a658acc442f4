/*
 * Checks that the runner's two permissions, to move forward and to be steered, follow the flow of
 * the level. BootManagers sets up the game and level managers and the runner is created after
 * them. The tests then start and finish levels, raise stage results or report the finish, and read
 * the two flags.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "engine/object/GameObject.h"
#include "runner/SplineCharacter.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

using namespace Orv::SplineMovementSystem;

namespace {

class RunnerFlowTest : public testing_support::WorldTest {
  protected:
    SplineCharacter* Runner() {
        return engine::GameObject::Create("Runner")->AddComponent<SplineCharacter>();
    }
    // Moving and Stopped are not opposites: with just one of the flags set both return false, so a
    // half-made change fails whichever of them is expected.
    bool Moving(SplineCharacter* c) { return c->CanMoveForward() && c->IsControlable(); }
    bool Stopped(SplineCharacter* c) { return !c->CanMoveForward() && !c->IsControlable(); }
};

TEST_F(RunnerFlowTest, TheLevelStartFreesTheRunnerAndAStageResultStopsIt) {
    auto managers =
        testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}, {"Level2"}}));
    SplineCharacter* runner = Runner();
    EXPECT_TRUE(Stopped(runner));
    managers.levels->StartLevel();
    EXPECT_TRUE(Moving(runner));
    managers.game->OnStageSuccess.Raise();
    EXPECT_TRUE(Stopped(runner));
    // The level is finished and started again to show that a success does not leave the runner
    // stopped for good.
    managers.levels->FinishLevel();
    managers.levels->StartLevel();
    EXPECT_TRUE(Moving(runner));
    managers.game->OnStageFail.Raise();
    EXPECT_TRUE(Stopped(runner));

    // Deactivated, it hears nothing.
    runner->gameObject()->SetActive(false);
    managers.levels->FinishLevel();
    managers.levels->StartLevel();
    EXPECT_TRUE(Stopped(runner));
}

TEST_F(RunnerFlowTest, TheFinishCompletesTheStageOnceAndOnlyAfterTheLevelStarted) {
    auto managers = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
    testing_support::EventRecorder events;
    events.Watch(managers.game->OnStageSuccess, "success");
    SplineCharacter* runner = Runner();
    // A finish before the start must not count, and it must not use up the one success either,
    // since the call after StartLevel still has to raise it.
    runner->OnFinishTriggered();
    EXPECT_EQ(events.count("success"), 0);
    managers.levels->StartLevel();
    runner->OnFinishTriggered();
    runner->OnFinishTriggered();
    EXPECT_EQ(events.count("success"), 1);
    EXPECT_TRUE(Stopped(runner));
}

TEST_F(RunnerFlowTest, WithoutTheManagersTheRunnerNeverMoves) {
    SplineCharacter* runner = Runner();
    // With no managers to report to, the call must simply return and leave both flags off.
    runner->OnFinishTriggered();
    Frames(2);
    EXPECT_TRUE(Stopped(runner));
}

}  // namespace
