/*
 * Exercises the object pool: clones are made ahead on the first frame, handed out by id or by
 * template, and taken back at once, after a delay or when the level ends. A returned clone is
 * switched off and parked under the pool, ready to be handed out again; a pool with none free
 * grows if its entry allows it. Poolable components on the clones count the calls made on hand-out
 * and return. The same pool also keeps a set of sound players, which are free whenever they are
 * not playing.
 */
#include <gtest/gtest.h>

#include "BootedManagers.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "services/IPoolable.h"
#include "services/PoolObject.h"
#include "services/PoolingSystem.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

float Gap(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}

// Counts its calls, so a test can tell a hand-out or return that notified the clone from one that
// did not.
class Poolable : public engine::Component, public IPoolable {
  public:
    int initilized = 0;
    int disposed = 0;
    void Initilize() override { ++initilized; }
    void Dispose() override { ++disposed; }
};

class PoolingSystemTest : public testing_support::WorldTest {
  protected:
    PoolingSystemTest() {
        bullet_.name = "Bullet";
        // Every clone built from the bullet template gets a Poolable; the coin template has none.
        bullet_.build = [](GameObject& root) { root.AddComponent<Poolable>(); };
        coin_.name = "Coin";
    }

    // The pool is moved and turned away from the origin, so a clone parked at the pool cannot be
    // confused with one left at zero.
    PoolingSystem* MakePool(std::vector<Orv::SourceObjects> entries) {
        GameObject* go = world().CreateGameObject("Pool");
        go->transform()->SetPosition({5, 0, 0});
        go->transform()->SetEulerAngles({0, 90, 0});
        pool_ = go->AddComponent<PoolingSystem>();
        // Entries have to be set before the first frame, because that is when the clones are made
        // from them.
        pool_->SourceObjects = std::move(entries);
        Frames(1);
        return pool_;
    }
    Orv::SourceObjects Entry(std::string id, const engine::Template* t, int min = 0, bool grow = true) {
        Orv::SourceObjects e;
        e.ID = std::move(id);
        // Only a pointer is stored, so the template has to outlive the pool's use of it; the
        // fixture keeps both templates as members for that reason.
        e.SourcePrefab = t;
        e.MinNumberOfObject = min;
        e.AllowGrow = grow;
        return e;
    }
    static int Active(const Orv::SourceObjects& e) {
        int n = 0;
        // A clone destroyed from outside leaves a dead reference in the list, so each one is
        // tested before use.
        for (const auto& c : e.clones) n += c && c->activeInHierarchy();
        return n;
    }

    engine::Template bullet_, coin_;
    PoolingSystem* pool_ = nullptr;
};

TEST_F(PoolingSystemTest, StartMakesInactiveClonesAndTwentySoundPlayers) {
    PoolingSystem* pool =
        MakePool({Entry("ProjectilePrefab", &bullet_), Entry("FloatingMoneyImage", &coin_, 3)});
    // A minimum of 0 falls back to ten clones, while the explicit 3 of the second entry is kept.
    ASSERT_EQ(pool->SourceObjects[0].clones.size(), 10u);
    ASSERT_EQ(pool->SourceObjects[1].clones.size(), 3u);
    for (const auto& c : pool->SourceObjects[0].clones) {
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(c->transform()->parent(), pool->transform());
        EXPECT_NE(c->GetComponent<PoolObject>(), nullptr);
    }
    engine::Transform* holder = pool->transform()->Find("AudioHolder");
    ASSERT_NE(holder, nullptr);
    // The holder sits at the world origin although its parent, the pool, is at (5, 0, 0).
    EXPECT_LT(Gap(holder->position(), Vector3::zero()), 1e-5f);
    ASSERT_EQ(holder->childCount(), 20);
    ASSERT_EQ(pool->pooledAudioSources.size(), 20u);
    for (const auto& s : pool->pooledAudioSources) {
        EXPECT_EQ(s->gameObject()->name(), "PooledSource");
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FALSE(s->playOnAwake());
        EXPECT_FALSE(s->loop());
    }
}

