#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class BlobShadowTest : public testing_support::WorldTest {
  protected:
    BlobShadowTest() {
        // A slab whose top is at y = 1.
        auto* box = world().CreateGameObject("Ground")->AddComponent<BoxCollider>();
        box->SetCenter({0, 0.5f, 0});
        box->SetSize({20, 1, 20});
    }
    // A unit cube's box under `model`.
    static std::optional<BlobShadowPlacement> Under(const Matrix4x4& model) {
        return PlaceBlobShadow(model, Bounds(Vector3::zero(), Vector3::one()));
    }
};

Vector3 Column(const Matrix4x4& m, int c) {
    return {m(0, c), m(1, c), m(2, c)};
}

}  // namespace

TEST_F(BlobShadowTest, LiesOnTheGroundBelowFollowingTheFootprintAndFadingWithHeight) {
    // A box 2 wide and 0.5 deep resting on the ground, turned a quarter about y.
    auto resting = Under(Matrix4x4::TRS({3, 1.5f, 2}, Quaternion::Euler(0, 90, 0), {2, 1, 0.5f}));
    ASSERT_TRUE(resting.has_value());
    const Vector3 at = resting->model.MultiplyPoint3x4(Vector3::zero());
    EXPECT_TRUE(Approximately(at, {3, 1 + blob_shadow::kLift, 2}, 1e-4f));
    EXPECT_NEAR(resting->strength, 1.0f, 1e-4f);
    // Its long side runs along the box's own long side, which the turn laid along z.
    const Vector3 across = Column(resting->model, 0), along = Column(resting->model, 2);
    EXPECT_NEAR(std::fabs(across.z), 2 * blob_shadow::kMargin, 1e-3f);
    EXPECT_NEAR(std::fabs(along.x), 2 * blob_shadow::kMargin * blob_shadow::kMinRoundness, 1e-3f)
        << "the short axis is kept from vanishing";

    // The same cube on the ground and floating 5 m above it.
    auto low = Under(Matrix4x4::Translate({0, 1.5f, 0}));
    auto high = Under(Matrix4x4::Translate({0, 6.5f, 0}));
    ASSERT_TRUE(low.has_value() && high.has_value());
    EXPECT_NEAR(high->model.MultiplyPoint3x4(Vector3::zero()).y, 1 + blob_shadow::kLift, 1e-4f);
    EXPECT_LT(high->strength, low->strength * 0.7f);
    EXPECT_GT(Column(high->model, 0).magnitude(), Column(low->model, 0).magnitude() * 1.3f)
        << "higher up, the shadow spreads";
}

TEST_F(BlobShadowTest, NoGroundWithinReachMeansNoShadow) {
    EXPECT_FALSE(Under(Matrix4x4::Translate({0, 1.5f + blob_shadow::kReach + 1, 0})).has_value());
    EXPECT_FALSE(Under(Matrix4x4::Translate({30, 3, 0})).has_value()) << "beside the ground";
    EXPECT_FALSE(Under(Matrix4x4::Translate({0, -2, 0})).has_value()) << "below it";
}
