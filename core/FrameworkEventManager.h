#pragma once
// The framework's static event hub. Its events live for the whole process.
#include "core/TypedEvents.h"

namespace Orv::Core {

struct EventManager {
    static inline engine::Event<> OnPlayerDataChange;
    static inline CurrencyEvent OnCurrencyInteracted;
    static inline StringEvet OnStatUpdated;
    static inline engine::Event<> OnRemoteUpdated;
    static inline AnalyticEvent OnLogEvent;
    static inline engine::Event<> OnLevelDataChange;
};

}  // namespace Orv::Core
