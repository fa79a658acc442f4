// Gates: projectiles count them up one each, they turn green at 0, the gun takes each value once, and they
// drift, punch and fade.
#include <gtest/gtest.h>

#include "content/BottleTemplate.h"
#include "content/GateTemplates.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "gun/ProjectileEvents.h"
#include "services/PoolingSystem.h"
#include "tests/track/TrackRig.h"
#include "track/GateBase.h"
#include "track/GateEffect.h"
#include "track/GateTween.h"
#include "track/GateUI.h"
#include "track/GateVisuals.h"
#include "track/IdleDrift.h"
#include "track/NoodleObstacleIdle.h"

namespace {

using content::GatePlacement;
using content::GateStat;
using engine::HapticTypes;
using track_test::Vector3;

class GateTest : public track_test::TrackTest {
  protected:
    // Stands still unless a drift is given, so most tests can rely on the gate staying at `at`.
    GateBase* Gate(GateStat stat, int value, Vector3 at, GateDirection drift = GateDirection::Stay) {
        GatePlacement placement;
        placement.stat = stat;
        placement.value = value;
        placement.drift = drift;
        return content::SpawnGate(placement, at, nullptr)->GetComponent<GateBase>();
    }
    static std::string Text(GateBase* gate) { return gate->UI->ValueText->text(); }
    // Compares the material and mesh themselves with the gate's green set, not their colours: a
    // faded panel still counts as green, while one swapped for a clone would not. IsRed works the
    // same way, so both can be false at once.
    static bool IsGreen(GateBase* gate) {
        return gate->Visuals->GradientMeshRenderer->sharedMaterial() ==
                   gate->Visuals->GreenMaterials.GradientMaterial &&
               gate->Visuals->SideMeshFilter->sharedMesh() == gate->Visuals->GreenMaterials.SideMesh;
    }
    static bool IsRed(GateBase* gate) {
        return gate->Visuals->GradientMeshRenderer->sharedMaterial() ==
                   gate->Visuals->RedMaterials.GradientMaterial &&
               gate->Visuals->SideMeshFilter->sharedMesh() == gate->Visuals->RedMaterials.SideMesh;
    }
};

TEST_F(GateTest, EachProjectileCountsOnceAndTheGateTurnsGreenAtZero) {
    // One hit short of the change: -1 + 1 = 0, and 0 already counts as green.
    GateBase* gate = Gate(GateStat::FireRate, -1, {0, 0, 10});
    Frames(1);
    EXPECT_EQ(Text(gate), "-1");
    EXPECT_TRUE(IsRed(gate));

    Projectile* first = Shoot({0, 1, 7});
    int interacted = 0;
    first->Events->OnInteracted.AddListener([&] { ++interacted; });
    // The shot starts 3 units before the gate. Shots 0.5 apart arrive 0.05 s apart, so they fly 10
    // units a second and need about 0.3 s.
    Seconds(0.35f);
    EXPECT_EQ(gate->Value, 0);
    EXPECT_EQ(Text(gate), "0") << "no sign at 0";
    EXPECT_TRUE(IsGreen(gate));
    EXPECT_EQ(interacted, 1);
    EXPECT_NE(gate->UI->ValueText->transform()->localScale(), Vector3::one()) << "the label punches";
    ASSERT_EQ(gate->transform()->childCount(), 5) << "panel, side, two labels and a splash";
    // The gate has four children of its own, so the splash, added last, is at index 4.
    engine::Transform* splash = gate->transform()->GetChild(4);
    EXPECT_EQ(splash->localPosition(), Vector3(0, 1, 0));

    // Two more, 0.05 s apart: the second completes the first's punches before its own.
    Shoot({0, 1, 7});
    Shoot({0, 1, 6.5f});
    Seconds(0.5f);
    EXPECT_EQ(gate->Value, 2);
    EXPECT_EQ(Text(gate), "+2");
    // Counts from the start of the test: the first hit and these two.
    EXPECT_EQ(Haptics(HapticTypes::LightImpact), 3);
    EXPECT_EQ(gate->transform()->localScale(), Vector3::one());
    EXPECT_EQ(gate->UI->ValueText->transform()->localScale(), Vector3::one());

    // Counted from the first shot, the hits come at about 0.3, 0.65 and 0.7 s and the splashes
    // last 2.5 s, so they end near 2.8, 3.15 and 3.2 s. This step reaches 2.95 s, with two
    // splashes left beside the four own children; the next reaches 3.35 s, with none.
    Seconds(2.1f);
    EXPECT_EQ(gate->transform()->childCount(), 6) << "the first splash has gone, 2.5 s after its hit";
    Seconds(0.4f);
    EXPECT_EQ(gate->transform()->childCount(), 4);
}

TEST_F(GateTest, WithAPoolASplashIsTakenFromItAndGoesBackAfterItsTime) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<PoolingSystem>();
    Orv::SourceObjects splashes;
    // The pool entry carries the splash template's own name as its ID, and two clones are asked
    // for in advance.
    splashes.ID = content::GateSplashTemplate().name;
    splashes.SourcePrefab = &content::GateSplashTemplate();
    splashes.MinNumberOfObject = 2;
    pool->SourceObjects.push_back(splashes);
    GateBase* gate = Gate(GateStat::FireRate, -5, {0, 0, 10});
    Frames(1);
    Shoot({0, 1, 7});
    // Counted once the pool is filled and the projectile is in flight, so a splash created at the
    // hit would show up as one object more.
    const size_t objects = world().objectCount();
    Seconds(0.35f);
    ASSERT_EQ(gate->Value, -4);
    EXPECT_EQ(world().objectCount(), objects) << "nothing made";
    const engine::GameObject* splash = pool->SourceObjects[0].clones[0].get();
    EXPECT_EQ(splash->transform()->parent(), gate->transform());
    EXPECT_EQ(splash->transform()->localPosition(), Vector3(0, 1, 0));
    // The hit came during the 0.35 s before, so a full lifetime from here is certain to run past
    // the splash's end.
    Seconds(GateEffect::SPLASH_LIFETIME);
    EXPECT_EQ(gate->transform()->childCount(), 4);
    EXPECT_EQ(splash->transform()->parent(), pool->transform());
    EXPECT_FALSE(splash->activeSelf());
}

