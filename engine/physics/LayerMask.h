#pragma once
// 32 named layers and masks over them.
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    unsigned value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(unsigned v) : value(v) {}
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Of(int layer) { return LayerMask(1u << layer); }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u;
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }

    // -1 for an unknown name. Layers 0..7 are built in ("Default", "TransparentFX", "Ignore Raycast", "",
    // "Water", "UI"); the game names the rest.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);
    static LayerMask GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
