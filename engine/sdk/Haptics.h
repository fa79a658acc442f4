#pragma once
// The haptics package: play a feedback of a given type. The app installs a backend; the desktop one counts
// requests (the debug overlay shows the counts), the recording one keeps every request for tests.
#include <array>
#include <memory>
#include <vector>

namespace engine {

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};
inline constexpr int kHapticTypeCount = 10;

struct HapticRequest {
    HapticTypes type = HapticTypes::None;
    bool defaultToRegularVibrate = false;
    bool allowRumble = false;
    const void* host = nullptr;  // the component that plays controller rumble, if any
    int controllerId = -1;
};

class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    virtual void Play(const HapticRequest& request) = 0;
};

// No motor on a desktop: count what would have been played.
class DesktopHaptics final : public HapticsBackend {
  public:
    void Play(const HapticRequest& request) override;
    int count(HapticTypes type) const;
    int total() const { return total_; }

  private:
    std::array<int, kHapticTypeCount> counts_{};
    int total_ = 0;
};

class RecordingHaptics final : public HapticsBackend {
  public:
    void Play(const HapticRequest& request) override { requests_.push_back(request); }
    const std::vector<HapticRequest>& requests() const { return requests_; }
    void Clear() { requests_.clear(); }

  private:
    std::vector<HapticRequest> requests_;
};

struct Haptics {
    // Installs a backend and returns the previous one; nullptr restores the desktop backend.
    static std::shared_ptr<HapticsBackend> SetBackend(std::shared_ptr<HapticsBackend> backend);
    static HapticsBackend& backend();
    static void Play(const HapticRequest& request) { backend().Play(request); }
};

}  // namespace engine
