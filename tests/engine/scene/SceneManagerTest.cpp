/*
 * Exercises scene loading and unloading through builder callbacks registered by name. A request
 * only returns an AsyncOperation; the work happens when the test steps a frame, so results are
 * checked after Frames(1). Builders create objects without naming a scene, and the manager places
 * them in the one being loaded. Single loads replace what is there, additive loads join it, and a
 * builder that throws is rolled back with its message kept on the operation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class SceneManagerTest : public testing_support::WorldTest {
protected:
    SceneManagerTest() {
        // Registration order sets the build index: Boot is 0, Level1 is 1 and Broken is 2. Tests
        // that use an index depend on this order.
        scenes().AddToBuild("Boot", [](Scene) { GameObject::Create("Manager"); });
        scenes().AddToBuild("Level1", [](Scene) {
            GameObject* root = GameObject::Create("Track");
            GameObject::Create("Piece", root->transform());
        });
        scenes().AddToBuild("Broken", [](Scene) {
            // An object is created before the throw so that the rollback has something to remove.
            GameObject::Create("HalfBuilt");
            throw std::runtime_error("bad level file");
        });
    }
    SceneManager& scenes() { return world().scenes(); }
};

TEST_F(SceneManagerTest, LoadCompletesOnALaterFrameAndObjectsLandInTheLoadedScene) {
    AsyncOperation boot = scenes().LoadSceneAsync("Boot");
    EXPECT_FALSE(boot.isDone()) << "a load is never instant";
    EXPECT_EQ(scenes().sceneCount(), 0);
    Frames(1);
    ASSERT_TRUE(boot.isDone());
    EXPECT_EQ(scenes().GetActiveScene().name(), "Boot");

    AsyncOperation level = scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
    Frames(1);
    ASSERT_TRUE(level.isDone());
    Scene l1 = scenes().GetSceneByName("Level1");
    EXPECT_EQ(l1.buildIndex(), 1);
    EXPECT_EQ(l1.path(), "Scenes/Level1");
    EXPECT_EQ(world().FindGameObject("Piece")->scene(), l1) << "children are built into the loading scene";
    EXPECT_EQ(scenes().GetActiveScene().name(), "Boot") << "an additive load keeps the active scene";

    scenes().SetActiveScene(l1);
    EXPECT_EQ(GameObject::Create("Spawned")->scene(), l1) << "new objects go to the active scene";
}

TEST_F(SceneManagerTest, UnloadByBuildIndexDestroysItsObjectsAndFallsBackToTheFirstScene) {
    scenes().LoadSceneAsync("Boot");
    scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
    // Both queued loads finish within this one frame.
    Frames(1);
    // Level1 is made active first, so unloading it also forces the manager to choose another
    // active scene.
    scenes().SetActiveScene(scenes().GetSceneByName("Level1"));
    // The Ref tests false once its object is destroyed, which lets the test observe the
    // destruction without touching a dead pointer.
    Ref<GameObject> track(world().FindGameObject("Track"));
    AsyncOperation op = scenes().UnloadSceneAsync(1);
    Frames(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(track);
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene().name(), "Boot");
    EXPECT_FALSE(scenes().GetSceneByName("Level1").isLoaded());
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryLoadedScene) {
    scenes().LoadSceneAsync("Boot");
    Frames(1);
    // With no mode given the load is a single one, so Boot and its Manager object go.
    scenes().LoadSceneAsync("Level1");
    Frames(1);
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(world().FindGameObject("Manager"), nullptr);
}

TEST_F(SceneManagerTest, AFailingBuilderLeavesNothingHalfBuiltAndReportsWhy) {
    AsyncOperation op = scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Frames(1);
    // A failed operation still counts as done, so callers waiting on isDone() must also check
    // failed().
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.failed());
    EXPECT_EQ(op.error(), "bad level file");
    EXPECT_EQ(world().FindGameObject("HalfBuilt"), nullptr);
    EXPECT_EQ(scenes().sceneCount(), 0);
    EXPECT_EQ(log_.Count(LogLevel::Error, "Failed to load scene 'Broken': bad level file"), 1);
}

TEST_F(SceneManagerTest, UnknownSceneNamesFailWithAMessage) {
    AsyncOperation op = scenes().LoadSceneAsync("Nowhere");
    Frames(1);
    EXPECT_TRUE(op.failed());
    EXPECT_TRUE(log_.Contains("Scene 'Nowhere' is not in the build list"));
}

}  // namespace
