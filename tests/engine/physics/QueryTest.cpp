/*
 * Checks what physics queries answer for a scene that each test builds itself from boxes, spheres
 * and capsules. The ray and closest-point expectations are surface positions worked out by hand
 * from each collider's centre, size and scale. Tests often change a transform or an active flag
 * and query again without running a frame, so the answers have to follow the scene as it stands at
 * the call. The last test covers the layer names and bit masks that the ray casts filter by.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

using namespace engine;
using physics_test::MakeBox;

namespace {

class QueryTest : public testing_support::WorldTest {};

TEST_F(QueryTest, DownwardRayCastsHonourLayerMasksDistanceAndTriggers) {
    auto* ground = MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10}, false);
    ground->SetLayer(8);
    auto* platform = MakeBox("platform", {0, 1, 0}, {2, 0.5f, 2}, false);
    platform->SetLayer(9);
    MakeBox("trigger", {0, 2, 0}, {2, 0.5f, 2}, true)->SetLayer(9);

    // The start is off centre in x and z, so the hit point also shows that both are carried
    // through. The platform's top is 1 + 0.25 = 1.25, which is 1.75 below y = 3.
    const Vector3 from(0.5f, 3, 0.25f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), &hit, 10, LayerMask::All()));
    EXPECT_EQ(hit.collider, platform->GetComponent<Collider>());  // the trigger above it is ignored
    EXPECT_TRUE(Approximately(hit.point, {0.5f, 1.25f, 0.25f}));
    EXPECT_TRUE(Approximately(hit.normal, Vector3::up()));
    EXPECT_NEAR(hit.distance, 1.75f, 1e-5f);
    EXPECT_EQ(hit.transform(), platform->transform());

    // Layer 8 alone lets the ray pass through the platform to the ground's top at -0.5 + 0.5 = 0,
    // a distance of 3.
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), &hit, 10, LayerMask::Of(8)));
    EXPECT_EQ(hit.collider->gameObject(), ground);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);

    // Three ways to miss: a range of 2.9 that ends just short of the ground at 3, a mask naming a
    // layer with no collider, and a direction that leads away from the scene.
    EXPECT_FALSE(Physics::Raycast(from, Vector3::down(), &hit, 2.9f, LayerMask::Of(8)));
    EXPECT_FALSE(Physics::Raycast(from, Vector3::down(), &hit, 10, LayerMask::Of(12)));
    EXPECT_FALSE(Physics::Raycast(from, Vector3::up(), &hit, 10, LayerMask::All()));
    // From inside a collider, that collider is not hit.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::down(), &hit, 10, LayerMask::All()));
    EXPECT_EQ(hit.collider->gameObject(), ground);

    // A collider that moved since the last step is found where it is now.
    platform->transform()->SetPosition({0, 2.5f, 0});
    // The platform's top is now 2.5 + 0.25 = 2.75. No frame has run since the move, and a stale
    // position would give 1.25.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), &hit, 10, LayerMask::Of(9)));
    EXPECT_NEAR(hit.point.y, 2.75f, 1e-5f);
}

TEST_F(QueryTest, BetweenStepsQueriesMissDeactivatedCollidersAndFindOnesActivatedInTheirPlace) {
    auto* far = MakeBox("far", {0, -0.5f, 0}, {10, 1, 10}, false);
    auto* near = MakeBox("near", {0, 1, 0}, {2, 0.5f, 2}, false);
    // This is the single frame of the test. The queries below all run without another one, so
    // deactivating and creating colliders must show up in them at once.
    Frames(1);
    RaycastHit hit;
    const Vector3 from(0, 5, 0);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), &hit, 10, LayerMask::All()));
    EXPECT_EQ(hit.collider->gameObject(), near);

    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), &hit, 10, LayerMask::All()));
    EXPECT_EQ(hit.collider->gameObject(), far);
    // A new collider takes the freed slot, somewhere else: found there, not where the old one stood.
    auto* other = MakeBox("other", {20, 1, 0}, {2, 0.5f, 2}, false);
    // The new box covers x 19 to 21, clear of this ray at x = 0, so the ray still reaches the far
    // box.
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), &hit, 10, LayerMask::All()));
    EXPECT_EQ(hit.collider->gameObject(), far);
    // The far box ends at x = 5, so a hit at x = 20 can come from the new box alone.
    ASSERT_TRUE(Physics::Raycast({20, 5, 0}, Vector3::down(), &hit, 10, LayerMask::All()));
    EXPECT_EQ(hit.collider->gameObject(), other);
}

TEST_F(QueryTest, RayCastsHitSpheresAndCapsulesOnTheirSurface) {
    auto* s = GameObject::Create("s");
    s->transform()->SetPosition({0, 0, 5});
    s->AddComponent<SphereCollider>()->SetRadius(1);
    auto* c = GameObject::Create("c");
    c->transform()->SetPosition({3, 0, 0});
    c->AddComponent<CapsuleCollider>();  // radius 0.5, height 2, along y
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), &hit));
    // The sphere's near side is at z = 5 - 1 = 4, and its normal there points back towards the
    // ray's start.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_TRUE(Approximately(hit.normal, Vector3::back()));
    // Straight down the axis the ray meets the top cap, at half the height: y = 1.
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, Vector3::down(), &hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    // With caps of radius 0.5 the straight side runs from y -0.5 to 0.5, so y = 0.2 meets the side
    // and not a cap: x = 3 - 0.5 = 2.5.
    ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, Vector3::right(), &hit));
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
}

TEST_F(QueryTest, ClosestPointsOnBoxAndSphere) {
    auto* b = MakeBox("b", {1, 0, 0}, {2, 2, 2}, false);
    b->transform()->SetLocalScale({2, 1, 1});  // spans x -1..3
    auto* box = b->GetComponent<Collider>();
    auto* s = GameObject::Create("s");
    s->transform()->SetPosition({0, 5, 0});
    auto* sphere = s->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    struct Case {
        Collider* collider;
        Vector3 point, expected;
    } cases[] = {
        {box, {5, 0, 0}, {3, 0, 0}},
        {box, {-4, 4, 0.5f}, {-1, 1, 0.5f}},
        {box, {0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}},  // inside: the point itself
        {sphere, {0, 9, 0}, {0, 6, 0}},
        {sphere, {3, 5, 4}, {0.6f, 5, 0.8f}},
        {sphere, {0.1f, 5, 0}, {0.1f, 5, 0}},
    };
    // Outside a box each coordinate is clamped to its span: (-4, 4, 0.5) becomes (-1, 1, 0.5).
    // Outside a sphere the offset is cut to the radius: (3, 5, 4) lies (3, 0, 4) from the centre,
    // length 5, which gives (0.6, 0, 0.8).
    for (const Case& c : cases)
        EXPECT_TRUE(Approximately(c.collider->ClosestPoint(c.point), c.expected))
            << c.point.x << "," << c.point.y << "," << c.point.z;
    // A rotated box: a quarter turn about y swaps its x and z extents.
    b->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // The box now covers x 0 to 2 and z -2 to 2, so z = 10 comes back as 2 while x = 1 is already
    // inside.
    EXPECT_TRUE(Approximately(box->ClosestPoint({1, 0, 10}), {1, 0, 2}));
    EXPECT_TRUE(Approximately(box->bounds().size(), {2, 2, 4}));
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Platform");
    // A name without a layer adds no bit. Its index is -1, which must not be used as a shift
    // count.
    LayerMask m = LayerMask::GetMask({"Ground", "Platform", "missing"});
    EXPECT_EQ(m.value, (1u << 8) | (1u << 9));
    EXPECT_TRUE(m.Contains(9));
    // A 32-bit mask ends at bit 31. Shifting by 32 is undefined in C++ for such a value, so an
    // index this high has to be answered without the shift.
    EXPECT_FALSE(m.Contains(32));
}

}  // namespace
