// The "Test" scene played headless from boot: 50 patrols walk the navigation surface for a minute while
// the player, steered by a scripted drag, walks the course to the finish and the confetti bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/KinematicCharacterController.h"
#include "content/CharacterArena.h"
#include "content/CharacterTemplate.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"

using namespace Orv::CharacterSystem;
using engine::Vector3;

namespace {

class CharacterArenaTest : public testing_support::WorldTest {
  protected:
    void Boot() {
        engine::Screen::Set(1080, 1920, 400.0f);
        input_ = std::make_shared<engine::ScriptedInput>();
        world().input().SetSource(input_);
        content::RegisterBuildList(world(), content::kTestScene);
        world().scenes().LoadSceneAsync(content::kBootScene);
        Frames(1);
        ASSERT_NE(SceneController::Instance(), nullptr);
        events_.Watch(SceneController::Instance()->OnSceneLoaded, "OnSceneLoaded");
        events_.Watch(GameManager::Instance()->OnStageSuccess, "OnStageSuccess");
        events_.Watch(GameManager::Instance()->OnStageFail, "OnStageFail");
    }

    std::shared_ptr<engine::ScriptedInput> input_;
    testing_support::EventRecorder events_;
};

TEST_F(CharacterArenaTest, PatrolsKeepToTheSurfaceWhileThePlayerWalksToTheFinish) {
    Boot();
    // The scene is announced at about 2.8 s; the drag starts after it and holds "forward" until the player is
    // past the finish line.
    const engine::Vector2 centre{540.0f, 960.0f};
    input_->Press(3.5, centre).MoveTo(3.55, centre + engine::Vector2{0.0f, 300.0f}, 0.2).Release(9.0);
    Seconds(3.4f);
    ASSERT_EQ(events_.count("OnSceneLoaded"), 1);
    auto* manager = CharacterManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->AICharacters.size(), 50u);
    ASSERT_NE(manager->Player(), nullptr);
    Character* player = manager->Player();
    auto* surface = engine::NavSurface::Find();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->isBaked());

    std::vector<engine::Ref<Character>> patrols(manager->AICharacters.begin(), manager->AICharacters.end());
    std::map<const Character*, Vector3> lastSeen;
    std::map<const Character*, float> walked;
    for (auto& p : patrols) lastSeen[p.get()] = p->transform()->position();
    int stuckWindows = 0, offSurface = 0;
    float worst = 0.0f;
    float finishedAt = -1.0f, highest = 0.0f;
    std::vector<KinematicCharacterController::ControllerState> playerStates;
    for (int second = 0; second < 60; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            if (finishedAt < 0 && events_.count("OnStageSuccess") > 0) finishedAt = world().time().time();
            if (player && manager->Player() == player) {
                auto state = player->GetComponent<KinematicCharacterController>()->State();
                if (playerStates.empty() || playerStates.back() != state) playerStates.push_back(state);
                highest = std::max(highest, player->transform()->position().y);
            }
            for (auto& p : patrols) {
                ASSERT_TRUE(p) << "a patrol died";
                const Vector3 at = p->transform()->position();
                walked[p.get()] += Vector3::Distance(at, lastSeen[p.get()]);
                lastSeen[p.get()] = at;
                // A body cuts the corners of its agent's path a little; the surface keeps its clearance from
                // every edge and obstacle, so a body within that of the surface stands on the ground it
                // covers.
                if (!surface->Contains(at, content::arena::kPatrolClearance, 0.3f)) ++offSurface;
                Vector3 nearest;
                if (!surface->Contains(at, 0.0f, 0.3f) && surface->SamplePosition(at, 3.0f, &nearest))
                    worst = std::max(worst, Vector3::Distance(nearest, at));
            }
        }
        // Each patrol walks at least 5 m in every 5 s.
        if (second % 5 == 4) {
            for (auto& p : patrols) {
                if (walked[p.get()] < 5.0f) ++stuckWindows;
                walked[p.get()] = 0.0f;
            }
        }
    }
    EXPECT_EQ(offSurface, 0);
    EXPECT_LT(worst, 0.6f);
    EXPECT_EQ(stuckWindows, 0);
    EXPECT_EQ(events_.count("OnStageSuccess"), 1);
    EXPECT_EQ(events_.count("OnStageFail"), 0);
    EXPECT_GT(finishedAt, 3.5f);
    // Under the ceiling, up the ramp, over the ledge's end (falling) and down again.
    using S = KinematicCharacterController::ControllerState;
    EXPECT_NEAR(highest, content::arena::kLedgeHeight, 0.05f);
    EXPECT_NE(std::find(playerStates.begin(), playerStates.end(), S::Falling), playerStates.end());
    EXPECT_EQ(playerStates.back(), S::Grounded);
    EXPECT_GT(player->transform()->position().z,
              content::arena::kFinishCentre.z - content::arena::kFinishSize.z);
}

TEST_F(CharacterArenaTest, TheConfettiBurstsWhenTheStageSucceeds) {
    Boot();
    Seconds(3.0f);
    engine::GameObject* confetti = world().FindGameObject("SuccessEffect");
    ASSERT_NE(confetti, nullptr);
    auto* effect = confetti->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(effect->particleCount(), 0);
    input_->Press(3.2, {540.0f, 960.0f}).Release(3.3);
    Seconds(0.5f);
    GameManager::Instance()->CompeleteStage(true);
    Frames(10);
    EXPECT_GT(effect->particleCount(), 0);
    int pieces = 0;
    for (auto* system : confetti->GetComponentsInChildren<engine::ParticleSystem>())
        pieces += system->particleCount();
    EXPECT_EQ(pieces, 200);
    EXPECT_EQ(world().FindGameObject("FailEffect")->GetComponent<engine::ParticleSystem>()->particleCount(),
              0);
}

}  // namespace
