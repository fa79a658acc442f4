/*
 * Stores animation parameters under integer hashes of their names and returns them to whoever
 * asks. SetTrigger raises a pending flag, which Update lowers, and also records counts, the last
 * id and its time, which outlive the flag. Reading an unknown id or layer gives a default and adds
 * no entry. The table from hash back to name is shared by all animators, so a mutex guards it.
 */
#include "engine/render/Animator.h"

#include <mutex>

#include "engine/math/Mathf.h"
#include "engine/object/World.h"

namespace engine {

namespace {
// Every name ever hashed, so a trigger set by id can still be reported by name.
struct HashNames {
    std::mutex mutex;
    std::unordered_map<int, std::string> names;
};
HashNames& hashNames() {
    static HashNames n;
    return n;
}
}  // namespace

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;
    // Unsigned bytes keep characters above 127 from being sign-extended, which would make the id
    // depend on the platform's char type.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    const int id = static_cast<int>(h);
    HashNames& n = hashNames();
    std::lock_guard lock(n.mutex);
    // The first name stored for an id stays; a later name with the same hash is reported under the
    // earlier one.
    n.names.emplace(id, name);
    return id;
}

int Animator::Remember(const std::string& name) {
    return StringToHash(name);
}

std::string Animator::NameOf(int id) const {
    HashNames& n = hashNames();
    std::lock_guard lock(n.mutex);
    auto it = n.names.find(id);
    return it == n.names.end() ? std::string{} : it->second;
}

int Animator::TriggerIndex(int id) const {
    for (size_t i = 0; i < triggers_.size(); ++i)
        if (triggers_[i].id == id) return static_cast<int>(i);
    return -1;
}

void Animator::SetTrigger(int id) {
    const int at = TriggerIndex(id);
    // A new entry starts at count 0, so the shared increment below makes it 1.
    Trigger& t = at >= 0 ? triggers_[static_cast<size_t>(at)] : triggers_.emplace_back(Trigger{id, 0, false});
    t.pending = true;
    ++t.count;
    ++triggerCount_;
    lastTrigger_ = id;
    // Without a game object the recorded time keeps its previous value, 0 at first.
    if (gameObject()) lastTriggerTime_ = world().time().time();
}

void Animator::ResetTrigger(int id) {
    // Lowers only the flag; the counts and the last trigger remain.
    if (const int at = TriggerIndex(id); at >= 0) triggers_[static_cast<size_t>(at)].pending = false;
}

bool Animator::IsTriggerSet(int id) const {
    const int at = TriggerIndex(id);
    return at >= 0 && triggers_[static_cast<size_t>(at)].pending;
}

int Animator::TriggerCount(int id) const {
    const int at = TriggerIndex(id);
    return at >= 0 ? triggers_[static_cast<size_t>(at)].count : 0;
}

bool Animator::GetBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}

int Animator::AddLayer(const std::string& name, float weight) {
    layers_.push_back({name, Clamp01(weight)});
    // The base layer already holds index 0, so the first layer added gets 1.
    return static_cast<int>(layers_.size()) - 1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return;
    layers_[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return layers_[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(const std::string& name) const {
    // When names repeat, the lowest index wins.
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

}  // namespace engine
