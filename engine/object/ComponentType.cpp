/*
 * Numbers classes from 0 and stores cast answers by that number, filling skipped ids with
 * kUnknown.
 */
#include "engine/object/ComponentType.h"

namespace engine {

namespace detail {
TypeId NextTypeId() {
    static TypeId next = 0;
    return next++;
}
}  // namespace detail

void ComponentType::Remember(TypeId id, std::int32_t offset) {
    if (id >= offsets_.size()) offsets_.resize(id + 1, kUnknown);
    offsets_[id] = offset;
}

}  // namespace engine