TEST_F(GateTest, TheGunTakesEachValueOnceButNeighboursEnteredTogetherFadeOnlyOnce) {
    gun_test::GunRig rig(0.5f, 1.5f);
    engine::Transform* gun = Gun(rig);
    // Side by side, meeting at x = 0 where the gun runs.
    GateBase* left = Gate(GateStat::FireRate, 13, {-0.9f, 0, 10}, GateDirection::Left);
    GateBase* right = Gate(GateStat::ShootRange, -20, {0.9f, 0, 10});
    GateBase* later = Gate(GateStat::FireRate, 0, {0, 0, 13.5f});
    Frames(1);

    Run(gun, 0, 8, 11);
    // 13 / 325 = 0.04, so the fire rate value falls from 0.5 to 0.46; the range falls by 20 *
    // 0.005 = 0.1, from 1.5 to 1.4. Both gates count although only one will fade.
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.5f - 13.0f / 325.0f);
    EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), 1.5f - 20.0f * 0.005f);
    EXPECT_EQ(Haptics(HapticTypes::Success), 2);
    // This state is static, shared by all gates: taking one pauses the reaction of the others for
    // a while.
    EXPECT_FALSE(GateBase::IsInteractionActive());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(left->Visuals->alpha() + right->Visuals->alpha(), 1.0f) << "only the first one fades";
    // Which neighbour is entered first is not fixed, so the test finds the faded one by its alpha
    // and goes on with that.
    GateBase* faded = left->Visuals->alpha() == 0.0f ? left : right;
    EXPECT_EQ(faded->Visuals->NameText->color().a, 0.0f);
    EXPECT_EQ(faded->Visuals->GradientMeshRenderer->material()->color().a, 0.0f);
    // Fading only makes the gate invisible; the object stays active and its collider enabled.
    EXPECT_TRUE(faded->gameObject()->activeSelf());
    EXPECT_TRUE(faded->GetComponent<engine::BoxCollider>()->enabled());
    // Only the left gate was given a drift, so there is nothing to check when the right one faded.
    if (faded == left) {
        const Vector3 stopped = left->transform()->position();
        Seconds(0.5f);
        EXPECT_EQ(left->transform()->position(), stopped) << "its drift stopped";
    }

    // Past the pause the next gate reacts again; its 0 changes nothing.
    Seconds(0.3f);
    // The 0.5 s wait above is skipped when the right gate faded, so the pause has to be over after
    // the two 0.3 s waits alone.
    EXPECT_TRUE(GateBase::IsInteractionActive());
    Run(gun, 0, 12, 15);
    Seconds(0.3f);
    // A value of 0 leaves the fire rate alone, but the gate is still taken and fades.
    EXPECT_EQ(later->Visuals->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.5f - 13.0f / 325.0f);
}

