#pragma once
// The framework's currency service over the player record's balances. After initialisation `data` is
// the record's own map, so an exchange changes the record.
#include <map>
#include <memory>

#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "save/ExchangeType.h"

namespace Orv::Core {

class ExchaneManager : public Orv::Utilities::Singleton<ExchaneManager> {
  public:
    static inline engine::Event<> OnExchange;

    void Init();
    double GetData(ExchangeType exchangeType);
    // Adds `diff`; a result below 0 is stored as 0 and reported as false (nothing saved).
    bool DoExchange(ExchangeType exchangeType, int diff);

    bool isInitialized = false;
    std::shared_ptr<std::map<ExchangeType, double>> data = std::make_shared<std::map<ExchangeType, double>>();

  private:
    void Load();
    void Save();
};

}  // namespace Orv::Core
