/*
 * Moves a platform forward each frame until it enters a machine or the end-game start, then tells
 * the carried obstacle where it arrived. SetNoodle starts the motion, and the _isMoving flag ends
 * both movement and arrival handling.
 */
#include "track/MachinePlatform.h"

#include "endgame/EndGameStart.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "track/MachineController.h"
#include "track/NoodleObstacle.h"

void MachinePlatform::SetNoodle(ObstacleBase* obstacle) {
    _isMoving = true;
    // An obstacle without a NoodleObstacle component leaves this null; the platform still travels
    // and stops, but credits nothing.
    Noodle = obstacle ? obstacle->GetComponent<NoodleObstacle>() : nullptr;
}

void MachinePlatform::Update() {
    // At 0.1 a frame, 60 frames cover 6 units.
    if (_isMoving) transform()->SetPosition(transform()->position() + transform()->forward() * SPEED);
}

void MachinePlatform::OnTriggerEntered(engine::Collider* other) {
    // The noodle it carries belongs to its body, so its entry reaches here as well: only the first arrival
    // counts.
    if (!_isMoving) return;
    engine::GameObject* go = other->gameObject();
    if (auto* machine = go->GetComponent<MachineController>()) {
        _isMoving = false;
        if (NoodleObstacle* noodle = Noodle.get()) {
            noodle->ArriveMachine();
            machine->AddNoodle(noodle->Value());
        }
    }
    if (go->GetComponent<EndGameStart>()) {
        _isMoving = false;
        if (NoodleObstacle* noodle = Noodle.get()) noodle->ArriveFinish();
    }
}
