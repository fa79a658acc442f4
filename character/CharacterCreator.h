#pragma once
// Places characters when the scene has loaded: one at its own position for player data, otherwise a grid
// over its area (its local scale x by z, rounded up), one point per grid corner.
#include <memory>
#include <vector>

#include "character/CharacterData.h"
#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

class SceneController;

namespace Orv::CharacterSystem {

class CharacterCreator : public engine::Component {
  public:
    std::shared_ptr<Orv::CharacterSystem::CharacterData> CharacterData;
    std::vector<engine::Vector3> SpawnPoints;
    float spaceX = 1.0f;
    float spaceZ = 1.0f;

    // (ceil of local scale x, ceil of world height, ceil of local scale z); only x and z are used.
    engine::Vector3 AreaSize() const;

    void CreateGroup();
    void CreateCharacters();

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Subscriptions subs_;
};

}  // namespace Orv::CharacterSystem
