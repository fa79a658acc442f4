/*
 * Switches a wall's icon, star objects and trigger between closed and open. Settings must come
 * first, as it stores the index and threshold that later score updates use; the open state is not
 * stored but read from the collider.
 */
#include "track/MachineNoodleWall.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "track/MachineNoodleWallCollider.h"

namespace {
void SetActive(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}
}  // namespace

void MachineNoodleWall::CloseAll() {
    for (auto* list : {&GunIcons, &ActiveStarts, &InactiveStarts})
        for (engine::GameObject* go : *list) SetActive(go, false);
}

void MachineNoodleWall::Settings(int index, int score) {
    // Clearing all three lists first lets a repeated setup with another index leave nothing of the
    // old tier showing.
    CloseAll();
    WallIndex = index;
    WallScore = score;
    const auto at = static_cast<size_t>(WallIndex);
    SetActive(GunIcons.at(at), true);
    SetActive(InactiveStarts.at(at), true);
    if (!Collider) return;
    Collider->Tier = WallIndex;
    if (Collider->Collider) Collider->Collider->SetEnabled(false);
}

void MachineNoodleWall::OnMachineScoreUpdated(int machineScore) {
    // Reaching the threshold is enough: with WallScore 10, a score of 9 returns and 10 opens.
    if (machineScore < WallScore) return;
    const auto at = static_cast<size_t>(WallIndex);
    SetActive(InactiveStarts.at(at), false);
    SetActive(ActiveStarts.at(at), true);
    if (Collider && Collider->Collider) Collider->Collider->SetEnabled(true);
}

bool MachineNoodleWall::isOpen() const {
    return Collider && Collider->Collider && Collider->Collider->isActiveAndEnabled();
}
