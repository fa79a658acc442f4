/*
 * Turns one placed object into spawn points and then into characters. A scene load triggers
 * CreateCharacters, which rebuilds the points and hands each one to the character manager with
 * this object's rotation.
 */
#include "character/CharacterCreator.h"

#include <cmath>

#include "character/CharacterManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/object/Transform.h"

namespace Orv::CharacterSystem {

engine::Vector3 CharacterCreator::AreaSize() const {
    const engine::Vector3 scale = transform()->localScale();
    return {std::ceil(scale.x), std::ceil(transform()->position().y), std::ceil(scale.z)};
}

void CharacterCreator::CreateGroup() {
    // Cleared first, so a second call doesn't pile new points on the old ones.
    SpawnPoints.clear();
    const engine::Vector3 p = transform()->position();
    if (CharacterData && CharacterData->CharacterControlType == CharacterControlType::Player) {
        SpawnPoints.push_back(p);
        return;
    }
    const engine::Vector3 area = AreaSize();
    const int ax = static_cast<int>(area.x), az = static_cast<int>(area.z);
    // Both bounds are inclusive: an area of 2 by 3 gives 3 * 4 = 12 points. With p.x at 10, an ax
    // of 2 and a spacing of 1, the points stand at x = 9, 10 and 11.
    for (int i = 0; i <= ax; ++i)
        for (int j = 0; j <= az; ++j)
            SpawnPoints.push_back({p.x - static_cast<float>(ax) * 0.5f + static_cast<float>(i) * spaceX, p.y,
                                   p.z - static_cast<float>(az) * 0.5f + static_cast<float>(j) * spaceZ});
}

void CharacterCreator::CreateCharacters() {
    CreateGroup();
    CharacterManager* manager = CharacterManager::Instance();
    if (!manager) return;
    const engine::Quaternion rotation = transform()->rotation();
    for (const engine::Vector3& point : SpawnPoints) manager->CreateCharacter(CharacterData, point, rotation);
}

void CharacterCreator::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, this,
                 &CharacterCreator::CreateCharacters);
}

}  // namespace Orv::CharacterSystem
