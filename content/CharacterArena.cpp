/*
 * Builds the arena in code under one root: floor and kill trigger, then the course, then the
 * characters. Solids go on the ground or obstacle layer, and that choice decides what the
 * navigation surface treats as walkable or blocking. Characters are not placed directly: two
 * creators hold a position and character data, and the manager holds the template and tints each
 * character as it is added.
 */
#include "content/CharacterArena.h"

#include <cmath>
#include <memory>

#include "character/Character.h"
#include "character/CharacterCreator.h"
#include "character/CharacterManager.h"
#include "character/CompleteStageTrigger.h"
#include "character/DeathArea.h"
#include "content/CharacterLayers.h"
#include "content/CharacterTemplate.h"
#include "content/DragJoystick.h"
#include "content/Looks.h"
#include "content/TapToJump.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace content {

using namespace Orv::CharacterSystem;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr engine::Color kFloor = palette::kTrack;
constexpr engine::Color kObstacle = palette::kPlatform;
constexpr engine::Color kPlayerColour = palette::kGun;
constexpr engine::Color kPatrolColour = palette::kLawn;

// The size goes to the collider and the look, while the object's own scale is left alone. The
// centre and rotation are relative to the parent.
GameObject* AddSolid(Transform* parent, const char* name, int layer, Vector3 centre, Vector3 size,
                     Quaternion rotation = Quaternion::identity(), engine::Color colour = kObstacle) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(centre);
    go->transform()->SetLocalRotation(rotation);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    AddLook(*go, engine::Mesh::Primitive(engine::PrimitiveType::Cube), colour, size);
    return go;
}

template <class Reaction>
Reaction* AddTrigger(Transform* parent, const char* name, Vector3 centre, Vector3 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(centre);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go->AddComponent<Reaction>();
}

void BuildFloor(Transform* root) {
    // Four pieces around the pit's hole.
    const Vector3 pit = arena::kPitCentre;
    const float west = -20.0f, east = 20.0f, south = -25.0f, north = 35.0f;
    // With the pit at (10, 0, 3) the hole runs from x = 8 to 12 and z = 0 to 6.
    const float pitW = pit.x - 2.0f, pitE = pit.x + 2.0f, pitS = pit.z - 3.0f, pitN = pit.z + 3.0f;
    // Takes the edges of a slab 1 m thick whose top lies at y = 0. FloorWest spans x -20 to 8 and
    // z -25 to 35, giving centre (-6, -0.5, 5) and size (28, 1, 60).
    auto piece = [&](const char* name, float x0, float x1, float z0, float z1) {
        AddSolid(root, name, kGroundLayer, {(x0 + x1) * 0.5f, -0.5f, (z0 + z1) * 0.5f},
                 {x1 - x0, 1.0f, z1 - z0}, Quaternion::identity(), kFloor);
    };
    piece("FloorWest", west, pitW, south, north);
    piece("FloorEast", pitE, east, south, north);
    // South and north fill only the strip between the pit's sides, so the four pieces meet without
    // overlapping.
    piece("FloorSouth", pitW, pitE, south, pitS);
    piece("FloorNorth", pitW, pitE, pitN, north);
    // Spans y = -5 to -3, below the slabs' underside at -1, so a character has to fall through the
    // hole to reach it.
    AddTrigger<DeathArea>(root, "KillTrigger", {pit.x, -4.0f, pit.z}, {4.0f, 2.0f, 6.0f});
}

