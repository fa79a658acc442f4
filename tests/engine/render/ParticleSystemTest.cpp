/*
 * Runs particle systems through simulated time and checks when they emit, when they count as
 * stopped and what happens then. Emission and particle life are separate: a system can have
 * stopped playing while its last particles still fly, and its stop action waits for those. The
 * times passed to Seconds are chosen around the sum of duration and lifetime, with some slack for
 * frame steps. The later tests cover child systems, seeding, time scale and the blend over a
 * particle's life.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/TestWorld.h"

using namespace engine;

class ParticleSystemTest : public testing_support::WorldTest {
  protected:
    // The object is made inactive and switched on last, so the emitter and the stop action are in
    // place before the system can play on awake.
    ParticleSystem* Make(ParticleEmitter e, ParticleStopAction action = ParticleStopAction::None) {
        GameObject* go = GameObject::CreateInactive("Splash");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetEmitter(e);
        ps->SetStopAction(action);
        go->SetActive(true);
        return ps;
    }
    // Sets rate, duration and lifetime and leaves the rest at its defaults. The number of
    // particles released at once is the separate burst field, which this does not touch.
    static ParticleEmitter Burst(int rate, float duration, float lifetime) {
        ParticleEmitter e;
        e.rate = static_cast<float>(rate);
        e.duration = duration;
        e.lifetime = lifetime;
        return e;
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeEmitsAtItsRateAndStopsAfterItsDuration) {
    ParticleEmitter e = Burst(30, 1.0f, 0.5f);
    e.burst = 5;
    auto* ps = Make(e);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5) << "the burst comes at once";
    Seconds(0.5f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GE(ps->particleCount(), 14);  // the burst died at 0.4..0.5 s; ~15 emitted since
    Seconds(0.55f);
    EXPECT_FALSE(ps->isPlaying()) << "a one-shot ends with its duration";
    EXPECT_TRUE(ps->IsAlive()) << "its last particles still fly";
    // Now at 1.65 s: the last particle was born by about 1.0 s and lived at most 0.5 s.
    Seconds(0.6f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DestroyStopActionRemovesTheObjectOnceTheLastParticleDies) {
    auto* ps = Make(Burst(20, 0.2f, 0.3f), ParticleStopAction::Destroy);
    // The Ref turns false once the object is destroyed, whereas the raw ps pointer must not be
    // used after that. Emission ends at 0.2 s and the last particle dies by 0.5 s, between the
    // checks at 0.3 and 0.7 s.
    Ref<GameObject> go = ps->gameObject();
    Seconds(0.3f);
    EXPECT_TRUE(go);
    Seconds(0.4f);
    EXPECT_FALSE(go) << "stopped and empty: destroyed";
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndStopWithClearEndsAtOnce) {
    ParticleEmitter e = Burst(40, 1.0f, 1.0f);
    e.loop = true;
    auto* ps = Make(e, ParticleStopAction::Callback);
    int stopped = 0;
    ps->Stopped.AddListener([&] { ++stopped; });
    Seconds(2.0f);
    EXPECT_TRUE(ps->isPlaying()) << "a loop keeps playing";
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    const int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    Frames(1);
    EXPECT_EQ(stopped, 0);
    EXPECT_LE(ps->particleCount(), alive) << "no new particles after a stop";
    Seconds(1.1f);
    EXPECT_EQ(stopped, 1);

    ps->Play();
    Seconds(0.5f);
    // Clearing leaves no particles to wait for, so the listener is called within Stop itself,
    // without a frame passing.
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 2);
    ps->Stop();
    EXPECT_EQ(stopped, 2) << "stopping a stopped system does nothing";
}

TEST_F(ParticleSystemTest, PlayWithChildrenStartsTheSystemsBelowAndAwakeIsOptional) {
    ParticleEmitter quiet = Burst(10, 1.0f, 1.0f);
    quiet.playOnAwake = false;
    auto* parent = Make(quiet);
    GameObject* childGo = GameObject::CreateInactive("Sparks", parent->transform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    child->SetEmitter(quiet);
    childGo->SetActive(true);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndTimeScaleZeroFreezes) {
    // Each run starts in a new world, and the lambda returns the particles by value, so a, b and c
    // outlive the worlds they came from.
    auto run = [&](uint64_t seed) {
        RestartWorld();
        world().random().Seed(seed);
        ParticleEmitter e = Burst(50, 1.0f, 2.0f);
        e.gravity = 9.8f;
        auto* ps = Make(e);
        Seconds(0.5f);
        return ps->particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(a[0].velocity, c[0].velocity);

    auto* ps = Make(Burst(50, 1.0f, 2.0f));
    Seconds(0.2f);
    const auto before = ps->particles();
    world().time().SetTimeScale(0.0f);
    Seconds(0.5f);
    ASSERT_EQ(ps->particles().size(), before.size());
    EXPECT_EQ(ps->particles()[0].position, before[0].position);
}

TEST_F(ParticleSystemTest, ParticlesFadeAndShrinkOverTheirLife) {
    ParticleEmitter e;
    e.color = Color(1, 0.5f, 0, 1);
    e.endColor = Color(1, 0.5f, 0, 0);
    e.size = 0.4f;
    e.endSize = 0.0f;
    auto* ps = Make(e);
    // This particle belongs to no system; its colour and size follow from age over lifetime, here
    // 1 / 2, so both values are halfway to their ends.
    Particle p;
    p.lifetime = 2.0f;
    p.age = 1.0f;
    EXPECT_FLOAT_EQ(ps->ColorOf(p).a, 0.5f);
    EXPECT_FLOAT_EQ(ps->SizeOf(p), 0.2f);
}
