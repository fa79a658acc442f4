/*
 * Tests how game moments choose the live camera. Each virtual camera registers with the
 * CameraManager when its object is activated; the manager raises the chosen one to priority 11 and
 * lowers the listed others to 10. The engine's brain then blends to the highest priority on the
 * next frame. The tests therefore check priorities right after an event, but step a frame before
 * asking the brain.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "runner/CameraBrain.h"
#include "runner/CameraManager.h"
#include "runner/CameraTarget.h"
#include "runner/VirtualCameraBase.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

namespace {

class CameraTest : public testing_support::WorldTest {
  protected:
    // The managers come first, because without them cameras do not register and the camera manager
    // does not react to events.
    void BootWithCameras() {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        manager_ = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        auto* main = engine::GameObject::Create("Main Camera");
        main->AddComponent<engine::Camera>();
        brain_ = main->AddComponent<engine::CameraBrain>();
        main->AddComponent<::CameraBrain>();
    }
    // Builds the object inactive so that the engine camera and the role are both in place when
    // activation registers the role with the manager.
    template <class Role>
    Role* Camera(const char* name) {
        auto* go = engine::GameObject::CreateInactive(name);
        go->AddComponent<engine::VirtualCamera>();
        auto* role = go->AddComponent<Role>();
        go->SetActive(true);
        return role;
    }
    static int Priority(VirtualCameraBase* c) { return c->Camera()->Priority(); }
    // Searches the manager's list by identity, since two cameras may have the same role type.
    bool Listed(VirtualCameraBase* c) const {
        for (const auto& r : manager_->VirtualCameras)
            if (r == c) return true;
        return false;
    }

    testing_support::ManagerSet managers_;
    CameraManager* manager_ = nullptr;
    engine::CameraBrain* brain_ = nullptr;
};

TEST_F(CameraTest, EachCameraTakesOverOnItsMomentWithAHalfSecondEaseInOut) {
    BootWithCameras();
    auto* initial = Camera<VirtualCameraInitial>("Initial");
    auto* runner = Camera<VirtualCameraRunner>("Runner");
    auto* endGame = Camera<VirtualCameraEndGame>("EndGame");
    EXPECT_EQ(manager_->VirtualCameras.size(), 3u);
    ASSERT_TRUE(manager_->CameraBrain);

    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(manager_->CurrentActiveCamera(), initial);
    EXPECT_EQ(Priority(initial), 11);
    EXPECT_EQ(Priority(runner), 10);
    EXPECT_EQ(brain_->DefaultBlend().style, engine::BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain_->DefaultBlend().time, 0.5f);
    // The priorities changed at once, but the brain picks its camera only when a frame runs.
    Frames(1);
    EXPECT_EQ(brain_->ActiveVirtualCamera(), initial->Camera());

    managers_.levels->StartLevel();
    EXPECT_EQ(Priority(runner), 11);
    EXPECT_EQ(Priority(initial), 10);
    Frames(1);
    EXPECT_EQ(brain_->ActiveVirtualCamera(), runner->Camera());
    EXPECT_TRUE(brain_->IsBlending());
    // 0.55 s is just past the 0.5 s blend, so the blend must be over.
    Seconds(0.55f);
    EXPECT_FALSE(brain_->IsBlending());

    EventManager::OnEndGameStart.Raise();
    EXPECT_EQ(manager_->CurrentActiveCamera(), endGame);
    EXPECT_EQ(Priority(endGame), 11);
    EXPECT_EQ(Priority(runner), 10);
}

TEST_F(CameraTest, AskingForTheCurrentCameraChangesNothing) {
    BootWithCameras();
    auto* initial = Camera<VirtualCameraInitial>("Initial");
    manager_->ActivateCamera(initial, 0.5f);
    // The blend and the priority are set to values an activation would overwrite with ease-in-out
    // and 11. Finding them untouched proves that the second request returned early.
    brain_->SetDefaultBlend({engine::BlendStyle::Linear, 3.0f});
    initial->Camera()->SetPriority(4);
    manager_->ActivateCamera(initial, 0.5f);
    EXPECT_EQ(brain_->DefaultBlend().style, engine::BlendStyle::Linear);
    EXPECT_EQ(Priority(initial), 4);
}

TEST_F(CameraTest, OnlyListedCamerasAreLoweredAndTheListEmptiesWhenALoadStarts) {
    BootWithCameras();
    auto* initial = Camera<VirtualCameraInitial>("Initial");
    auto* runner = Camera<VirtualCameraRunner>("Runner");
    manager_->ActivateCamera(initial, 0.5f);
    runner->gameObject()->SetActive(false);  // unregisters; keeps its priority
    EXPECT_FALSE(Listed(runner));
    // 12 is neither the raised nor the lowered priority, so the 11 below can only come from the
    // activation.
    runner->Camera()->SetPriority(12);
    manager_->ActivateCamera(runner, 0.5f);  // need not be listed
    EXPECT_EQ(Priority(runner), 11);
    EXPECT_EQ(Priority(initial), 10);
    auto* outsider = Camera<VirtualCameraInitial>("Outsider");
    // Takes the camera off the list while its object stays active, so being listed, not being
    // active, decides whether it is lowered.
    manager_->RemoveCamera(outsider);
    outsider->Camera()->SetPriority(15);
    // Initial goes back to 11 while the unlisted outsider keeps 15 and runner keeps 11, so two
    // cameras now share the raised priority.
    manager_->ActivateCamera(initial, 0.5f);
    EXPECT_EQ(Priority(outsider), 15);
    EXPECT_EQ(Priority(runner), 11);  // deactivated before the switch: not lowered

    // The start of a load empties the list but leaves the current camera set. A camera activated
    // afterwards registers as usual, so the list holds that one alone.
    managers_.scenes->OnSceneStartedLoading.Raise();
    EXPECT_TRUE(manager_->VirtualCameras.empty());
    EXPECT_EQ(manager_->CurrentActiveCamera(), initial);
    auto* late = Camera<VirtualCameraRunner>("Late");
    EXPECT_EQ(manager_->VirtualCameras.size(), 1u);
    EXPECT_TRUE(Listed(late));
}

TEST_F(CameraTest, WithoutTheManagersNoCameraRegistersOrSwitches) {
    manager_ = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    auto* runner = Camera<VirtualCameraRunner>("Runner");
    EXPECT_TRUE(manager_->VirtualCameras.empty());
    // The event is static and can be raised without managers, but the manager never subscribed, so
    // no camera becomes current and runner stays at 10.
    EventManager::OnEndGameStart.Raise();
    Frames(1);
    EXPECT_EQ(manager_->CurrentActiveCamera(), nullptr);
    EXPECT_EQ(Priority(runner), 10);
}

TEST_F(CameraTest, TheTargetIsTheGraphicChildNotTheRoot) {
    BootWithCameras();
    auto* initial = Camera<VirtualCameraInitial>("Initial");
    auto* runner = Camera<VirtualCameraRunner>("Runner");
    // The gun stays inactive until its Graphic child and the target component exist, because
    // activation is when the target hands a transform to the cameras.
    auto* gun = engine::GameObject::CreateInactive("Gun");
    auto* graphic = engine::GameObject::Create("Graphic", gun->transform());
    gun->AddComponent<Orv::CameraSystem::CameraTarget>();
    gun->SetActive(true);
    // Both cameras get the same target, although only one of them can be live at a time.
    for (VirtualCameraBase* c :
         {static_cast<VirtualCameraBase*>(initial), static_cast<VirtualCameraBase*>(runner)}) {
        EXPECT_EQ(c->Camera()->Follow(), graphic->transform());
        EXPECT_EQ(c->Camera()->LookAt(), graphic->transform());
    }
    // Switching the target off clears Follow and LookAt, so the camera is not left pointing at an
    // inactive gun.
    gun->SetActive(false);
    EXPECT_EQ(runner->Camera()->Follow(), nullptr);
    EXPECT_EQ(runner->Camera()->LookAt(), nullptr);

    auto* bare = engine::GameObject::Create("Bare");
    // Follow was already null after the gun went off. Setting it first makes the null below
    // meaningful: a target without a graphic child overwrites Follow with null and does not fall
    // back to its own root.
    runner->Camera()->SetFollow(bare->transform());
    bare->AddComponent<Orv::CameraSystem::CameraTarget>();
    EXPECT_EQ(runner->Camera()->Follow(), nullptr);
}

}  // namespace
