/*
 * Animates the tube's fill property on a delivery. FillMachine copies the material's present value
 * into fill_, a tween moves fill_ to 1, and WriteFill puts it back into the material on each
 * update.
 */
#include "track/MachineVisuals.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "track/MachineEvents.h"

int MachineVisuals::RopePos() {
    // The id is looked up on the first call and kept for later ones.
    static const int id = engine::Material::PropertyId("_Rope_Pos");
    return id;
}

void MachineVisuals::OnCreate() {
    _fillTweenID = std::to_string(GetInstanceID()) + "FillTweenID";
}

void MachineVisuals::OnActivate() {
    // Its own material now, while the level loads, rather than at the first hit in play.
    if (MeshRenderer) MeshRenderer->material();
    if (Events) subs_.Listen(Events->OnNoodleAdded, this, &MachineVisuals::FillMachine);
}

void MachineVisuals::OnDestroyed() {
    engine::Tween::Kill(_fillTweenID);
}

void MachineVisuals::FillMachine() {
    if (!MeshRenderer) return;
    std::shared_ptr<engine::Material> material = MeshRenderer->material();
    // Starting from the shown value avoids a jump: a delivery at 0.4 goes on from 0.4, again over
    // the full duration.
    fill_ = material->GetFloat(RopePos());
    engine::Tween::Kill(_fillTweenID);
    engine::Tween::To(this, &fill_, 1.0f, FILL_DURATION).SetId(_fillTweenID).OnUpdate([this] {
        WriteFill();
    });
}

void MachineVisuals::WriteFill() {
    if (!MeshRenderer) return;
    std::shared_ptr<engine::Material> material = MeshRenderer->material();
    material->SetFloat(RopePos(), fill_);
    MeshRenderer->SetMaterial(material);
}
