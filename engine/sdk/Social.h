#pragma once
// The social-network service: whether it is initialised, and the report that the app was activated.
#include "engine/sdk/ServiceSlot.h"

namespace engine::sdk {

class SocialBackend {
  public:
    virtual ~SocialBackend() = default;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

// Desktop: always initialised; activations are counted and logged.
class DesktopSocial final : public SocialBackend {
  public:
    bool IsInitialized() const override { return true; }
    void ActivateApp() override;
    int activations() const { return activations_; }

  private:
    int activations_ = 0;
};

class RecordingSocial final : public SocialBackend {
  public:
    explicit RecordingSocial(bool initialized = true) : initialized(initialized) {}
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }
    bool initialized;
    int activations = 0;
};

struct Social {
    static ServiceSlot<SocialBackend>& slot();
    static SocialBackend& Get() { return *slot().Get(); }
};

}  // namespace engine::sdk
