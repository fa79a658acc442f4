#pragma once
// The parameters of an animation state machine: triggers, bools, floats and ints by hash, layers with
// weights, the root-motion switch and the last trigger fired. There are no clips: the renderer poses models
// procedurally from these values (a "Shoot" recoil, an "Eat" chomp), and tests read them back.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class Animator : public Component {
  public:
    Animator() { triggers_.reserve(kTriggerRoom); }

    // Stable hash of a parameter or state name (FNV-1a); the same name gives the same id on every run.
    static int StringToHash(const std::string& name);

    // A trigger stays set until the state machine consumes it at its next update (or ResetTrigger).
    void SetTrigger(int id);
    void SetTrigger(const std::string& name) { SetTrigger(Remember(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    bool IsTriggerSet(int id) const;
    // The last trigger set, 0 before any, and its name (empty for an id no name was ever hashed to).
    int lastTrigger() const { return lastTrigger_; }
    std::string lastTriggerName() const { return NameOf(lastTrigger_); }
    // Game time at which the last trigger was set, and how many triggers were set so far.
    float lastTriggerTime() const { return lastTriggerTime_; }
    int triggerCount() const { return triggerCount_; }
    int TriggerCount(int id) const;

    void SetBool(int id, bool v) { bools_[id] = v; }
    void SetBool(const std::string& name, bool v) { SetBool(Remember(name), v); }
    bool GetBool(int id) const;
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetFloat(const std::string& name, float v) { SetFloat(Remember(name), v); }
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int v) { ints_[id] = v; }
    void SetInteger(const std::string& name, int v) { SetInteger(Remember(name), v); }
    int GetInteger(int id) const;
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }

    // Layer 0 is the base layer, weight 1. Weights are clamped to [0, 1]; an unknown index is ignored.
    int AddLayer(const std::string& name, float weight = 0.0f);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;  // -1 when there is none

    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool v) { applyRootMotion_ = v; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // Consumes the pending triggers, as a state machine taking its transitions would.
    void Update() override {
        for (Trigger& t : triggers_) t.pending = false;
    }

  private:
    // Each trigger ever set: an animator has a few, so a list is searched; room for them is made with the
    // animator, not when play first sets them.
    struct Trigger {
        int id;
        int count;
        bool pending;
    };
    static constexpr size_t kTriggerRoom = 4;
    // Its place in triggers_, or -1.
    int TriggerIndex(int id) const;

    struct Layer {
        std::string name;
        float weight;
    };
    int Remember(const std::string& name);
    std::string NameOf(int id) const;

    std::vector<Trigger> triggers_;
    std::unordered_map<int, bool> bools_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::vector<Layer> layers_{{"Base Layer", 1.0f}};
    int lastTrigger_ = 0;
    float lastTriggerTime_ = 0.0f;
    int triggerCount_ = 0;
    bool applyRootMotion_ = false;
    float speed_ = 1.0f;
};

}  // namespace engine
