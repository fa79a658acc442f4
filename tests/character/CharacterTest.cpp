/*
 * Checks how characters are created, listed, brought into play, given a brain and removed again.
 * The tests create most characters through a CharacterManager whose added and removed events are
 * recorded, then start the level or step frames and read the result. Brains arrive only at the end
 * of a frame, so tests that need one step frames before they look for it. A second fixture builds
 * on the first with a floor, a navigation surface and one AI character, to follow the walking
 * brain frame by frame.
 */
#include <gtest/gtest.h>

#include "CharacterRig.h"
#include "character/AIPetrolBrain.h"
#include "character/CharacterBrainDataHolder.h"
#include "character/CharacterCreator.h"
#include "character/CharacterManager.h"
#include "character/PlayerPlatformerBrain.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "runner/CameraTarget.h"
#include "services/InputManager.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

using namespace character_test;

namespace {

// Leaves the level unstarted: characters made here are out of play until a test calls StartLevel.
class CharacterTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        content::NameCharacterLayers();
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
        manager_ = engine::GameObject::Create("Characters")->AddComponent<CharacterManager>();
        manager_->CharacterPrefab = &content::CharacterTemplate();
        // Watched before any character exists, so the counts take in the very first one.
        events_.Watch(manager_->OnCharacterAdded, "Added");
        events_.Watch(manager_->OnCharacterRemoved, "Removed");
    }
    // Steps no frame itself. A test that wants the brain has to run frames after this.
    Character* Make(CharacterControlType type, Vector3 at = {}) {
        return manager_->CreateCharacter(Data(type), at, Quaternion::identity());
    }

    testing_support::ManagerSet managers_;
    CharacterManager* manager_ = nullptr;
    testing_support::EventRecorder events_;
};

TEST_F(CharacterTest, TheRegistryListsEachCharacterOnceAndKnowsThePlayer) {
    Character* player = Make(CharacterControlType::Player);
    Character* ai = Make(CharacterControlType::AI);
    // CreateCharacter has listed this one already, so adding it again must neither raise the event
    // nor repeat the entry: the count stays at one for each creation.
    manager_->AddCharacter(ai);
    EXPECT_EQ(events_.count("Added"), 2);
    EXPECT_EQ(manager_->Characters, (std::vector<Character*>{player, ai}));
    EXPECT_EQ(manager_->AICharacters, (std::vector<Character*>{ai}));
    EXPECT_EQ(manager_->Player(), player);
    // With a single AI in the list the random pick has only one possible result.
    EXPECT_EQ(manager_->GetRandomAI(), ai);

    manager_->RemoveCharacter(player);
    // The second removal finds nothing to remove and must not raise the event again.
    manager_->RemoveCharacter(player);
    EXPECT_EQ(events_.count("Removed"), 1);
    EXPECT_EQ(manager_->Player(), nullptr);
    EXPECT_EQ(manager_->Characters, (std::vector<Character*>{ai}));

    // One destroyed without being killed (its scene went away) leaves the lists quietly.
    engine::Object::Destroy(ai->gameObject());
    // Destruction is carried out during the frame, so the lists are read only after it.
    Frames(1);
    EXPECT_TRUE(manager_->Characters.empty());
    EXPECT_TRUE(manager_->AICharacters.empty());
    EXPECT_EQ(manager_->GetRandomAI(), nullptr);
    // Still the one from the player: going away with the scene is not reported as a removal.
    EXPECT_EQ(events_.count("Removed"), 1);
}