TEST_F(PoolingSystemTest, APoolGrowsOnlyWhenAllowed) {
    PoolingSystem* pool = MakePool({Entry("Grow", &bullet_), Entry("Fixed", &bullet_, 0, false)});
    // Uses up the ten clones made at the start, so the next request has to grow the pool.
    for (int i = 0; i < 10; ++i) ASSERT_NE(pool->InstantiateAPS("Grow"), nullptr);
    GameObject* eleventh = pool->InstantiateAPS("Grow");
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(pool->SourceObjects[0].clones.size(), 11u);
    EXPECT_EQ(pool->SourceObjects[0].clones.back().get(), eleventh);
    EXPECT_TRUE(eleventh->activeSelf()) << "a grown clone keeps the template's active state";
    EXPECT_EQ(eleventh->GetComponent<Poolable>()->initilized, 1);
    EXPECT_NE(eleventh->GetComponent<PoolObject>(), nullptr);

    for (int i = 0; i < 10; ++i) ASSERT_NE(pool->InstantiateAPS("Fixed"), nullptr);
    EXPECT_EQ(pool->InstantiateAPS("Fixed"), nullptr);
    EXPECT_EQ(pool->SourceObjects[1].clones.size(), 10u);
    EXPECT_EQ(pool->InstantiateAPS("fixed"), nullptr) << "ids are case-sensitive";
    EXPECT_EQ(pool->InstantiateAPS("Nothing"), nullptr);
    // Full pools and unknown ids just return null without logging, so callers have to check the
    // result themselves.
    EXPECT_EQ(log_.lines().size(), 0u);
}

TEST_F(PoolingSystemTest, AFullPoolWithoutGrowthHandsOverToTheNextEntryWithTheSameId) {
    // Entries are searched in order: the first gives its one Bullet, the second its one Coin, and
    // after that nothing is left.
    PoolingSystem* pool = MakePool({Entry("Shared", &bullet_, 1, false), Entry("Shared", &coin_, 1, false)});
    EXPECT_EQ(pool->InstantiateAPS("Shared")->templateName(), "Bullet");
    EXPECT_EQ(pool->InstantiateAPS("Shared")->templateName(), "Coin");
    EXPECT_EQ(pool->InstantiateAPS("Shared"), nullptr);
}

