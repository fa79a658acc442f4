/*
 * Opens and closes a hole in a wall's material when an object with a TextBox enters the trigger.
 * The closest point of the entering collider becomes a hole centre, which goes to the shader
 * together with the shift and divisor used to compute it. A two-step sequence then moves the
 * slider property up and down.
 */
#include "track/Test.h"

#include <cstdio>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Log.h"
#include "engine/tween/Tween.h"
#include "track/TextBox.h"
#include "track/WallHoleSpace.h"

using engine::Material;

namespace {
std::string Text(engine::Vector3 v) {
    char buffer[96];
    // snprintf cuts the text at the buffer's end, so very large coordinates are shortened instead
    // of overrunning it.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buffer;
}
}  // namespace

int Test::HitPointVector() {
    // The id is looked up on the first call and kept for later ones.
    static const int id = Material::PropertyId("_HitPoint_Vector");
    return id;
}
int Test::Slider() {
    static const int id = Material::PropertyId("_slider");
    return id;
}

void Test::OnCreate() {
    _wallHoleTweenID = std::to_string(GetInstanceID()) + "WallHoleTweenID";
}

void Test::OnDestroyed() {
    engine::Tween::Kill(_wallHoleTweenID);
}

void Test::OnTriggerEntered(engine::Collider* other) {
    if (!other->gameObject()->GetComponent<TextBox>()) return;
    const engine::Vector3 contact = other->ClosestPoint(transform()->position());
    const engine::Vector3 centre = HolePosition(contact);
    engine::Log::Info("Test: contact " + Text(contact) + ", hole centre " + Text(centre));
    WallHole(centre);
}

engine::Vector3 Test::HolePosition(engine::Vector3 c) const {
    return WallHoleCentre(*transform(), c, HOLE_SHIFT, HOLE_DIVISOR);
}

void Test::WallHole(engine::Vector3 centre) {
    if (!Renderer) return;
    std::shared_ptr<Material> material = Renderer->material();
    material->SetVector(HitPointVector(), {centre.x, centre.y, centre.z, 0.0f});
    // The renderer maps the wall's points the same way to find where the hole falls.
    material->SetFloat(engine::Material::PropertyId("_HoleShift"), HOLE_SHIFT);
    // Shift and divisor must be the values HolePosition used, or the shader would look for the
    // hole in another place.
    material->SetFloat(engine::Material::PropertyId("_HoleDivisor"), HOLE_DIVISOR);
    Renderer->SetMaterial(material);
    // Holes are not killed here, so each keeps its own working value.
    auto slider = std::make_shared<float>(material->GetFloat(Slider()));
    // Both steps share one float, so the second starts where the first ended. The lambdas hold it
    // by shared_ptr, which keeps it alive after WallHole returns.
    auto step = [this, slider](float to) {
        return engine::Tween::To([slider] { return *slider; },
                                 [this, slider](float v) {
                                     *slider = v;
                                     WriteSlider(v);
                                 },
                                 to, STEP_DURATION)
            .SetTarget(this)
            .SetId(_wallHoleTweenID);
    };
    // The slider goes to 1 and back to 0 in one second each, so a hole lasts two seconds.
    engine::Tween::Sequence().Append(step(1.0f)).Append(step(0.0f));
}

void Test::WriteSlider(float value) {
    if (!Renderer) return;
    std::shared_ptr<Material> material = Renderer->material();
    material->SetFloat(Slider(), value);
    Renderer->SetMaterial(material);
}