TEST_F(CharacterTest, ACharacterMadeBeforeTheLevelStartsIsOutOfPlayUntilTheStartRevivesIt) {
    Character* c = Make(CharacterControlType::AI);
    // Plain listeners: the character's events die with it.
    std::vector<std::string> life;
    c->OnCharacterRevive.AddListener([&life] { life.push_back("Revive"); });
    c->OnCharacterDie.AddListener([&life] { life.push_back("Die"); });
    EXPECT_TRUE(c->isDead);
    EXPECT_FALSE(c->IsControlable());
    managers_.levels->StartLevel();
    EXPECT_FALSE(c->isDead);
    EXPECT_TRUE(c->IsControlable());
    c->ReviveCharacter();  // alive already: nothing
    // Finishing takes the control away but not the life, so neither Die nor a second Revive is
    // recorded.
    managers_.levels->FinishLevel();
    EXPECT_FALSE(c->IsControlable());
    EXPECT_FALSE(c->isDead);
    EXPECT_EQ(life, (std::vector<std::string>{"Revive"}));

    // The object goes away later in this test. The Ref turns false then, while the plain pointer
    // would be left dangling.
    engine::Ref<Character> ref(c);
    c->KillCharacter();
    c->KillCharacter();  // dead already: nothing
    EXPECT_EQ(life, (std::vector<std::string>{"Revive", "Die"}));
    EXPECT_EQ(events_.count("Removed"), 1);
    // The collider is off at once, although the body stays in the scene for a while.
    EXPECT_FALSE(c->GetComponent<engine::Collider>()->enabled());
    // Brackets the delay before the body is removed: still there 1.9 s after the kill, gone by 2.1
    // s.
    Seconds(1.9f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(CharacterTest, SetUpGivesEachTypeItsBrainAndThePlayerACameraTarget) {
    // A template that carries a camera target: the AI loses it, the player keeps its own.
    engine::Template carrying{"CarryingTarget", [](engine::GameObject& root) {
                                  content::BuildCharacter(root);
                                  root.AddComponent<Orv::CameraSystem::CameraTarget>();
                              }};
    // One template and type, with what the character must carry once it is set up.
    struct Case {
        const engine::Template* prefab;
        CharacterControlType type;
        bool brain;  // of the type's class
        bool cameraTarget;
    };
    const Case cases[] = {
        {&carrying, CharacterControlType::AI, true, false},
        {&content::CharacterTemplate(), CharacterControlType::Player, true, true},
        {&carrying, CharacterControlType::Player, true, true},
        {&carrying, CharacterControlType::None, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ToString(k.type));
        // Instantiated directly instead of through the manager, so that the listener is in place
        // before InitilizeCharacter can raise the event.
        Character* c = engine::Instantiate(*k.prefab)->GetComponent<Character>();
        testing_support::EventRecorder set;
        set.Watch(c->OnCharacterSet, "Set");
        c->InitilizeCharacter(Data(k.type));
        // Without a brain to give, at once; otherwise at the end of the frame.
        EXPECT_EQ(set.count("Set"), k.type == CharacterControlType::None ? 1 : 0);
        Frames(2);
        const bool hasAI = c->GetComponent<AIPetrolBrain>() != nullptr;
        const bool hasPlayer = c->GetComponent<PlayerPlatformerBrain>() != nullptr;
        EXPECT_EQ(hasAI, k.brain && k.type == CharacterControlType::AI);
        EXPECT_EQ(hasPlayer, k.brain && k.type == CharacterControlType::Player);
        // The size is compared, not mere presence: a player whose template brings a target must
        // not end up with two.
        EXPECT_EQ(c->GetComponents<Orv::CameraSystem::CameraTarget>().size(), k.cameraTarget ? 1u : 0u);
        // Counted again after the frames, so that neither the immediate nor the delayed path
        // raises the event twice.
        EXPECT_EQ(set.count("Set"), 1);
    }
}

TEST_F(CharacterTest, AnAITypeWithoutABrainIsNotSetUp) {
    auto data = Data(CharacterControlType::AI);
    // Still an AI by control type, but of a kind for which GetBehevior returns null.
    data->CharacterAIType = CharacterAIType::Shooter;
    Character* c = manager_->CreateCharacter(data, {}, Quaternion::identity());
    testing_support::EventRecorder set;
    set.Watch(c->OnCharacterSet, "Set");
    Frames(2);
    EXPECT_EQ(set.count("Set"), 0);
    // Asked for by the interface, which rules out a brain of any class.
    EXPECT_EQ(c->GetComponent<ICharacterBrain>(), nullptr);
    EXPECT_TRUE(log_.Contains("no brain for the AI type Shooter"));
    EXPECT_EQ(CharacterBrainDataHolder::GetBehevior(CharacterAIType::Shooter), nullptr);
}

TEST_F(CharacterTest, CreatorsPlaceOnePlayerOrAGridOnSceneLoaded) {
    engine::GameObject* go = engine::GameObject::Create("Creator");
    go->transform()->SetPosition({10.0f, 0.0f, 20.0f});
    auto* creator = go->AddComponent<CharacterCreator>();
    creator->CharacterData = Data(CharacterControlType::Player);
    // Raised by hand in place of loading a scene. Without spawn points the creator places one
    // character at its own position.
    managers_.scenes->OnSceneLoaded.Raise();
    ASSERT_EQ(manager_->Characters.size(), 1u);
    EXPECT_EQ(manager_->Characters[0]->transform()->position(), (Vector3{10.0f, 0.0f, 20.0f}));

    // The grid starts half the rounded scale before the creator and goes on in steps of the
    // spacing. In x that is 10 - 4/2 = 8, then four steps of 2 up to 16; in z it is 20 - 2/2 = 19,
    // then two steps of 1 up to 21.
    go->transform()->SetLocalScale({4.0f, 1.0f, 1.5f});  // 1.5 rounds up to 2: 5 x 3 corners
    creator->CharacterData = Data(CharacterControlType::AI);
    creator->spaceX = 2.0f;
    creator->CreateGroup();
    ASSERT_EQ(creator->SpawnPoints.size(), 15u);
    EXPECT_EQ(creator->SpawnPoints.front(), (Vector3{8.0f, 0.0f, 19.0f}));
    EXPECT_EQ(creator->SpawnPoints.back(), (Vector3{16.0f, 0.0f, 21.0f}));
    // The same event now makes one character for each spawn point. Only the AI list is counted, as
    // the player from the first part is still there.
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(manager_->AICharacters.size(), 15u);
}

TEST_F(CharacterTest, ThePlayersBrainWalksWhereTheTouchInputPoints) {
    auto* input = engine::GameObject::Create("InputManager")->AddComponent<Orv::Core::InputManager>();
    Character* c = Make(CharacterControlType::Player);
    // The brain has to be in place before its input can be tried.
    Frames(2);
    auto* controller = c->GetComponent<KinematicCharacterController>();
    // Before the start the character has no control.
    managers_.levels->StartLevel();
    // The touch input's x stays x and its y becomes the walking z; its own z, 0.25 here, is
    // dropped.
    input->InputDirection = {0.5f, -1.0f, 0.25f};
    Frames(1);
    EXPECT_EQ(controller->MovementDirection, (Vector3{0.5f, 0.0f, -1.0f}));
}

// Adds what the AI's brain needs to walk: ground, a surface to plan on and a level that has
// started.
class PetrolBrainTest : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        AddFloor(10.0f);
        auto* go = engine::GameObject::Create("Surface");
        surface_ = go->AddComponent<engine::NavSurface>();
        // AddFloor puts its box on the ground layer, so this is what makes the floor walkable.
        surface_->walkableLayers = engine::LayerMask::Of(content::kGroundLayer);
        ai_ = Make(CharacterControlType::AI);
        Frames(2);
        brain_ = ai_->GetComponent<AIPetrolBrain>();
        // The next line reads through the pointer. A fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_NE(brain_, nullptr);
        agent_ = brain_->Agent();
        managers_.levels->StartLevel();
    }
    engine::NavSurface* surface_ = nullptr;
    Character* ai_ = nullptr;
    AIPetrolBrain* brain_ = nullptr;
    engine::NavAgent* agent_ = nullptr;
};

