#pragma once
// A walking character as a template:
//   Character   Character, kinematic Rigidbody, CapsuleCollider (feet at the origin, its bottom 0.25 m up:
//               the highest step), CeilingDetector, CharacterMover, KinematicCharacterController,
//               CharacterInputController (runs the brain it gets when set up), CharacterHealth
//     Graphic   the body: turns toward the way it walks (RotateTowardsVelocity); what cameras follow
//       Model   the look, with its Animator and the CharacterAnimationController
// The controller's jumps reach the character's OnCharacterJump. It carries no camera target: a player
// gains one when it is set up.
#include "engine/math/Color.h"
#include "engine/object/Template.h"

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kCharacterTemplate = "Character";
inline constexpr float kCharacterRadius = 0.4f;  // metres
inline constexpr float kCharacterHeight = 1.7f;
inline constexpr float kCharacterStep = 0.25f;  // the capsule's bottom above the feet

const engine::Template& CharacterTemplate();
// Builds the character's pieces on `root` (the template's build; tests build variants from it).
void BuildCharacter(engine::GameObject& root);

// Colours a character's model: the player and the patrols look different.
void TintCharacter(engine::GameObject& character, engine::Color color);

}  // namespace content
