/*
 * Checks the probe that tells the runner what it stands on, and the pads that make it jump. The
 * probe tests lay boxes on different layers, hang a GroundCheck under a SplineCharacter and read
 * the location state that reaches the character. The pad tests put bodies inside a trigger box and
 * read the forces a recording Target received. Both step the world with Frames before they look at
 * a result.
 */
#include <gtest/gtest.h>

#include "RunnerRig.h"
#include "runner/GroundCheck.h"
#include "runner/IJumpTarget.h"
#include "runner/Jumper.h"
#include "support/TestWorld.h"

using namespace runner_test;
using engine::Vector3;
using State = CharacterLocationState;

namespace {

class GroundProbeTest : public testing_support::WorldTest {
  protected:
    GroundCheck* Probe(Vector3 at) {
        content::NameRunnerLayers();
        auto* root = engine::GameObject::Create("Runner");
        character_ = root->AddComponent<SplineCharacter>();
        auto* body = root->AddComponent<engine::Rigidbody>();
        // A kinematic body is not pulled down by gravity, so the probe stays at the height the
        // test gave it.
        body->SetIsKinematic(true);
        // Kept inactive until the position and both layer masks are set, so the component first
        // runs with its final setup.
        auto* probe = engine::GameObject::CreateInactive("GroundCheck", root->transform());
        probe->transform()->SetPosition(at);
        auto* check = probe->AddComponent<GroundCheck>();
        check->GroundLayer = engine::LayerMask::Of(content::kGroundLayer);
        check->PlatformLayer = engine::LayerMask::Of(content::kPlatformLayer);
        probe->SetActive(true);
        return check;
    }
    SplineCharacter* character_ = nullptr;
};

TEST_F(GroundProbeTest, ReportsWhatLiesUnderItGroundFirst) {
    // Ground top at y = 0 for z < 10, a platform top at y = 0 for 10 < z < 20 and ground again below it at
    // y = -0.05, nothing beyond.
    AddBox("Ground", content::kGroundLayer, {0, -0.5f, 0}, {4, 1, 20});
    AddBox("Platform", content::kPlatformLayer, {0, -0.5f, 15}, {4, 1, 10});
    AddBox("Under", content::kGroundLayer, {0, -0.55f, 25}, {4, 1, 10});
    AddBox("Wall", 0, {0, -0.5f, 40}, {4, 1, 10});
    GroundCheck* check = Probe({0, 0.05f, 5});
    EXPECT_NEAR(check->rayDistance(), 0.15f, 1e-6f);
    struct Case {
        Vector3 at;
        State expected;
    };
    // From y = 0.05 the 0.15 ray reaches down to -0.1, which covers the tops at 0 and the one at
    // -0.05. From y = 0.3 it ends at 0.15 and misses the ground. The box at z = 40 is within reach
    // but on neither layer, so it counts as air just like the empty space at z = 60.
    for (Case c : {Case{{0, 0.05f, 5}, State::OnGround}, Case{{0, 0.05f, 15}, State::OnPlatform},
                   Case{{0, 0.05f, 25}, State::OnGround}, Case{{0, 0.3f, 5}, State::OnAir},
                   Case{{0, 0.05f, 40}, State::OnAir}, Case{{0, 0.05f, 60}, State::OnAir}}) {
        SCOPED_TRACE(testing::Message() << c.at.z << " " << c.at.y);
        check->transform()->SetPosition(c.at);
        Frames(2);
        EXPECT_EQ(character_->CurrentCharacterLocationState(), c.expected);
    }
    // The length stays what it was on creation.
    EXPECT_NEAR(check->rayDistance(), 0.15f, 1e-6f);
}

TEST_F(GroundProbeTest, TheFirstStepLeavesNone) {
    AddBox("Ground", content::kGroundLayer, {0, -0.5f, 0}, {4, 1, 20});
    Probe({0, 0.05f, 0});
    std::vector<State> previous;
    // Added before the first frame runs, so the first report is caught. Further frames on the same
    // ground must raise nothing, hence a list of one.
    character_->OnCharacterLocationChanged.AddListener(
        [&](State) { previous.push_back(character_->PreviousCharacterLocationState()); });
    Frames(3);
    EXPECT_EQ(previous, std::vector<State>{State::None});
}

// Keeps the force of each Jump call, so a test can compare both the number and the strength of the
// launches.
struct Target : engine::Component, IJumpTarget {
    std::vector<float> jumps;
    void Jump(float force) override { jumps.push_back(force); }
};

// The force is changed after the base handler has run, so 900 reaches the target only if the pad
// reads its force once OnTriggered has returned.
struct StrongPad : Jumper {
    void OnTriggered() override {
        Jumper::OnTriggered();
        SetJumpForce(900.0f);
    }
};

class JumperTest : public testing_support::WorldTest {
  protected:
    // The target sits on the object with the body while the collider is on a child, so the pad has
    // to find its way from the collider it touched up to the target.
    Target* MakeTarget(const char* name, Vector3 at) {
        auto* root = engine::GameObject::Create(name);
        root->transform()->SetPosition(at);
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* target = root->AddComponent<Target>();
        auto* child = engine::GameObject::Create("Collider", root->transform());
        child->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return target;
    }
};

TEST_F(JumperTest, LaunchesOnlyTheFirstJumpTarget) {
    auto* pad = AddBox("Pad", 0, {0, 0, 0}, {2, 1, 2}, true)->gameObject()->AddComponent<Jumper>();
    // A body without a jump target passes first and leaves the pad armed.
    auto* stray = engine::GameObject::Create("Stray");
    stray->transform()->SetPosition({0, 0, 0});
    stray->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    stray->AddComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_TRUE(pad->isActive());
    Target* first = MakeTarget("First", {0, 0, 0});
    Frames(2);
    // Second comes to the same spot after First has used up the pad. First stays in the box for
    // all four frames and still gets a single launch with the default force of 500.
    Target* second = MakeTarget("Second", {0, 0, 0});
    Frames(2);
    EXPECT_EQ(first->jumps, std::vector<float>{500.0f});
    EXPECT_TRUE(second->jumps.empty());
    EXPECT_FALSE(pad->isActive());
}

TEST_F(JumperTest, AnOverrideMayChangeTheForceBeforeItIsRead) {
    AddBox("Pad", 0, {0, 0, 0}, {2, 1, 2}, true)->gameObject()->AddComponent<StrongPad>();
    Target* target = MakeTarget("Target", {0, 0, 0});
    Frames(2);
    EXPECT_EQ(target->jumps, std::vector<float>{900.0f});
}

}  // namespace