TEST_F(PetrolBrainTest, TheAgentPlansAheadAndTheBodyFollowsIt) {
    // The agent moves only its own planned position, not the transform. The controller walks the
    // body after it, which is why the two can drift apart.
    EXPECT_FALSE(agent_->updatePosition);
    EXPECT_FALSE(agent_->updateRotation);
    EXPECT_FLOAT_EQ(agent_->speed, 10.0f);
    EXPECT_FLOAT_EQ(agent_->acceleration, 100.0f);
    auto* controller = ai_->GetComponent<KinematicCharacterController>();
    float farthest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        // The brain runs after the frame's physics and before the agent's own step.
        const Vector3 agentSeen = agent_->nextPosition();
        Frames(1);
        const Vector3 body = ai_->transform()->position();
        farthest = std::max(farthest, brain_->distToAgent);
        EXPECT_FLOAT_EQ(brain_->distToAgent, Vector3::Distance(body, agentSeen));
        // Past 1.5 units the agent is held until the body has caught up, then let go again.
        EXPECT_EQ(agent_->isStopped(), brain_->distToAgent > 1.5f);
        if (brain_->distToAgent > 0.2f)
            EXPECT_EQ(controller->MovementDirection, (agentSeen - body).normalized());
    }
    EXPECT_GT(farthest, 1.5f);  // it ran ahead and waited
    // The agent is stopped only once the gap is already over 1.5, so some overshoot is allowed
    // for.
    EXPECT_LT(farthest, 2.2f);
}

TEST_F(PetrolBrainTest, TargetsLieTwoUnitsAwayAndAreDrawnAgainAtTheStoppingDistance) {
    agent_->stoppingDistance = 1.0f;
    std::vector<Vector3> targets;
    // 20 seconds of frames, enough for several targets one after the other.
    for (int i = 0; i < 60 * 20; ++i) {
        // Taken before the frame, because the choice of a new target has to be judged by where
        // things stood until then.
        const Vector3 before = brain_->targetPos;
        const Vector3 body = ai_->transform()->position();
        // Within the stopping distance + 0.5, give or take the frame's walk.
        const bool arrived =
            !agent_->hasPath() || Vector3::Distance(body, agent_->destination()) < 1.5f + 0.3f;
        Frames(1);
        if (brain_->targetPos != before) {
            EXPECT_TRUE(arrived) << "drawn while still on the way";
            EXPECT_GE(Vector3::Distance(brain_->targetPos, ai_->transform()->position()), 2.0f);
            EXPECT_TRUE(surface_->Contains(brain_->targetPos, 0.01f, 0.2f));
            targets.push_back(brain_->targetPos);
        }
    }
    // The checks above run only when a target changes. This makes sure they did run.
    EXPECT_GE(targets.size(), 5u);
}

}  // namespace
