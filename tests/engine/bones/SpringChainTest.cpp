// The spring chain lags behind a turn of its root and settles back into its rest pose.
#include <gtest/gtest.h>

#include "engine/bones/SpringChain.h"
#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

namespace {

class SpringChainTest : public testing_support::WorldTest {};

TEST_F(SpringChainTest, ATurnedRootBendsTheChainWhichThenSettlesAtRest) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    std::vector<engine::Transform*> bones;
    engine::Transform* parent = root->transform();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* bone = engine::GameObject::Create("Bone", parent);
        bone->transform()->SetLocalPosition({0, 0, i == 0 ? 0.0f : 0.25f});
        bones.push_back(bone->transform());
        parent = bone->transform();
    }
    engine::GameObject* chainObject = engine::GameObject::CreateInactive("Chain");
    auto* chain = chainObject->AddComponent<engine::SpringChain>();
    chain->bones = bones;
    chainObject->SetActive(true);
    Frames(5);
    EXPECT_NEAR(engine::Quaternion::Angle(bones[2]->rotation(), engine::Quaternion::identity()), 0.0f, 1e-3f)
        << "a still root leaves the chain at rest";

    root->transform()->SetRotation(engine::Quaternion::Euler(0, 60, 0));
    Frames(1);
    const float lag = engine::Quaternion::Angle(bones[2]->rotation(), root->transform()->rotation());
    EXPECT_GT(lag, 5.0f) << "the tip trails the turn";
    EXPECT_LE(lag, 3 * chain->maxAngle + 1e-3f);
    Frames(120);
    EXPECT_NEAR(engine::Quaternion::Angle(bones[2]->rotation(), root->transform()->rotation()), 0.0f, 0.5f);
}

}  // namespace
