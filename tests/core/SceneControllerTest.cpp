/*
 * Runs SceneController against a booted set of managers and compares the order of its events with
 * the scenes really present in the world. A request passes through a delay, the unloading of the
 * old level, the load itself and a settling time, and further requests are refused until that is
 * over. The fixture writes each event into one recorder, so a test can check order and timing
 * across different events. Tests that care only about a second step clear the recorder after the
 * first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

namespace {

class SceneControllerTest : public testing_support::WorldTest {
  protected:
    SceneControllerTest() {
        // Build indices follow this order after the boot scene at 0: Level1 is 1 and Other is 3,
        // which the lookup test relies on.
        m_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}, {"Level2"}}),
                                           {"Other", "Test"});
        controller_ = m_.scenes;
        events_.Watch(controller_->OnSceneStartedLoading, "started");
        events_.Watch(controller_->OnSceneLoaded, "loaded");
        events_.Watch(controller_->OnSceneUnLoaded, "unloaded");
        events_.Watch(controller_->OnSceneUnloading, "unloading");
        controller_->OnSceneInfo.AddListener([this](engine::Scene scene, bool loaded) {
            events_.Record("info " + scene.name() + (loaded ? " true" : " false"));
        });
    }
    // The extra 0.1 s leaves room for the frames spent on loading between the two waits; without
    // it the settling could still be running on return.
    void LoadAndSettle(const std::string& scene) {
        controller_->LoadScene(scene);
        Seconds(SceneController::kLoadDelay + SceneController::kSettleDelay + 0.1f);
    }
    // Counts instead of answering yes or no, because additive loading can hold the same scene
    // twice, as the redirect test shows.
    int LoadedCount(const std::string& name) {
        int n = 0;
        for (int i = 0; i < world().scenes().sceneCount(); ++i)
            n += world().scenes().GetSceneAt(i).name() == name;
        return n;
    }

    testing_support::ManagerSet m_;
    SceneController* controller_ = nullptr;
    testing_support::EventRecorder events_;
};

TEST_F(SceneControllerTest, RequestsDuringALoadAreDropped) {
    const float requested = engine::Time::time();
    controller_->LoadScene("Level1");
    controller_->LoadScene("Level1");
    EXPECT_TRUE(controller_->loadingInProgress());
    Seconds(1.0f);
    controller_->LoadScene("Level2");
    Seconds(1.5f);
    // Dropped means not queued: had the Level2 request been kept, a second load would be under way
    // by now, 2.5 s after the first request.
    EXPECT_FALSE(controller_->loadingInProgress());
    EXPECT_EQ(LoadedCount("Level1"), 1);
    EXPECT_EQ(LoadedCount("Level2"), 0);
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"started", "loaded", "info Level1 true"}));
    // 2 s wait, one frame for the load, 0.2 s settling.
    EXPECT_NEAR(events_.timeOf("started") - requested, 2.0f, 0.02f);
    EXPECT_NEAR(events_.timeOf("loaded") - requested, 2.2f, 0.04f);
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(SceneControllerTest, TheOldLevelIsUnloadedBeforeTheNewOneStartsLoading) {
    LoadAndSettle("Level1");
    events_.Clear();
    std::string activeWhenLoaded;
    // Reads the active scene inside the event, so it proves the switch to Level2 happens before
    // OnSceneLoaded is raised, not just some time after.
    controller_->OnSceneLoaded.AddListener(
        [&] { activeWhenLoaded = world().scenes().GetActiveScene().name(); });

    LoadAndSettle("Level2");
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"info Level1 false", "unloaded", "started", "loaded",
                                                         "info Level2 true"}));
    EXPECT_EQ(LoadedCount("Level1"), 0);
    EXPECT_EQ(activeWhenLoaded, "Level2");
}

TEST_F(SceneControllerTest, ASceneWithoutLevelInItsNameIsNotAnnouncedAsLoaded) {
    const engine::Scene activeBefore = world().scenes().GetActiveScene();
    LoadAndSettle("Other");
    EXPECT_EQ(LoadedCount("Other"), 1);
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"started", "info Other true"}));
    // A scene whose name lacks "Level" is added beside the others without becoming the active one.
    EXPECT_EQ(world().scenes().GetActiveScene(), activeBefore);
}

TEST_F(SceneControllerTest, ALoadedTestSceneRedirectsEveryRequest) {
    world().scenes().LoadSceneAsync("Test", engine::LoadSceneMode::Additive);
    Frames(1);
    LoadAndSettle("Level1");
    EXPECT_EQ(LoadedCount("Level1"), 0);
    // One copy was loaded directly above, and the request for Level1 added the second.
    EXPECT_EQ(LoadedCount("Test"), 2);
    EXPECT_EQ(events_.count("loaded"), 1);
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "Test");
}

TEST_F(SceneControllerTest, AFailedLoadAnnouncesNothingAndAcceptsTheNextRequest) {
    // The name contains "Level", so a missing "loaded" event can only come from the failure and
    // not from the naming rule. The object made before the throw checks that a half-built scene is
    // cleared away.
    world().scenes().AddToBuild("FailingLevel", [](engine::Scene) {
        engine::GameObject::Create("Half built");
        throw std::runtime_error("bad layout");
    });
    LoadAndSettle("FailingLevel");
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"started"}));
    EXPECT_EQ(LoadedCount("FailingLevel"), 0);
    EXPECT_EQ(world().FindGameObject("Half built"), nullptr);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "bad layout"), 1);
    EXPECT_FALSE(controller_->loadingInProgress());

    LoadAndSettle("Level1");
    EXPECT_EQ(LoadedCount("Level1"), 1);
    EXPECT_EQ(events_.count("loaded"), 1);
}

TEST_F(SceneControllerTest, ExplicitUnloadReturnsToTheBootScene) {
    LoadAndSettle("Level1");
    events_.Clear();
    controller_->UnloadScene("Level1");
    // The active scene changes within the call itself, while the unloading needs frames to finish.
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "Boot");
    Frames(2);
    // An explicit unload raises "unloading" first; replacing a level through LoadScene does not.
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"unloading", "info Level1 false", "unloaded"}));
    EXPECT_EQ(LoadedCount("Level1"), 0);
}

TEST_F(SceneControllerTest, LooksUpScenesByPathAndIndex) {
    EXPECT_EQ(controller_->GetScene("Level1"), 1);
    EXPECT_EQ(controller_->GetScene("Other"), 3);
    EXPECT_EQ(controller_->GetScene("Scenes/Boot"), 0);
    EXPECT_EQ(controller_->GetScene("Nowhere"), 2);
    EXPECT_EQ(controller_->GetCurrentScene("Boot").buildIndex(), 0);
    EXPECT_EQ(controller_->GetCurrentScene(0).name(), "Boot");
    EXPECT_FALSE(controller_->GetCurrentScene("Level1").isLoaded());
}

}  // namespace
