/*
 * Moves the object by the fingers' screen drag, smoothed over frames when dampening is on. Update
 * first lets TranslateWorld or TranslateUI put the object at its full target, takes that step into
 * remainingTranslation, and then writes back only the share due this frame. A world object is
 * dragged along local x within MovementWidth, while a canvas object follows the drag in both
 * directions.
 */
#include "runner/ClampLeanDragTranslate.h"

#include <cmath>

#include "engine/gesture/Gestures.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/settings/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Orv::SplineMovementSystem {

using engine::Vector2;
using engine::Vector3;

// Given this object, the filter only passes fingers that selected it when it (or a parent) is selectable.
void ClampLeanDragTranslate::OnCreate() {
    Use.UpdateRequiredSelectable(gameObject());
}

void ClampLeanDragTranslate::Delta(Vector3 /*screenDelta*/) {}

void ClampLeanDragTranslate::Update() {
    engine::Transform* t = transform();
    const Vector3 oldPosition = t->localPosition();

    const std::vector<engine::Finger>& fingers = Use.UpdateAndGetFingers();
    const Vector2 delta = engine::Gestures::GetScreenDelta(fingers);

    const bool onCanvas = dynamic_cast<engine::RectTransform*>(t) != nullptr;
    // This is a squared length, so drags shorter than 0.00001 count as none.
    if (delta.sqrMagnitude() >= 1e-10f) {
        if (onCanvas) {
            TranslateUI(delta);
        } else {
            TranslateWorld(delta);
            Delta({delta.x, delta.y, 0.0f});
        }
    }

    // The object has already been moved, so the difference is this frame's drag in local space,
    // added to what earlier frames left over.
    remainingTranslation += t->localPosition() - oldPosition;
    const float dt = world().time().deltaTime();
    // The exponential keeps the smoothing alike at different frame rates: Dampening 10 with dt
    // 0.02 gives about 0.18. A negative Dampening gives 1, the whole way at once.
    float factor = Dampening < 0.0f ? 1.0f : engine::Clamp01(1.0f - std::exp(-Dampening * dt));
    Vector3 newRemaining = Vector3::LerpUnclamped(remainingTranslation, Vector3::zero(), factor);
    // With 1 unit remaining and a factor of 0.18, the object moves 0.18 and 0.82 is left for later
    // frames.
    Vector3 applied = oldPosition + remainingTranslation - newRemaining;
    // With smoothing, a remainder gathered near the edge would otherwise carry the object past it.
    const float half = MovementWidth() * 0.5f;
    if (!onCanvas && (factor < 1.0f || Inertia > 0.0f)) applied.x = engine::Clamp(applied.x, -half, half);
    t->SetLocalPosition(applied);
    // With the fingers lifted, part of the step just applied goes back into the remainder, so the
    // object glides on. An Inertia of 0.5 returns half of it.
    if (fingers.empty() && Inertia > 0.0f && Dampening > 0.0f)
        newRemaining = newRemaining + (remainingTranslation - newRemaining) * engine::Clamp01(Inertia);
    remainingTranslation = newRemaining;
}

void ClampLeanDragTranslate::TranslateWorld(Vector2 screenDelta) {
    engine::Camera* camera = engine::Gestures::GetCamera(Camera, gameObject());
    if (!camera) {
        engine::Log::Error(
            "Failed to find camera. Either tag your camera as MainCamera, or set one in this component.");
        return;
    }
    engine::Transform* t = transform();
    // The point's z is its depth from the camera; left unchanged, it brings the moved point back
    // to world space at the same depth.
    Vector3 screen = camera->WorldToScreenPoint(t->position());
    screen.x += Sensitivity() * screenDelta.x;
    screen.y += Sensitivity() * screenDelta.y;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    // The limit applies in the parent's space, so world x is converted first; without a parent the
    // two are the same.
    float x = t->parent() ? t->parent()->InverseTransformPoint(world).x : world.x;
    const float half = MovementWidth() * 0.5f;
    // A MovementWidth of 6 keeps x between -3 and 3.
    x = engine::Clamp(x, -half, half);
    Vector3 local = t->localPosition();
    t->SetLocalPosition({x, local.y, local.z});
}

void ClampLeanDragTranslate::TranslateUI(Vector2 screenDelta) {
    const engine::Camera* camera = Camera;
    if (!camera) {
        const auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
        if (canvas && canvas->renderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay)
            camera = canvas->worldCamera();
    }
    engine::Transform* t = transform();
    const Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(camera, t->position()) + screenDelta * Sensitivity();
    const auto* parentRect = dynamic_cast<const engine::RectTransform*>(t->parent());
    Vector3 world;
    // Without a parent rectangle, or when the screen point cannot be mapped onto its plane, the
    // object stays where it is.
    if (parentRect &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(parentRect, screen, camera, world))
        t->SetPosition(world);
}

}  // namespace Orv::SplineMovementSystem
