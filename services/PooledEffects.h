#pragma once
// Effects that gameplay shows for a moment (a gate's splash, the head's hearts, a piled noodle) come from
// the pool whose id is their template's name, so showing one creates nothing during play. Without such a
// pool (a scene built on its own, as in some tests) a new instance is made, and destroyed, instead.
namespace engine {
class GameObject;
class Transform;
struct Template;
}  // namespace engine

// An instance of `effect`, active, as a child of `parent` (nullptr: at the scene root) at the parent's
// origin, unturned and unscaled in its space. The caller places it.
engine::GameObject* TakeEffect(const engine::Template& effect, engine::Transform* parent);
// Hands `effect` back to its pool after `seconds` of game time, or destroys it then if it has no pool.
void ReleaseEffect(engine::GameObject* effect, float seconds);
