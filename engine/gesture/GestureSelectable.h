#pragma once
// Marks an object that fingers can select. A finger filter given this object (or a child of it) only
// passes the fingers that selected it. Whatever does the picking calls Select and Deselect.
#include <cstdint>
#include <vector>

#include "engine/gesture/Finger.h"
#include "engine/object/Component.h"

namespace engine {

class GestureSelectable : public Component {
  public:
    void Select(const Finger& finger);
    void Deselect(const Finger& finger);
    void DeselectAll() { selecting_.clear(); }
    bool IsSelectedBy(const Finger& finger) const;
    bool isSelected() const { return !selecting_.empty(); }

    void OnDeactivate() override { DeselectAll(); }

  private:
    std::vector<std::uint64_t> selecting_;  // finger serials
};

}  // namespace engine
