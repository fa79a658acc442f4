/*
 * Tells the world's scene manager how to build each scene, by name, and holds the builders for the
 * boot scene and the levels. Registration reads the level list once and shares it with the boot
 * builder; a level's own file is read only when its scene is built. A level is put together under
 * an inactive root and switched on as the last step, so its parts wake up with the whole level in
 * place.
 */
#include "content/Scenes.h"

#include <memory>
#include <stdexcept>

#include "content/BootCameras.h"
#include "content/EffectsScene.h"
#include "content/EndGameBuilder.h"
#include "content/JsonReader.h"
#include "content/LevelInfo.h"
#include "content/LevelList.h"
#include "content/OrvUIScene.h"
#include "content/ProjectileTemplate.h"
#include "content/SaveServiceManagers.h"
#include "content/SceneryBuilder.h"
#include "content/TestScene.h"
#include "content/TrackBuilder.h"
#include "content/TrackObjectsBuilder.h"
#include "core/GameManager.h"
#include "core/InitManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/RoutineHost.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/StaticBatch.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "services/InputManager.h"

namespace content {

namespace {

template <class T>
T* AddManager(const char* name) {
    // Fields set through the returned pointer, such as LevelData and StartScene, are assigned
    // after AddComponent has finished, so code that runs during the add cannot read them yet.
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// Managers find each other when they activate, so the ones looked up come first.
void BuildBoot(const std::shared_ptr<Orv::LevelData>& levels, const std::string& startScene) {
    AddManager<Managers>("Managers");
    AddManager<SceneController>("SceneController");
    AddManager<LevelManager>("LevelManager")->LevelData = levels;
    AddManager<GameManager>("GameManager");
    // Built inactive so every manager exists before the first one wakes up.
    engine::GameObject* services = engine::GameObject::CreateInactive("Services");
    // UI pools come first, game pools after them, joined into one list that is handed over whole.
    std::vector<Orv::SourceObjects> pools = UiPools();
    for (Orv::SourceObjects& pool : GamePools()) pools.push_back(std::move(pool));
    AddSaveAndServiceManagers(*services, std::move(pools));
    services->SetActive(true);
    AddManager<Orv::Core::InputManager>("InputManager");
    AddManager<InitManager>("InitManager")->StartScene = startScene;
    BuildBootCameras();
}

void BuildLevel(const std::string& sceneName) {
    // Read everything first: a bad file fails the load before any object exists.
    LevelLayout layout = LoadLevelLayout(LevelsDir() / (sceneName + ".json"), sceneName);
    engine::GameObject* root = engine::GameObject::CreateInactive(sceneName);
    auto* info = root->AddComponent<LevelInfo>();
    // The layout moves into the component, so from here on use info->layout; the local one has
    // been emptied.
    info->layout = std::move(layout);
    // The track comes first because the steps below place things along its spline.
    BuiltTrack track = BuildTrack(info->layout.track, root->transform(), info->layout.look);
    BuildTrackObjects(info->layout.trackObjects, *track.spline, root->transform());
    BuildEndGame(info->layout, track, root->transform());
    BuildLevelLook(info->layout, *track.spline, root->transform());
    // Baking has to follow the builders, since it works on the meshes already under the root.
    engine::BakeStillMeshes(*root, *engine::GameObject::Create("StillLooks", root->transform()));
    // The host of delayed actions goes with the level, made now rather than at the first action in play.
    engine::GameObject::Create("RoutineHost", root->transform())->AddComponent<RoutineHost>();
    root->SetActive(true);
}

}  // namespace

std::filesystem::path LevelsDir() {
    return engine::App::dataPath() / "levels";
}

void RegisterBuildList(engine::World& world, const std::string& startScene) {
    engine::SceneManager& scenes = world.scenes();
    std::shared_ptr<Orv::LevelData> levels;
    std::string listError;
    try {
        levels = LoadLevelList(LevelsDir() / kLevelListFile);
    } catch (const DataError& e) {
        // The text is copied because the exception is gone by the time Boot is built.
        listError = e.what();
        engine::Log::Error("Level list not loaded: " + listError);
    }

    // The lambda runs long after this function returns, so it captures copies. A null list is what
    // marks the failed load.
    scenes.AddToBuild(kBootScene, [levels, listError, startScene](engine::Scene) {
        if (!levels) throw std::runtime_error(listError);
        BuildBoot(levels, startScene);
    });
    scenes.AddToBuild(kUiScene, [](engine::Scene) { BuildOrvUI(); });
    scenes.AddToBuild(kEffectsScene, [](engine::Scene) { BuildEffectsScene(); });
    if (levels)
        for (const Orv::Level& level : levels->Levels)
            scenes.AddToBuild(level.LoadLevelID,
                              [name = level.LoadLevelID](engine::Scene) { BuildLevel(name); });
    // Test follows the levels, so its index moves with the list: 13 with ten levels, 3 when the
    // list failed to load.
    scenes.AddToBuild(kTestScene, [](engine::Scene) { BuildTestScene(); });
}

}  // namespace content
