#pragma once
// Holds the backend of one outside service. The desktop backend is made on first use; tests install a
// recording or fake one for their lifetime with ScopedService.
#include <functional>
#include <memory>
#include <utility>

namespace engine::sdk {

template <class Interface>
class ServiceSlot {
  public:
    using Factory = std::function<std::shared_ptr<Interface>()>;
    explicit ServiceSlot(Factory makeDefault) : makeDefault_(std::move(makeDefault)) {}

    const std::shared_ptr<Interface>& Get() {
        if (!current_) current_ = makeDefault_();
        return current_;
    }
    // Returns the backend that was installed before (empty when the default was not made yet).
    std::shared_ptr<Interface> Install(std::shared_ptr<Interface> backend) {
        std::swap(current_, backend);
        return backend;
    }

  private:
    Factory makeDefault_;
    std::shared_ptr<Interface> current_;
};

// Installs a backend into a slot and restores the previous one when it goes away.
template <class Interface>
class ScopedService {
  public:
    ScopedService(ServiceSlot<Interface>& slot, std::shared_ptr<Interface> backend)
        : slot_(slot), previous_(slot.Install(std::move(backend))) {}
    ~ScopedService() { slot_.Install(std::move(previous_)); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

  private:
    ServiceSlot<Interface>& slot_;
    std::shared_ptr<Interface> previous_;
};

}  // namespace engine::sdk
