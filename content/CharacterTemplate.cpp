/*
 * Assembles a character from a physics root and a visible branch, and registers the builder as a
 * template. The root carries the kinematic body, capsule, mover, controller, input and health,
 * while Graphic below it turns toward the movement and Model holds the animation and the meshes.
 * TintCharacter later finds the body mesh by that path and by child order, so the hierarchy built
 * here must stay in step with it.
 */
#include "content/CharacterTemplate.h"

#include "character/Character.h"
#include "character/CharacterAnimationController.h"
#include "character/CharacterHealth.h"
#include "character/CharacterInputController.h"
#include "character/KinematicCharacterController.h"
#include "character/RotateTowardsVelocity.h"
#include "content/CharacterLayers.h"
#include "content/Looks.h"
#include "engine/mover/CeilingDetector.h"
#include "engine/mover/CharacterMover.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "runner/CameraTarget.h"

namespace content {

using namespace Orv::CharacterSystem;
using engine::GameObject;

void BuildCharacter(GameObject& root) {
    root.SetLayer(kCharacterLayer);
    auto* character = root.AddComponent<Character>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The mover and the controller's momentum do the moving, gravity included, so the physics
    // engine must not add its own.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kCharacterRadius);
    // The capsule leaves the lowest kCharacterStep free and still ends at kCharacterHeight. With a
    // height of 1.8 and a step of 0.3, say, it would be 1.5 high, centred at 1.05.
    capsule->SetHeight(kCharacterHeight - kCharacterStep);
    capsule->SetCenter({0.0f, kCharacterStep + (kCharacterHeight - kCharacterStep) * 0.5f, 0.0f});
    root.AddComponent<engine::CeilingDetector>();
    root.AddComponent<engine::CharacterMover>()->collisionLayers = CharacterCollisionLayers();
    auto* controller = root.AddComponent<KinematicCharacterController>();
    // Passes the controller's jump on as the character's own event, dropping the vector. Both
    // components sit on the same root.
    controller->OnJump.AddListener([character](engine::Vector3) { character->OnCharacterJump.Raise(); });
    root.AddComponent<CharacterInputController>();
    root.AddComponent<CharacterHealth>();

    GameObject* graphic =
        GameObject::Create(Orv::CameraSystem::CameraTarget::kGraphicChild, root.transform());
    // Turns this child only; the root's rotation is left to others.
    graphic->AddComponent<RotateTowardsVelocity>();
    GameObject* model = GameObject::Create("Model", graphic->transform());
    model->AddComponent<engine::Animator>();
    model->AddComponent<CharacterAnimationController>();
    const float bodyHeight = kCharacterHeight - kCharacterStep;
    // The primitive capsule is 2 high and 1 wide, so y is scaled by half the height but x and z by
    // the full diameter.
    AddLook(*model, engine::Mesh::Primitive(engine::PrimitiveType::Capsule), palette::kLawn,
            {kCharacterRadius * 2.0f, bodyHeight * 0.5f, kCharacterRadius * 2.0f},
            {0.0f, kCharacterStep + bodyHeight * 0.5f, 0.0f});
    // A nose, so the way the body faces shows.
    AddLook(*model, engine::Mesh::Primitive(engine::PrimitiveType::Cube), palette::kTrackEdge,
            {0.2f, 0.2f, 0.3f}, {0.0f, kCharacterHeight - 0.45f, kCharacterRadius});
}

const engine::Template& CharacterTemplate() {
    if (const engine::Template* t = engine::TemplateRegistry::Find(kCharacterTemplate)) return *t;
    engine::TemplateRegistry::Register({kCharacterTemplate, BuildCharacter, true});
    return *engine::TemplateRegistry::Find(kCharacterTemplate);
}

void TintCharacter(GameObject& character, engine::Color color) {
    engine::Transform* model = character.transform()->Find("Graphic/Model");
    if (!model || model->childCount() == 0) return;
    // Child 0 is the body because its look is added before the nose, which keeps its own colour.
    if (auto* renderer = model->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>())
        renderer->material()->SetColor(color);
}

}  // namespace content
