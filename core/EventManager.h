#pragma once
// The game's static event hub. Its events live for the whole process.
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"

struct EventManager {
    static inline engine::Event<> OnIdleUpgradeIncomeTriggered;
    static inline engine::Event<> OnIdleUpgradeFireRateTriggered;
    static inline engine::Event<> OnIdleUpgradeShootRangeTriggered;
    static inline engine::Event<engine::Vector3, int> OnMoneyDrop;
    static inline engine::Event<> OnEndGameStart;
    static inline engine::Event<> OnEndGameRotateCompleted;
    static inline engine::Event<int, engine::Vector3> OnEndGameMoney;
};
