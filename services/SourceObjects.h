#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"

namespace Orv {

// One pool: a template and every clone made from it, in creation order.
struct SourceObjects {
    std::string ID;
    const engine::Template* SourcePrefab = nullptr;
    int MinNumberOfObject = 0;  // 0: the pool's DefaultCount
    bool AllowGrow = true;
    bool AutoDestroy = true;  // clones get a PoolObject and come back when a level ends
    // Clones are never removed; one destroyed with its scene reads as empty and is skipped.
    std::vector<engine::Ref<engine::GameObject>> clones;
};

}  // namespace Orv
