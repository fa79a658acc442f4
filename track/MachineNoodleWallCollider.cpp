/*
 * Turns the wall's trigger on or off, if there is one.
 */
#include "track/MachineNoodleWallCollider.h"

#include "engine/physics/Collider.h"

void MachineNoodleWallCollider::SetActive(bool value) {
    if (Collider) Collider->SetEnabled(value);
}
