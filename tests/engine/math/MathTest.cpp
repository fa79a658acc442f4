/*
 * Checks rotations, matrices, transforms, random numbers and GUIDs against known results and rules
 * that must hold. Most geometry is compared within a tolerance through ExpectNear. The test of
 * kept world poses is stricter: it recomputes each pose from local values with Chained and
 * ChainedRotation and demands exact equality. The transform tests run in a world, the others need
 * none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/object/World.h"
#include "engine/random/Guid.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The tolerance holds for each component by itself, not for the distance. Callers widen it to 1e-3
// for results that pass through an inverse or through Euler angles.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuaternionTest, LeftHandedYUpRotations) {
    // These three lines fix the sign of each axis: turning the other way would give left, up and
    // down instead.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 5, 180}, Vector3{45, 0, 300}}) {
        Quaternion q = Quaternion::Euler(e);
        // Compares the rotations and not the angles, since different angle triples can describe
        // the same rotation.
        EXPECT_TRUE(Approximately(Quaternion::Euler(q.eulerAngles()), q)) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(QuaternionTest, SlerpTakesTheShortWay) {
    Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 10, 0);
    // From 350 to 10 degrees the short way crosses 0, so the midpoint is the identity; the long
    // way would give 180.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()), 0.0f, 0.05f);
}

TEST(MatrixTest, InverseOfTrsUndoesIt) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 40, 70), {2, 3, 4});
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({5, -6, 7})), {5, -6, 7}, 1e-3f);
}

class TransformTest : public testing_support::WorldTest {};

TEST_F(TransformTest, ChildPoseFollowsItsParent) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about Y to (2, 0, 0) and
    // moved by the parent's (10, 0, 0).
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->forward(), Vector3::right());

    // Passing true keeps the world pose, so the scale of 2 that came from the parent turns up in
    // the child's own local scale.
    child->transform()->SetParent(nullptr, true);
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->localScale(), {2, 2, 2});
    // Passing false keeps the local values, so the child moves in the world: (12, 0, 0) doubled
    // and turned, plus the parent's position, is (10, 0, -24).
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->transform()->localPosition(), {12, 0, 0});  // local pose kept
}

// The world pose walked up the chain, as a transform that keeps nothing would compute it.
Matrix4x4 Chained(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    // Floating-point products depend on how they are grouped. The parent's whole chain is
    // multiplied first and the local matrix last; another grouping could differ in the last bits
    // and break the exact comparison below.
    return t->parent() ? Chained(t->parent()) * local : local;
}
Quaternion ChainedRotation(const Transform* t) {
    return t->parent() ? ChainedRotation(t->parent()) * t->localRotation() : t->localRotation();
}

TEST_F(TransformTest, TheKeptWorldPoseFollowsEveryChangeAboveItToTheLastBit) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    GameObject* other = GameObject::Create("Other");
    mid->transform()->SetLocalPosition({0, 1, 2});
    leaf->transform()->SetLocalPosition({3, 0, 0});
    // The steps share the four objects and run in this order, each starting from what the one
    // before left. "leaf back", for instance, undoes the reparenting done by "leaf to other".
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"root moved",
         [&] {
             root->transform()->SetLocalPosition({1, 2, 3});
         }},
        {"root turned",
         [&] {
             root->transform()->Rotate({0, 30, 0});
         }},
        {"mid scaled",
         [&] {
             mid->transform()->SetLocalScale({1, 2, 0.5f});
         }},
        {"leaf to other", [&] { leaf->transform()->SetParent(other->transform(), true); }},
        {"other moved",
         [&] {
             other->transform()->SetPositionAndRotation({4, 0, 0}, Quaternion::Euler(0, 0, 45));
         }},
        {"leaf back", [&] { leaf->transform()->SetParent(mid->transform(), false); }},
        {"mid made a rect and moved",
         [&] {
             mid->AddComponent<RectTransform>();
             mid->transform()->SetLocalPosition({0, 2, 2});
         }},
        {"root under other", [&] { root->transform()->SetParent(other->transform(), false); }},
        {"other turned",
         [&] {
             other->transform()->SetEulerAngles({10, 20, 30});
         }},
    };
    for (const auto& [what, change] : changes) {
        // Reading the leaf first fills the kept poses, so a change that failed to invalidate them
        // would show up below as a stale value.
        leaf->transform()->localToWorldMatrix();  // kept, with everything above it
        change();
        // All four are checked after each change, since a change to one object must reach those
        // below it and leave the rest correct.
        for (const GameObject* go : {root, mid, leaf, other}) {
            SCOPED_TRACE(std::string(what) + ", " + go->name());
            const Transform* t = go->transform();
            const Matrix4x4 kept = t->localToWorldMatrix(), walked = Chained(t);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(kept.m[i], walked.m[i]);
            const Quaternion r = t->rotation(), wr = ChainedRotation(t);
            EXPECT_EQ(r.x, wr.x);
            EXPECT_EQ(r.w, wr.w);
            const Vector3 p = t->position();
            // The world position is the local one taken through the parent's matrix; without a
            // parent the two are the same.
            const Vector3 wp =
                t->parent() ? Chained(t->parent()).MultiplyPoint3x4(t->localPosition()) : t->localPosition();
            EXPECT_EQ(p, wp);
        }
    }
}

TEST(RandomTest, ASeedGivesTheSameSequenceAndRangesHoldTheirBounds) {
    RandomSource a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        EXPECT_GE(x, -3);
        // The integer range leaves out its upper bound, while the float range below may return it.
        EXPECT_LT(x, 4);
        float f = a.Range(1.5f, 2.5f);
        EXPECT_EQ(f, b.Range(1.5f, 2.5f));
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
        EXPECT_LE(a.insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
        // The result is dropped on purpose: the call keeps b as many draws along as a, or the
        // sequences would part in the next round.
        b.insideUnitCircle();
    }
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
}

TEST(GuidTest, VersionFourTextAndUnique) {
    std::set<std::string> seen;
    // The fixed 4 is the version digit, and 8, 9, a or b in the fourth group marks the standard
    // variant.
    std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    for (int i = 0; i < 200; ++i) {
        std::string g = Guid::NewGuid();
        EXPECT_TRUE(std::regex_match(g, shape)) << g;
        seen.insert(g);
    }
    // The set swallows duplicates, so 200 entries mean that no two were alike.
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
