#include "content/TestScene.h"

#include "content/CharacterArena.h"
#include "content/LevelCameras.h"
#include "content/WallHoleBench.h"
#include "engine/object/GameObject.h"

namespace content {

const std::vector<TestSceneSection>& TestSceneSections() {
    static const std::vector<TestSceneSection> sections{
        {"CharacterArena", {0.0f, 0.0f, 0.0f}, BuildCharacterArena},
        {"WallHoleBench", {-30.0f, 0.0f, 0.0f}, BuildWallHoleBench},
    };
    return sections;
}

void BuildTestScene() {
    engine::GameObject* scene = engine::GameObject::CreateInactive("Test");
    for (const TestSceneSection& section : TestSceneSections()) {
        engine::GameObject* root = engine::GameObject::Create(section.name, scene->transform());
        root->transform()->SetLocalPosition(section.offset);
        section.build(root->transform());
    }
    BuildLevelCameras(scene->transform());
    scene->SetActive(true);
}

}  // namespace content
