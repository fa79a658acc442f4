/*
 * Builds the scene from a fixed table of sections: each gets a root at its offset, which its build
 * function then fills.
 */
#include "content/TestScene.h"

#include "content/CharacterArena.h"
#include "content/LevelCameras.h"
#include "engine/object/GameObject.h"

namespace content {

const std::vector<TestSceneSection>& TestSceneSections() {
    static const std::vector<TestSceneSection> sections{
        {"CharacterArena", {0.0f, 0.0f, 0.0f}, BuildCharacterArena},
    };
    return sections;
}

void BuildTestScene() {
    // Created inactive and switched on last, so the sections and cameras are in place before the
    // scene activates.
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
