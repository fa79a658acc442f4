/*
 * Bakes walkable surfaces from box colliders and checks the queries on them and an agent that
 * follows a path. Boxes on the ground layer offer their tops as ground, while those on the
 * obstacle layer just block. The surface keeps a margin from obstacles and edges, which the
 * expected points and corners allow for. Two tests call Bake themselves; the other two query the
 * surface or send an agent over it without doing so.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "support/TestWorld.h"

using engine::NavAgent;
using engine::NavSurface;
using engine::Vector3;

namespace {

constexpr int kGround = 8, kObstacle = 11;

class NavSurfaceTest : public testing_support::WorldTest {
  protected:
    // The boxes have to exist when the surface is baked, so tests place them before they call
    // Surface.
    void Box(Vector3 centre, Vector3 size, int layer = kGround, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->SetLayer(layer);
        go->transform()->SetPosition(centre);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
    }
    NavSurface* Surface() {
        auto* s = engine::GameObject::Create("Surface")->AddComponent<NavSurface>();
        s->walkableLayers = engine::LayerMask::Of(kGround);
        s->obstacleLayers = engine::LayerMask::Of(kObstacle);
        return s;
    }
};

TEST_F(NavSurfaceTest, PathsGoAroundObstaclesWhoseTopsAreNoGround) {
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({0, 1, 0}, {4, 2, 4}, kObstacle);           // a block in the middle
    Box({6, 1, 6}, {3, 2, 3}, kGround);             // a pillar on the ground layer: its top is ground
    Box({-6, 0.5f, -6}, {3, 1, 3}, kGround, true);  // triggers are left out
    NavSurface* surface = Surface();
    ASSERT_TRUE(surface->Bake());
    EXPECT_GT(surface->polygonCount(), 0);

    engine::NavPath path;
    ASSERT_TRUE(surface->CalculatePath({0, 0, -8}, {0, 0, 8}, path));
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
    // A straight path would have two corners, its start and its end; going round the block needs
    // at least one more.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_GT(path.Length(), 16.0f);
    // The larger of |x| and |z| tells how far out a corner lies from the square block, which
    // reaches 2. At least 2.35 means that 0.35 of room is left beside it.
    for (const Vector3& c : path.corners) EXPECT_GE(std::fmax(std::fabs(c.x), std::fabs(c.z)), 2.0f + 0.35f);

    struct Case {
        Vector3 point;
        bool on;
    };
    // Off the surface are the inside of the block, its top, a point 0.1 from the floor's edge, and
    // one hanging 1 above the floor, more than either tolerance allows. The pillar's top and the
    // floor under the trigger are on it.
    for (Case k :
         {Case{{5, 0, 0}, true}, Case{{0, 0, 0}, false}, Case{{0, 2, 0}, false}, Case{{6, 2, 6}, true},
          Case{{-6, 0, -6}, true}, Case{{9.9f, 0, 0}, false}, Case{{5, 1, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << k.point.x << " " << k.point.y << " " << k.point.z);
        EXPECT_EQ(surface->Contains(k.point, 0.05f, 0.3f), k.on);
    }
}

TEST_F(NavSurfaceTest, NothingWalkableBakesNothingAndEveryQueryFails) {
    Box({0, 1, 0}, {4, 2, 4}, kObstacle);
    NavSurface* surface = Surface();
    // The single box is an obstacle, so there is no ground to bake. Bake returns false and logs
    // it, and the queries below then return false as well.
    EXPECT_FALSE(surface->Bake());
    EXPECT_TRUE(log_.Contains("no surface baked"));
    Vector3 p;
    engine::NavPath path;
    EXPECT_FALSE(surface->SamplePosition({0, 0, 0}, 5.0f, &p));
    EXPECT_FALSE(surface->RandomPoint(world().random(), &p));
    EXPECT_FALSE(surface->CalculatePath({0, 0, 0}, {1, 0, 1}, path));
}

TEST_F(NavSurfaceTest, RandomPointsLieOnTheSurfaceAndOnTheIslandAsked) {
    // The floors span x -15 to -5 and 5 to 15, too far apart for a path to join them.
    Box({-10, -0.5f, 0}, {10, 1, 10});  // two floors with a gap between them
    Box({10, -0.5f, 0}, {10, 1, 10});
    NavSurface* surface = Surface();
    engine::RandomSource random(7);
    int east = 0;
    for (int i = 0; i < 200; ++i) {
        Vector3 p;
        ASSERT_TRUE(surface->RandomPoint(random, &p));
        EXPECT_TRUE(surface->Contains(p, 0.01f, 0.2f));
        // The comparison adds 1 for a point on the eastern floor and 0 otherwise.
        east += p.x > 0;
        ASSERT_TRUE(surface->RandomPointConnectedTo({-10, 0, 0}, random, &p));
        // The start point lies on the western floor, which ends at x -5, so a point from the other
        // floor would fail here.
        EXPECT_LT(p.x, -4.0f);
    }
    EXPECT_GT(east, 70);  // the same area either side: about half each
    EXPECT_LT(east, 130);
    engine::RandomSource a(3), b(3);
    Vector3 pa, pb;
    surface->RandomPoint(a, &pa);
    surface->RandomPoint(b, &pb);
    // Equal seeds give equal points: the choice depends on the generator passed in and on nothing
    // else that varies.
    EXPECT_EQ(pa, pb);
}

TEST_F(NavSurfaceTest, AnAgentWalksItsPathAndStopsShortByItsStoppingDistance) {
    Box({0, -0.5f, 0}, {30, 1, 30});
    Box({0, 1, 0}, {4, 2, 4}, kObstacle);
    Surface();
    engine::GameObject* go = engine::GameObject::Create("Agent");
    go->transform()->SetPosition({0, 0, -8});
    auto* agent = go->AddComponent<NavAgent>();
    agent->speed = 4.0f;
    // Top speed is reached after 4 / 100 = 0.04 s, so the fastest frame measured below shows the
    // speed that was set.
    agent->acceleration = 100.0f;
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    EXPECT_TRUE(agent->hasPath());
    const float planned = agent->remainingDistance();
    // The straight line is 16 long and runs through the block, so the planned way round it must be
    // longer.
    EXPECT_GT(planned, 16.0f);
    float fastest = 0.0f;
    Vector3 last = agent->nextPosition();
    // 480 frames are 8 s, enough for 32 units at full speed, twice the straight distance.
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        // A frame lasts 1/60 s, so the distance covered in one, times 60, is the speed.
        fastest = std::fmax(fastest, Vector3::Distance(agent->nextPosition(), last) * 60.0f);
        last = agent->nextPosition();
        EXPECT_LT(std::fmax(std::fabs(last.x), std::fabs(last.z)), 15.0f);
        EXPECT_GE(std::fmax(std::fabs(last.x), std::fabs(last.z)), 2.0f);
    }
    EXPECT_NEAR(fastest, 4.0f, 0.05f);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.05f);
    // The last stretch is straight, so the distance left along the path and the direct distance
    // agree at the stopping distance of 1.
    EXPECT_NEAR(Vector3::Distance(agent->nextPosition(), agent->destination()), 1.0f, 0.05f);
    EXPECT_EQ(go->transform()->position(), agent->nextPosition());

    // Planning only: the transform stays, and a stopped agent stays too.
    agent->updatePosition = false;
    agent->SetDestination({0, 0, -8});
    agent->SetIsStopped(true);
    const Vector3 held = agent->nextPosition();
    Frames(30);
    EXPECT_LT(Vector3::Distance(agent->nextPosition(), held), 0.1f);
    agent->SetIsStopped(false);
    Frames(30);
    // Half a second at 4 units a second is about 2 units, well past the 1 asked for.
    EXPECT_GT(Vector3::Distance(agent->nextPosition(), held), 1.0f);
    EXPECT_EQ(go->transform()->position(), held);
}

}  // namespace
