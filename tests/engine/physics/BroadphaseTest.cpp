#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/physics/Broadphase.h"
#include "engine/random/Random.h"

using namespace engine;

namespace {

std::vector<std::pair<int, int>> Sorted(std::vector<std::pair<int, int>> pairs) {
    for (auto& p : pairs)
        if (p.first > p.second) std::swap(p.first, p.second);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

std::vector<int> Sorted(std::vector<int> slots) {
    std::sort(slots.begin(), slots.end());
    return slots;
}

// The slots whose box is not bit for bit as it was, as the physics world reports them.
std::vector<int> Changed(const std::vector<BroadphaseBox>& was, const std::vector<BroadphaseBox>& now) {
    std::vector<int> changed;
    for (size_t i = 0; i < now.size(); ++i)
        if (i >= was.size() || was[i].alive != now[i].alive || was[i].isStatic != now[i].isStatic ||
            std::memcmp(&was[i].lo, &now[i].lo, sizeof(Vector3)) != 0 ||
            std::memcmp(&was[i].hi, &now[i].hi, sizeof(Vector3)) != 0)
            changed.push_back(static_cast<int>(i));
    return changed;
}

// Moving, jumping, appearing and vanishing boxes: the sweep must find exactly the pairs, and the boxes near
// a query, that testing all finds, also when a few movers are far longer than the rest (queries test those
// on their own). The movers are crowded, several starting inside a typical one, and in one case packed
// tight; they drift sideways, a few may be wide across the track, and three are broken (inverted, NaN
// across, NaN along the sweep). Now and then a static box moves, and a box gains or loses its body. In the
// last cases only one mover in twelve moves each step, as in a level, where few boxes change.
TEST(BroadphaseTest, SweepFindsTheSamePairsAsTestingAllWhileBoxesMoveAppearAndVanish) {
    struct Case {
        int axis, longEvery, wideEvery;
        float along;    // how far the movers spread along the sweep
        int moveEvery;  // each step one mover in this many moves
    };
    for (auto [axis, longEvery, wideEvery, along, moveEvery] :
         {Case{2, 0, 0, 60, 1}, Case{2, 25, 40, 60, 1}, Case{0, 25, 40, 60, 1}, Case{1, 25, 40, 60, 1},
          Case{2, 0, 40, 1, 1}, Case{2, 25, 40, 60, 12}, Case{0, 25, 40, 60, 12}, Case{2, 0, 40, 1, 12}}) {
        RandomSource random(7);
        std::vector<BroadphaseBox> boxes(300);
        for (size_t i = 0; i < boxes.size(); ++i) {
            auto& b = boxes[i];
            b.alive = random.value() > 0.1f;
            b.isStatic = i < 100;
            // Statics reach past the movers at both ends.
            Vector3 c(random.Range(-3.0f, 3.0f), random.Range(-1.0f, 1.0f),
                      b.isStatic ? random.Range(-10.0f, 80.0f) : random.Range(0.0f, along));
            Vector3 e = b.isStatic ? Vector3(3, 1, 0.25f) : Vector3(0.1f, 0.1f, random.Range(0.05f, 2.0f));
            if (!b.isStatic && longEvery && i % static_cast<size_t>(longEvery) == 0) e.z = 15.0f;
            if (!b.isStatic && wideEvery && i % static_cast<size_t>(wideEvery) == 7) e.x = 2.5f;
            b.lo = c - e;
            b.hi = c + e;
        }
        std::swap(boxes[150].lo.x, boxes[150].hi.x);
        boxes[151].lo.x = std::numeric_limits<float>::quiet_NaN();
        boxes[152].hi.z = std::numeric_limits<float>::quiet_NaN();
        SweepBroadphase sweep(axis);
        AllPairsBroadphase all;
        std::vector<BroadphaseBox> seen;
        for (int step = 0; step < 60; ++step) {
            for (size_t i = 100; i < boxes.size(); ++i) {
                if ((i + static_cast<size_t>(step)) % static_cast<size_t>(moveEvery) != 0) continue;
                Vector3 d(random.Range(-0.05f, 0.05f), 0, random.Range(-0.5f, 1.0f) * along / 60.0f);
                // Now and then a third of the movers jump back to the start, as bodies wrapping round do.
                if (step % 20 == 10 && i % 3 == 0) d.z -= along;
                boxes[i].lo += d;
                boxes[i].hi += d;
            }
            if (step % 7 == 3) {
                size_t i = static_cast<size_t>(random.Range(0, 300));
                boxes[i].alive = !boxes[i].alive;
            }
            // Now and then a static box moves, or gains a body, or loses it.
            if (step % 11 == 5) {
                BroadphaseBox& b = boxes[static_cast<size_t>(random.Range(0, 100))];
                b.lo.z += 1.5f;
                b.hi.z += 1.5f;
            }
            if (step % 13 == 6) boxes[static_cast<size_t>(random.Range(0, 300))].isStatic ^= true;
            std::vector<std::pair<int, int>> a, b;
            sweep.Update(boxes, Changed(seen, boxes));
            all.Update(boxes, {});
            seen = boxes;
            sweep.FindPairs(a);
            all.FindPairs(b);
            ASSERT_EQ(Sorted(a), Sorted(b)) << "axis " << axis << ", step " << step << ", long every "
                                            << longEvery << ", along " << along;
            ASSERT_FALSE(b.empty());
            for (int q = 0; q < 5; ++q) {
                BroadphaseBox query;
                query.lo = {random.Range(-4.0f, 4.0f), random.Range(-2.0f, 2.0f),
                            random.Range(-10.0f, 80.0f)};
                query.hi = query.lo + Vector3(random.Range(0.0f, 2.0f), random.Range(0.0f, 2.0f),
                                              random.Range(0.0f, 4.0f));
                for (bool staticOnly : {false, true}) {
                    std::vector<int> near, nearAll;
                    sweep.Query(query, near, staticOnly);
                    all.Query(query, nearAll, staticOnly);
                    ASSERT_EQ(Sorted(near), Sorted(nearAll))
                        << "axis " << axis << ", step " << step << (staticOnly ? ", static only" : "");
                }
            }
        }
    }
}

}  // namespace

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

struct Track {
    engine::World world;
    engine::PhysicsWorld& physics = world.GetSystem<engine::PhysicsWorld>();
    explicit Track(bool allPairs) {
        if (allPairs) physics.SetBroadphase(std::make_unique<engine::AllPairsBroadphase>());
        for (int i = 0; i < 40; ++i) {
            auto* gate = world.CreateGameObject("gate");
            gate->transform()->SetPosition({0, 0, 0.75f + i * 1.5f});
            auto* box = gate->AddComponent<engine::BoxCollider>();
            box->SetSize({6, 2, 0.5f});
            box->SetIsTrigger(true);
        }
        engine::RandomSource random(1234);
        for (int i = 0; i < 50; ++i) {
            auto* go = world.CreateGameObject("body");
            go->transform()->SetPosition({random.Range(-2.9f, 2.9f), 0, random.Range(0.0f, 60.0f)});
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->SetSize({0.2f, 0.2f, 0.2f});
            box->SetIsTrigger(true);
            auto* body = go->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetVelocity({0, 0, 10});
        }
    }
};

TEST(BroadphaseTest, TrackSceneCountsMatchTestingAll) {
    Track sweep(false), all(true);
    for (int step = 0; step < 100; ++step) {
        sweep.physics.Step(0.02f);
        all.physics.Step(0.02f);
        ASSERT_EQ(sweep.physics.stats().pairs, all.physics.stats().pairs) << step;
        ASSERT_EQ(sweep.physics.stats().enters, all.physics.stats().enters) << step;
        ASSERT_EQ(sweep.physics.stats().exits, all.physics.stats().exits) << step;
    }
}

}  // namespace