TEST_F(PoolingSystemTest, AReturnedCloneIsParkedAndHandedOutFirst) {
    PoolingSystem* pool = MakePool({Entry("ProjectilePrefab", &bullet_, 2)});
    GameObject* level = world().CreateGameObject("Level");
    GameObject* a = pool->InstantiateAPS("ProjectilePrefab", Vector3{1, 2, 3});
    GameObject* b =
        pool->InstantiateAPS("ProjectilePrefab", Vector3{4, 5, 6}, engine::Quaternion::Euler({0, 0, 45}));
    EXPECT_LT(Gap(a->transform()->position(), Vector3{1, 2, 3}), 1e-5f);
    EXPECT_EQ(a->GetComponent<Poolable>()->initilized, 1);
    // A new parent and scale are set on purpose, because the return has to undo both as well as
    // the position and rotation.
    a->transform()->SetParent(level->transform());
    a->transform()->SetLocalScale({3, 3, 3});

    pool->DestroyAPS(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_LT(Vector3::Distance(a->transform()->position(), pool->transform()->position()), 1e-5f);
    EXPECT_LT(engine::Quaternion::Angle(a->transform()->rotation(), pool->transform()->rotation()), 0.01f);
    EXPECT_EQ(a->transform()->localScale(), Vector3::one());
    EXPECT_EQ(a->GetComponent<Poolable>()->disposed, 1);

    // The search starts at the front of the list, so the returned first clone is reused while b is
    // still in use. Its Initilize runs a second time.
    EXPECT_EQ(pool->InstantiateAPS("ProjectilePrefab"), a);
    EXPECT_EQ(a->GetComponent<Poolable>()->initilized, 2);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(PoolingSystemTest, TimedReturnWaitsInGameTimeAndSkipsObjectsThatAreGone) {
    PoolingSystem* pool = MakePool({Entry("ProjectilePrefab", &bullet_, 2)});
    GameObject* a = pool->InstantiateAPS("ProjectilePrefab");
    GameObject* b = pool->InstantiateAPS("ProjectilePrefab");
    pool->DestroyAPS(a, 1.5f);
    pool->DestroyAPS(b, 1.0f);
    // The clone is destroyed while its timed return is still pending; that return must notice this
    // and do nothing instead of touching a dead object.
    engine::Object::Destroy(b);
    // At 1.4 s the 1.5 s return is not due yet; 0.2 s later, at 1.6 s, it has happened.
    Seconds(1.4f);
    EXPECT_TRUE(a->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(log_.errors(), 0);
    EXPECT_EQ(Active(pool->SourceObjects[0]), 0) << "the destroyed clone is skipped, not counted";
    EXPECT_EQ(pool->InstantiateAPS("ProjectilePrefab"), a);
    // The second slot holds the dead clone, so a new one has to be made even though the entry
    // began with two.
    EXPECT_NE(pool->InstantiateAPS("ProjectilePrefab"), nullptr) << "grows past the dead clone";
}

TEST_F(PoolingSystemTest, AReturnBeforeItsTimeDropsTheTimedReturnSoTheNextUserKeepsTheClone) {
    // With one clone and no growth, the second user is certain to get the same object.
    PoolingSystem* pool = MakePool({Entry("ProjectilePrefab", &bullet_, 1, false)});
    GameObject* a = pool->InstantiateAPS("ProjectilePrefab");
    pool->DestroyAPS(a, 1.0f);
    Seconds(0.5f);
    pool->DestroyAPS(a);  // the level ended early
    ASSERT_EQ(pool->InstantiateAPS("ProjectilePrefab"), a);
    // This runs to 1.5 s, past the 1.0 s at which the first return was due. Had it not been
    // dropped, the clone would vanish under its new user.
    Seconds(1.0f);
    EXPECT_TRUE(a->activeSelf()) << "handed out again, it is not taken back by the old timed return";
}

// Asking by template differs from asking by id: the clone's Initilize is not called, and a grown
// clone carries no PoolObject.
TEST_F(PoolingSystemTest, ByTemplateNeitherInitilizesNorAddsAPoolObjectOnGrowth) {
    PoolingSystem* pool = MakePool({Entry("ProjectilePrefab", &bullet_, 1)});
    GameObject* first = pool->InstantiateAPS(&bullet_);
    EXPECT_EQ(first->GetComponent<Poolable>()->initilized, 0);
    GameObject* grown = pool->InstantiateAPS(&bullet_, Vector3{0, 1, 0});
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->GetComponent<PoolObject>(), nullptr);
    EXPECT_LT(Gap(grown->transform()->position(), Vector3{0, 1, 0}), 1e-5f);
    // The coin template is in no entry, so there is nothing to hand out.
    EXPECT_EQ(pool->InstantiateAPS(&coin_), nullptr);
}

TEST_F(PoolingSystemTest, SoundPlayersAreFreeWhenNotPlaying) {
    PoolingSystem* pool = MakePool({});
    engine::AudioSource* first = pool->GetAudioSource();
    EXPECT_EQ(pool->GetAudioSource(), first) << "not reserved until it plays";
    // With all twenty players busy, the next request has to add a twenty-first under the same
    // holder.
    for (const auto& s : pool->pooledAudioSources) {
        s->SetClip({"pop", 0.5f, nullptr});
        s->Play();
    }
    engine::AudioSource* extra = pool->GetAudioSource();
    EXPECT_EQ(pool->pooledAudioSources.size(), 21u);
    EXPECT_EQ(extra->transform()->parent(), pool->transform()->Find("AudioHolder"));
    EXPECT_FALSE(extra->isPlaying());
    // The clips last 0.5 s, so after 0.6 s the first player is free again and is found first.
    Seconds(0.6f);
    EXPECT_EQ(pool->GetAudioSource(), first) << "a finished clip frees its player";
}

TEST_F(PoolingSystemTest, AutoReturnClonesComeHomeWhenTheLevelEnds) {
    // The managers have to exist before the clones wake up, or the clones find no events to
    // subscribe to.
    BootedManagers managers(world());
    PoolingSystem* pool = MakePool({Entry("ProjectilePrefab", &bullet_, 2)});
    GameObject* level = world().CreateGameObject("Level");
    GameObject* flying = pool->InstantiateAPS("ProjectilePrefab", Vector3{0, 0, 30});
    flying->transform()->SetParent(level->transform());
    Frames(1);  // its PoolObject subscribes before its first frame
    // Two clones exist, but only the one handed out has been active, so there is one listener.
    EXPECT_EQ(managers.OnLevelFinish.listenerCount(), 1u);

    // Ending the level only moves the clone back under the pool. It stays visible and keeps its
    // world position, so it survives the level object without jumping.
    managers.OnLevelFinish.Raise();
    EXPECT_EQ(flying->transform()->parent(), pool->transform());
    EXPECT_TRUE(flying->activeSelf());
    EXPECT_LT(Vector3::Distance(flying->transform()->position(), Vector3{0, 0, 30}), 1e-4f);

    // The full return comes when the next scene starts loading: the clone is switched off and
    // moved to the pool.
    managers.OnSceneStartedLoading.Raise();
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_LT(Vector3::Distance(flying->transform()->position(), pool->transform()->position()), 1e-4f);

    // A destroyed clone has to remove both subscriptions, or the events would go on calling a dead
    // object.
    engine::Object::Destroy(flying);
    Frames(1);
    EXPECT_EQ(managers.OnLevelFinish.listenerCount(), 0u);
    EXPECT_EQ(managers.OnSceneStartedLoading.listenerCount(), 0u);
}

TEST_F(PoolingSystemTest, WithoutTheManagersClonesDoNotSubscribe) {
    BootedManagers managers(world());
    // The events outlive the Managers object, so their listener count can still be read
    // afterwards.
    managers.Unload();
    PoolingSystem* pool = MakePool({Entry("ProjectilePrefab", &bullet_, 1)});
    pool->InstantiateAPS("ProjectilePrefab");
    Frames(1);
    EXPECT_EQ(managers.OnLevelFinish.listenerCount(), 0u);
}

}  // namespace