// The panels are each gate's own from the start: one turned green in play and then faded leaves the green
// of every other gate as it was.
TEST_F(GateTest, AGateTurnedGreenInPlayFadesOnlyItsOwnPanel) {
    gun_test::GunRig rig(0.5f, 1.5f);
    engine::Transform* gun = Gun(rig);
    GateBase* turned = Gate(GateStat::FireRate, -1, {0, 0, 10});
    // At x 4 it is clear of both the shot and the gun's path, and with a value of 5 it is green
    // from the start.
    GateBase* other = Gate(GateStat::FireRate, 5, {4, 0, 10});
    Frames(1);
    Shoot({0, 1, 7});
    Seconds(0.35f);
    ASSERT_TRUE(IsGreen(turned));
    ASSERT_TRUE(IsGreen(other));

    Run(gun, 0, 8, 11);
    Seconds(0.3f);
    ASSERT_EQ(turned->Visuals->alpha(), 0.0f);
    engine::MeshRenderer* panel = turned->Visuals->GradientMeshRenderer;
    EXPECT_TRUE(IsGreen(turned)) << "faded in place, not swapped for a clone";
    // The alpha is read from the shared material itself: if the two gates used one green material,
    // this fade would also show in the other gate's alpha below.
    EXPECT_EQ(panel->sharedMaterial()->color().a, 0.0f);
    EXPECT_EQ(other->Visuals->GradientMeshRenderer->sharedMaterial()->color().a, 1.0f);
}

TEST_F(GateTest, GatesAndBottlesDriftToAndFroAlongTheWorldsAxes) {
    struct Case {
        bool gate;
        int direction;
        Vector3 offset;
        float duration;
    };
    // The direction is a plain number because it is cast to the gate's enum or the bottle's: 1 and
    // 2 go along x, 3 and 4 along z, 0 stays. Along z a gate moves 5 units in 5 s and a bottle 2
    // units in 4 s. The resting cases have a duration only so that they are checked at 3 and 6 s.
    const Case cases[] = {
        {true, 1, {-1.5f, 0, 0}, 3},  {true, 2, {1.5f, 0, 0}, 3}, {true, 3, {0, 0, 5}, 5},
        {true, 4, {0, 0, -5}, 5},     {false, 3, {0, 0, 2}, 4},   {false, 4, {0, 0, -2}, 4},
        {false, 1, {-1.5f, 0, 0}, 3}, {true, 0, {}, 3},           {false, 0, {}, 3},
    };
    std::vector<std::pair<engine::Transform*, Case>> objects;
    float x = -40;
    for (const Case& c : cases) {
        // Objects stand 8 apart, from x -32 to 32, far more than the 1.5 they drift sideways.
        const Vector3 at{x += 8, 0, 30};
        engine::Transform* t;
        if (c.gate) {
            t = Gate(GateStat::ShootRange, 1, at, static_cast<GateDirection>(c.direction))->transform();
        } else {
            content::BottlePlacement bottle;
            bottle.drift = static_cast<ObstacleDirection>(c.direction);
            t = content::SpawnBottle(bottle, at, nullptr)->transform();
        }
        objects.push_back({t, c});
    }
    Frames(1);
    std::vector<Vector3> starts;
    for (auto& [t, c] : objects) starts.push_back(t->position());
    for (float elapsed : {3.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f}) {
        // Steps up to an absolute time, so rounding does not add up over the loop; the extra 1/60
        // s makes up for the frame stepped before the starts were read.
        Seconds(elapsed - world().time().time() + 1.0f / 60.0f);
        for (size_t i = 0; i < objects.size(); ++i) {
            const auto& [t, c] = objects[i];
            // With a duration of 3, 3 s is one leg and the object is at its offset, 6 s is two
            // legs and it is back at its start, and 4 s is 1.33 legs and is skipped.
            const float legs = elapsed / c.duration;
            if (std::abs(legs - std::round(legs)) > 1e-3f) continue;  // only at the ends of legs
            const bool out = static_cast<int>(std::round(legs)) % 2 == 1;
            SCOPED_TRACE(testing::Message() << (c.gate ? "gate" : "bottle") << " direction " << c.direction
                                            << " at " << elapsed << " s");
            const Vector3 expected = starts[i] + (out ? c.offset : Vector3{});
            EXPECT_TRUE(engine::Approximately(t->position(), expected, 0.02f))
                << t->position().x << ", " << t->position().z;
        }
    }
    DriftLeg leg;
    // Directions end at 4, so 5 is the first number to be refused.
    EXPECT_THROW(DriftLegFor(5, {}, leg), std::out_of_range);
}

}  // namespace
