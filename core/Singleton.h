#pragma once
// Find-only accessor for manager components: never creates one.
#include <mutex>

#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace Orv::Utilities {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance) {
            engine::World* world = engine::World::TryCurrent();
            if (!world) return nullptr;
            _instance = world->FindComponent<T>();
            if (world->FindComponents<T>(true).size() >= 2) {
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the Init scene and destroying all instances");
                return nullptr;
            }
        }
        return _instance.get();
    }

protected:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
};

// The same accessor for components whose fields are saved by the serialization package.
template <class T>
class SerializedSingleton : public Singleton<T> {};

}  // namespace Orv::Utilities
