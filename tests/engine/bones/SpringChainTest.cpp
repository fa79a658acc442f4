// The spring chain lags behind a turn of its root and settles back into its rest pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/bones/SpringChain.h"
#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

namespace {

// Turns the root of a three-bone chain and watches the bones over the following frames. MakeChain
// hangs the bones one under another and hands them to a SpringChain on a separate object; the
// tests then rotate the root, which the bones would follow rigidly without the spring. One test
// checks the lag and the return to rest, the other that the bend limit holds on each frame of
// several hard turns.
class SpringChainTest : public testing_support::WorldTest {
  protected:
    // Three bones, each 0.25 m along +z from the one before, under `root`.
    engine::SpringChain* MakeChain(engine::GameObject* root) {
        engine::Transform* parent = root->transform();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* bone = engine::GameObject::Create("Bone", parent);
            bone->transform()->SetLocalPosition({0, 0, i == 0 ? 0.0f : 0.25f});
            // Appended to the fixture's list, so MakeChain may be called once a test; a second
            // call would give its chain the bones of both.
            bones.push_back(bone->transform());
            parent = bone->transform();
        }
        // Inactive until the bones are assigned, so the chain does not wake with an empty list.
        engine::GameObject* chainObject = engine::GameObject::CreateInactive("Chain");
        auto* chain = chainObject->AddComponent<engine::SpringChain>();
        chain->bones = bones;
        chainObject->SetActive(true);
        return chain;
    }

    std::vector<engine::Transform*> bones;
};

TEST_F(SpringChainTest, ATurnedRootBendsTheChainWhichThenSettlesAtRest) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::SpringChain* chain = MakeChain(root);
    Frames(5);
    EXPECT_NEAR(engine::Quaternion::Angle(bones[2]->rotation(), engine::Quaternion::identity()), 0.0f, 1e-3f)
        << "a still root leaves the chain at rest";

    root->transform()->SetRotation(engine::Quaternion::Euler(0, 60, 0));
    Frames(1);
    // Measured against the root: a tip that followed rigidly would give 0 here.
    const float lag = engine::Quaternion::Angle(bones[2]->rotation(), root->transform()->rotation());
    EXPECT_GT(lag, 5.0f) << "the tip trails the turn";
    // Each of the three bones may bend by maxAngle from its parent, so the tip can be off by three
    // times that at most.
    EXPECT_LE(lag, 3 * chain->maxAngle + 1e-3f);
    Frames(120);
    EXPECT_NEAR(engine::Quaternion::Angle(bones[2]->rotation(), root->transform()->rotation()), 0.0f, 0.5f);
}

// A squashed, sharply turned root: no bone bends further than the limit from its parent, each frame.
TEST_F(SpringChainTest, NoBoneBendsPastTheLimitUnderASharpTurn) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->transform()->SetLocalScale({2.0f, 2.0f, 0.3f});
    engine::SpringChain* chain = MakeChain(root);
    chain->maxAngle = 30.0f;
    Frames(2);
    // The jumps are 170, then 70, then 150 degrees the short way round, each far beyond the 30
    // degree limit.
    for (float yaw : {170.0f, -120.0f, 90.0f}) {
        root->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        // Starts again for each turn, so that each one has to bend the chain by itself.
        float most = 0.0f;
        for (int frame = 0; frame < 10; ++frame) {
            Frames(1);
            // The bones were created without a rotation of their own, so the angle of the local
            // rotation from identity is the bend from the parent.
            for (engine::Transform* bone : bones)
                most = std::max(
                    most, engine::Quaternion::Angle(bone->localRotation(), engine::Quaternion::identity()));
        }
        EXPECT_GT(most, 20.0f) << "turned to " << yaw;
        EXPECT_LE(most, chain->maxAngle + 0.05f) << "turned to " << yaw;
    }
}

}  // namespace
