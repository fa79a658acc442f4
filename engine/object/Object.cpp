/*
 * Gives each object a process-wide instance id and a shared life record that its destructor
 * clears, which is what makes every Ref to it read as empty.
 */
#include "engine/object/Object.h"

#include <atomic>

#include "engine/object/World.h"

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(g_nextInstanceId++) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (obj) World::Current().Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj) World::Current().DestroyImmediate(obj);
}

}  // namespace engine
