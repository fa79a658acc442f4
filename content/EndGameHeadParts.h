#pragma once
// The end-game head as it stands in a level, built under its spot (the head's parent):
//   EndGameHead  EndGameHead, EndGameHeadEvents, EndGameHeadAnimation + Animator ("Eat", "MouthUp"),
//                EndGameHeadTween, EndGameHeadUI; the trigger that eats projectiles.
//                Its origin is at mouth height and its +z is where it looks, so a bottle's jump to
//                (0, 0, 1) in its space ends at its lips.
//     Face       the face ("HeadTop" and "HeadJaw", which look along -z, turned to look along +z); the
//                renderer opens its mouth from the Animator's "Eat" and "MouthUp"
//     Noodles    where eaten noodles pile up, at its feet in front of it
//     Effects    where heart effects appear, around the face
//     Strands    EndGameNoodle: six "NoodleStrand"s ("NoodleFill"), inactive, rising out of the mouth
//     Count      the count label above the head
// Templates "StaticNoodle0".."StaticNoodle3" (a piled noodle, growing from nothing) and "HeartEffect".
#include "content/MultiplierScale.h"
#include "endgame/EndGameNoodle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
struct Template;
}  // namespace engine
class EndGameHead;

namespace content {

inline constexpr float kHeadScale = 1.6f;                      // of the head meshes, 1.25 m tall at 1
inline constexpr float kHeadMouthHeight = 0.55f * kHeadScale;  // the jaw's hinge above the floor
inline constexpr float kHeadRadius = 0.62f * kHeadScale;
// The strands' full length: one multiplier step stretches them by one mark of the scale.
inline constexpr float kStrandLength = kMarkStep / EndGameNoodle::STRETCH_RATE;
inline constexpr float kStrandBase = -0.3f;  // below the mouth, inside the head

EndGameHead* BuildEndGameHead(engine::Transform* spot, engine::Vector3 localPosition,
                              engine::Vector3 localEuler);

inline constexpr int kStaticNoodleKinds = 4;
const engine::Template& StaticNoodleTemplate(int kind);
const engine::Template& HeartEffectTemplate();

}  // namespace content
