/*
 * Spawns pickups from a routine that each drop event starts. Create sets the wait and starts
 * CreateRoutine, which places one instance per pass, announces it through Money and then waits.
 */
#include "endgame/MoneyDropController.h"

#include "core/EventManager.h"
#include "endgame/Money.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"

void MoneyDropController::OnActivate() {
    subs_.Listen(EventManager::OnMoneyDrop, this, &MoneyDropController::Create);
}

void MoneyDropController::OnDestroyed() {
    if (_dropRoutine.valid()) StopRoutine(_dropRoutine);
}

void MoneyDropController::Create(engine::Vector3 position, int count) {
    _dropWfs = engine::WaitSeconds{kDropInterval};
    _dropRoutine = StartRoutine(CreateRoutine(position, count));
}

engine::Routine MoneyDropController::CreateRoutine(engine::Vector3 position, int count) {
    for (int i = 0; i < count; ++i) {
        if (!MoneyPrefab) co_return;
        engine::GameObject* go = engine::Instantiate(*MoneyPrefab);
        // Dividing by 1.5 pickups per metre gives the spacing: the pickup with index 3 lands 2 m
        // past the start, and index 0 exactly on it.
        go->transform()->SetPosition(position +
                                     engine::Vector3::forward() * static_cast<float>(i) / DROP_OFFSET);
        if (auto* money = go->GetComponent<Money>()) money->Initialized();
        co_await _dropWfs;
    }
}
