#pragma once
// A handle to a loaded scene. It stays valid to hold after the scene unloads; it then reads as not loaded.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
