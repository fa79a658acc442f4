/*
 * Keeps one process-wide table of layer names and translates between names, layer numbers and
 * masks. Lookups and renames go through the same table, so a new name counts from the next call.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[static_cast<size_t>(layer)] = name;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    LayerMask mask;
    for (const auto& n : names) {
        int layer = NameToLayer(n);
        // Unknown names add nothing; "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
