/*
 * Opens and closes a hole in the wall's shader where a projectile or the gun enters its trigger.
 * The contact point is converted to the shader's hole space and written to the material with the
 * shift and divisor; then a two-step tween moves slider_ to 1 and back to 0, and WriteSlider
 * copies it to the material. Once the gun has entered, further contacts are ignored.
 */
#include "track/MachineWallShader.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "gun/Player.h"
#include "gun/Projectile.h"
#include "track/WallHoleSpace.h"

using engine::Material;

int MachineWallShader::HitPointVector() {
    static const int id = Material::PropertyId("_HitPoint_Vector");
    return id;
}
int MachineWallShader::Slider() {
    static const int id = Material::PropertyId("_slider");
    return id;
}
int MachineWallShader::OuterRadius() {
    static const int id = Material::PropertyId("_OutterRadious");
    return id;
}
int MachineWallShader::CircleSize() {
    static const int id = Material::PropertyId("_CircleSize");
    return id;
}

void MachineWallShader::OnCreate() {
    _wallHoleTweenID = std::to_string(GetInstanceID()) + "WallHoleTweenID";
}

void MachineWallShader::OnActivate() {
    // Its own material now, while the level loads, rather than at the first hit in play.
    if (Renderer) Renderer->material();
}

void MachineWallShader::OnDestroyed() {
    engine::Tween::Kill(_wallHoleTweenID);
}

void MachineWallShader::OnTriggerEntered(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    // The contact is the point of the entering collider nearest to the wall's position.
    if (go->GetComponent<Projectile>() && !_didPlayerInteracted)
        WallHolePosition(HolePosition(other->ClosestPoint(transform()->position())), HoleKind::Projectile);
    if (go->GetComponent<Player>() && !_didPlayerInteracted) {
        // Set at the gun's first entry, so no later projectile can replace its large hole with a
        // small one.
        _didPlayerInteracted = true;
        WallHolePosition(HolePosition(other->ClosestPoint(transform()->position())), HoleKind::Gun);
    }
}

float MachineWallShader::HoleDivisor() const {
    // The scale is clamped first: 0.5 gives 2, while 1 and 4 both give 3.
    return engine::LerpUnclamped(1.0f, 3.0f, std::clamp(transform()->localScale().x, 0.0f, 1.0f));
}

engine::Vector3 MachineWallShader::HolePosition(engine::Vector3 c) const {
    return WallHoleCentre(*transform(), c, HOLE_SHIFT, HoleDivisor());
}

void MachineWallShader::WallHolePosition(engine::Vector3 centre, HoleKind kind) {
    if (!Renderer) return;
    std::shared_ptr<Material> material = Renderer->material();
    material->SetVector(HitPointVector(), {centre.x, centre.y, centre.z, 0.0f});
    // The renderer maps the wall's points the same way to find where the hole falls.
    material->SetFloat(engine::Material::PropertyId("_HoleShift"), HOLE_SHIFT);
    // Must be the divisor that HolePosition used for the centre, or the hole would be drawn away
    // from the contact.
    material->SetFloat(engine::Material::PropertyId("_HoleDivisor"), HoleDivisor());
    Renderer->SetMaterial(material);
    WallHoleTween(kind);
}

void MachineWallShader::WallHoleTween(HoleKind kind) {
    const HoleLook& look = kind == HoleKind::Gun ? GUN_HOLE : PROJECTILE_HOLE;
    std::shared_ptr<Material> material = Renderer->material();
    // The gun's hole opens from fully closed; a projectile's goes on from the current slider, so
    // one arriving at 0.5 opens from there.
    if (kind == HoleKind::Gun) material->SetFloat(Slider(), 0.0f);
    material->SetFloat(OuterRadius(), look.outerRadius);
    material->SetFloat(CircleSize(), look.circleSize);
    Renderer->SetMaterial(material);

    // Read after the reset above, so the tween starts from 0 for the gun.
    slider_ = material->GetFloat(Slider());
    // The old tween must stop first, since both would write slider_.
    engine::Tween::Kill(_wallHoleTweenID);
    auto write = [this] { WriteSlider(); };
    // The steps run one after the other: 0.3 s each makes 0.6 s for a projectile, and 0.5 s each
    // makes 1 s for the gun. Both carry the id that OnDestroyed kills.
    engine::Tween::Sequence()
        .Append(engine::Tween::To(this, &slider_, 1.0f, look.stepDuration)
                    .SetId(_wallHoleTweenID)
                    .OnUpdate(write))
        .Append(engine::Tween::To(this, &slider_, 0.0f, look.stepDuration)
                    .SetId(_wallHoleTweenID)
                    .OnUpdate(write));
}

void MachineWallShader::WriteSlider() {
    if (!Renderer) return;
    std::shared_ptr<Material> material = Renderer->material();
    material->SetFloat(Slider(), slider_);
    Renderer->SetMaterial(material);
}
