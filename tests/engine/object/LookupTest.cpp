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
    EXPECT_EQ(child->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(child->GetComponentInChildren<Special>(), nullptr) << "inactive children are skipped by default";
    EXPECT_EQ(child->GetComponentInChildren<Special>(true), s);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u) << "a derived type counts as its base";
    EXPECT_EQ(root->transform()->Find("Child/Hidden"), hidden->transform());
    EXPECT_EQ(root->transform()->Find("Nope"), nullptr);
}

TEST_F(LookupTest, FindSearchesEveryLoadedSceneAndSkipsInactiveUnlessAsked) {
    auto& scenes = world().scenes();
    scenes.AddToBuild("A", [](Scene) { GameObject::Create("InA")->AddComponent<Marker>()->value = 1; });
    scenes.AddToBuild("B", [](Scene) {
        GameObject::CreateInactive("InB")->AddComponent<Marker>()->value = 2;
        GameObject::Create("InB2")->AddComponent<Marker>()->value = 3;
    });
    scenes.LoadSceneAsync("A");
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
    EXPECT_EQ(createdWithSiblings, 3) << "OnCreate runs once the whole template is built";
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 3}));
}

}  // namespace