void BuildCourse(Transform* root) {
    const Vector3 ceiling = arena::kCeilingCentre;
    AddSolid(root, "LowCeiling", kObstacleLayer, ceiling, {6.0f, 0.3f, 3.0f});
    // The ceiling is 0.3 thick, so taking half of that off its centre gives the underside: 2.55 -
    // 0.15 = 2.4.
    const float pillarHeight = ceiling.y - 0.15f;
    for (float x : {-2.8f, 2.8f})
        AddSolid(root, "Pillar", kObstacleLayer, {x, pillarHeight * 0.5f, ceiling.z},
                 {0.5f, pillarHeight, 0.5f});

    // The ramp climbs from z = -2 on the floor to z = 4 on the ledge.
    const float rise = arena::kLedgeHeight, run = 6.0f, thickness = 0.4f;
    // A rise of 1.5 over a run of 6 gives about 14 degrees, well under the 45 degree slope limit.
    const float angle = std::atan2(rise, run) * engine::kRad2Deg;
    const Quaternion tilt = Quaternion::Euler(-angle, 0.0f, 0.0f);
    const Vector3 rampTop{0.0f, rise * 0.5f, 1.0f};
    // rampTop is the middle of the walking surface. Moving the box down its own tilted up by half
    // the thickness puts its top face there, not its centre, so the ramp meets floor and ledge
    // without a lip.
    AddSolid(root, "Ramp", kObstacleLayer, rampTop - tilt * Vector3::up() * (thickness * 0.5f),
             {4.0f, thickness, std::sqrt(rise * rise + run * run)}, tilt);
    AddSolid(root, "Ledge", kObstacleLayer, {0.0f, rise * 0.5f, 7.0f}, {4.0f, rise, 6.0f});

    // Rises toward +x from x = 5, facing the way.
    const Quaternion steep = Quaternion::Euler(0.0f, 0.0f, arena::kSlopeAngle);
    const float slopeLength = 6.0f, slopeThickness = 0.5f;
    // The middle of the upper face, 3 m up the incline from the foot: at 60 degrees that is x =
    // 6.5, y = 2.6. The full 6 m ends near x = 8, y = 5.2.
    const Vector3 slopeTop = Vector3{5.0f, 0.0f, -3.0f} + steep * Vector3::right() * (slopeLength * 0.5f);
    AddSolid(root, "SteepSlope", kObstacleLayer, slopeTop - steep * Vector3::up() * (slopeThickness * 0.5f),
             {slopeLength, slopeThickness, 6.0f}, steep);

    AddTrigger<CompleteStageTrigger>(root, "FinishTrigger", arena::kFinishCentre, arena::kFinishSize);
}

// Each call makes a separate object, so the player and the patrols can be tuned apart. The 45
// degree limit lies between the ramp and the steep slope.
std::shared_ptr<CharacterData> MakeData(CharacterControlType type) {
    auto data = std::make_shared<CharacterData>();
    data->CharacterControlType = type;
    data->CharacterMovementData.slopeLimit = arena::kCharacterSlopeLimit;
    return data;
}

void BuildCharacters(Transform* root) {
    GameObject* managers = GameObject::Create("Characters", root);
    auto* manager = managers->AddComponent<CharacterManager>();
    manager->CharacterPrefab = &CharacterTemplate();
    // Added before the creators exist, so their characters are all tinted on arrival.
    manager->OnCharacterAdded.AddListener([](Character* c) {
        TintCharacter(*c->gameObject(),
                      c->ControlType() == CharacterControlType::Player ? kPlayerColour : kPatrolColour);
    });
    managers->AddComponent<DragJoystick>();
    managers->AddComponent<TapToJump>();

    GameObject* surface = GameObject::Create("NavigationSurface", root);
    auto* nav = surface->AddComponent<engine::NavSurface>();
    nav->walkableLayers = engine::LayerMask::Of(kGroundLayer);
    nav->obstacleLayers = engine::LayerMask::Of(kObstacleLayer);
    // Wider than a body: a patrol's body cuts the corners of its agent's path by up to about half a
    // metre, and should not brush the obstacles it walks round.
    nav->settings.agentRadius = arena::kPatrolClearance;

    GameObject* player = GameObject::Create("PlayerCreator", root);
    player->transform()->SetLocalPosition(arena::kPlayerStart);
    player->AddComponent<CharacterCreator>()->CharacterData = MakeData(CharacterControlType::Player);

    GameObject* patrols = GameObject::Create("PatrolCreator", root);
    patrols->transform()->SetLocalPosition(arena::kPatrolCentre);
    // The scale carries the grid's cell counts: 9 by 4 cells have 10 by 5 corners, hence 50
    // characters.
    patrols->transform()->SetLocalScale(
        {static_cast<float>(arena::kPatrolColumns), 1.0f, static_cast<float>(arena::kPatrolRows)});
    auto* creator = patrols->AddComponent<CharacterCreator>();
    creator->CharacterData = MakeData(CharacterControlType::AI);
    creator->spaceX = arena::kPatrolSpacing;
    creator->spaceZ = arena::kPatrolSpacing;
}

}  // namespace

// Layers are named first. Characters come last, when the floor and obstacles that the navigation
// surface reads are already there.
void BuildCharacterArena(Transform* root) {
    NameCharacterLayers();
    BuildFloor(root);
    BuildCourse(root);
    BuildCharacters(root);
}

}  // namespace content
