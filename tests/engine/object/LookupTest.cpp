/*
 * Checks how components are found by type on one object, up and down its hierarchy and across
 * loaded scenes, and how a template is turned into an object. Small types that derive from one
 * another or from a plain interface show that a lookup matches bases as well as the exact class.
 * The same questions are asked twice where an answer may be remembered, and inactive or dying
 * objects mark what a search leaves out.
 */
#include <gtest/gtest.h>

#include "engine/object/Template.h"
#include "engine/object/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Marker : Component {
    int value = 0;
};
struct Special : Marker {};

class LookupTest : public testing_support::WorldTest {};

TEST_F(LookupTest, ComponentLookupsOnAnObjectItsChildrenAndParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* hidden = GameObject::CreateInactive("Hidden", child->transform());
    auto* m = root->AddComponent<Marker>();
    auto* s = hidden->AddComponent<Special>();

    EXPECT_EQ(root->GetComponent<Marker>(), m);
    // Child has no Marker of its own, so the search has to climb to Root to find one.
    EXPECT_EQ(child->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(child->GetComponentInChildren<Special>(), nullptr)
        << "inactive children are skipped by default";
    EXPECT_EQ(child->GetComponentInChildren<Special>(true), s);
    // The two are Root's Marker and the Special on Hidden, which counts only because inactive
    // objects were asked for.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u) << "a derived type counts as its base";
    // The path is relative to Root, one name per level, and reaches Hidden although it is
    // inactive.
    EXPECT_EQ(root->transform()->Find("Child/Hidden"), hidden->transform());
    EXPECT_EQ(root->transform()->Find("Nope"), nullptr);
}

// An interface ahead of Component in the base list puts the Component part at a non-zero offset.
struct Named {
    virtual ~Named() = default;
    virtual int Number() const = 0;
};
struct Tagged : Named, Component {
    int Number() const override { return 7; }
};
struct Plain : Component {};

TEST_F(LookupTest, LookupsByTypeFindBasesAndInterfacesAndKeepFindingThemOnceLearned) {
    GameObject* a = GameObject::Create("A");
    auto* plain = a->AddComponent<Plain>();
    auto* tagged = a->AddComponent<Tagged>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Plain>();
    auto* special = b->AddComponent<Special>();
    auto* marker = b->AddComponent<Marker>();

    // Twice each: the first answer of a pair is learned, the second read back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The cast gives the address of the Named part inside Tagged. A lookup that returned the
        // Component address unadjusted would fail here, and the virtual call on the next line
        // would go through the wrong part.
        ASSERT_EQ(a->GetComponent<Named>(), static_cast<Named*>(tagged));
        EXPECT_EQ(a->GetComponent<Named>()->Number(), 7);
        EXPECT_EQ(a->GetComponent<Tagged>(), tagged);
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        // A miss is asked for twice as well, so a remembered "not there" must stay a miss.
        EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(b->GetComponent<Named>(), nullptr) << "what one class learned says nothing of another";
        EXPECT_EQ(b->GetComponent<Marker>(), special) << "a derived class counts as its base, in order";
        EXPECT_EQ(b->GetComponent<Special>(), special);
        EXPECT_EQ(b->GetComponents<Marker>(), (std::vector<Marker*>{special, marker}));
        // The transform is a component too and comes ahead of the added ones, so asking for the
        // common base returns it.
        EXPECT_EQ(a->GetComponent<Component>(), a->transform());
        EXPECT_EQ(tagged->As<Named>(), static_cast<Named*>(tagged));
        EXPECT_EQ(plain->As<Tagged>(), nullptr);
    }
    // No frame runs between this request and the lookup, so the component is passed over as soon
    // as it is marked, not once it is gone.
    Object::Destroy(special);
    EXPECT_EQ(b->GetComponent<Marker>(), marker) << "a component being destroyed is no longer found";
}

TEST_F(LookupTest, FindSearchesEveryLoadedSceneAndSkipsInactiveUnlessAsked) {
    auto& scenes = world().scenes();
    scenes.AddToBuild("A", [](Scene) { GameObject::Create("InA")->AddComponent<Marker>()->value = 1; });
    scenes.AddToBuild("B", [](Scene) {
        GameObject::CreateInactive("InB")->AddComponent<Marker>()->value = 2;
        GameObject::Create("InB2")->AddComponent<Marker>()->value = 3;
    });
    scenes.LoadSceneAsync("A");
    // Additive keeps scene A loaded beside B; the frame that follows lets both requests complete.
    scenes.LoadSceneAsync("B", LoadSceneMode::Additive);
    Frames(1);

    ASSERT_EQ(scenes.sceneCount(), 2);
    std::vector<int> active, all;
    for (auto* m : FindComponents<Marker>()) active.push_back(m->value);
    for (auto* m : FindComponents<Marker>(true)) all.push_back(m->value);
    EXPECT_EQ(active, (std::vector<int>{1, 3}));
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3})) << "creation order";
    EXPECT_EQ(FindComponent<Marker>()->gameObject()->scene().name(), "A");
}

TEST_F(LookupTest, InstantiatingATemplateBuildsInactiveThenActivatesAndRemembersItsName) {
    // Stays -1 if OnCreate does not run at all, which the check for 3 would catch.
    int createdWithSiblings = -1;
    struct Counter : Component {
        int* out;
        explicit Counter(int* o) : out(o) {}
        void OnCreate() override { *out = static_cast<int>(gameObject()->components().size()); }
    };
    Template t{"Crate", [&](GameObject& root) {
                   root.AddComponent<Counter>(&createdWithSiblings);
                   root.AddComponent<Marker>();
               }};
    GameObject* go = Instantiate(t, Vector3{1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(go->templateName(), "Crate");
    // The three are the transform, Counter and Marker. Had OnCreate run as soon as Counter was
    // added, Marker would be missing and the count would be 2.
    EXPECT_EQ(createdWithSiblings, 3) << "OnCreate runs once the whole template is built";
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 3}));
}

}  // namespace
