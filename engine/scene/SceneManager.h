#pragma once
// The build list of scenes and the scenes loaded from it. Loads and unloads are asynchronous: they are
// carried out at the start of a later frame, and their operation completes then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects. Throwing reports a failed load; whatever it created is removed again.
using SceneBuilder = std::function<void(Scene scene)>;

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Build list: the index of a scene is its position here; its path is "Scenes/<name>".
    int AddToBuild(const std::string& name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    std::string GetScenePathByBuildIndex(int index) const;
    int GetBuildIndexByName(const std::string& name) const;  // -1 when absent

    AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation UnloadSceneAsync(int buildIndex);
    AsyncOperation UnloadSceneAsync(Scene scene);

    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene GetSceneAt(int index) const;
    Scene GetSceneByName(const std::string& name) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;
    Scene GetActiveScene() const { return Scene(active_); }
    bool SetActiveScene(Scene scene);

    // The scene new objects go to: the one being built, else the active one (made on demand).
    int SceneForNewObject();

    // Scene handle queries (used by Scene).
    bool IsLoaded(int handle) const;
    std::string NameOf(int handle) const;
    int BuildIndexOf(int handle) const;

    // Runs the requests made before this frame. Called by the World at the start of a frame.
    void ProcessPending();
    // Unloads everything at once (World shutdown).
    void UnloadAll();

private:
    struct Loaded {
        int handle;
        std::string name;
        int buildIndex;
    };
    struct Request {
        bool load;
        int buildIndex;
        int handle;  // for unloads
        LoadSceneMode mode;
        AsyncOperation op;
        long long frame;
    };
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };

    void DoLoad(Request& r);
    void DoUnload(int handle);
    const Loaded* Find(int handle) const;

    World& world_;
    std::vector<BuildEntry> build_;
    std::vector<Loaded> loaded_;
    std::vector<Request> pending_;
    int active_ = 0;
    int building_ = 0;
    int nextHandle_ = 1;
};

}  // namespace engine
