/*
 * Keeps the player's place in the level list and turns each move into a scene request. A move
 * first finishes the running level, may store a new index, then reads the index back through
 * LevelIndex, which repairs or wraps it, before the scene name goes to the scene controller. The
 * answer comes back as an event: a loaded scene clears the failure count, a failed one moves the
 * list on.
 */
#include "core/LevelManager.h"

#include <stdexcept>
#include <string>

#include "core/GameConfig.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

using Orv::Utilities::PlayerPrefKeys;

void LevelManager::OnActivate() {
    SceneController* scenes = SceneController::Instance();
    // One success clears the count, so only failures in an unbroken row add up to giving up.
    subs_.Listen(scenes, &SceneController::OnSceneLoaded, [this] { failedLoadsInARow_ = 0; });
    subs_.Listen(scenes, &SceneController::OnSceneLoadFailed,
                 [this](const std::string& scene, const std::string&) { SkipUnloadableLevel(scene); });
}

void LevelManager::SkipUnloadableLevel(const std::string& scene) {
    // The empty list is ruled out first because CurrentLevel would throw on it. A failed scene
    // that is not the current level's is left alone.
    if (LevelCount() == 0 || scene != CurrentLevel().LoadLevelID) return;
    // Without this the player would wait on the closed curtain for good.
    if (++failedLoadsInARow_ >= LevelCount()) {
        // With three levels, the first two failures in a row move on and the third stops here.
        engine::Log::Error("No level of the list could be loaded; the game cannot go on");
        return;
    }
    engine::Log::Warning("Level \"" + scene + "\" could not be loaded; moving on to the next level");
    LoadNextLevel();
}

void LevelManager::StartLevel() {
    if (isLevelStarted) return;
    // Set before the event, so a listener that calls StartLevel again raises nothing more.
    isLevelStarted = true;
    OnLevelStart.Raise();
}

void LevelManager::FinishLevel() {
    isLevelStarted = false;
    OnLevelFinish.Raise();
}

void LevelManager::ReloadLevel() {
    FinishLevel();
    LoadCurrentLevel();
}

// "Last" is the stored index, the level played last, not the end of the list.
void LevelManager::LoadLastLevel() {
    FinishLevel();
    LoadCurrentLevel();
}

void LevelManager::LoadNextLevel() {
    FinishLevel();
    // May store one past the end on purpose: with five levels, 4 becomes 5, which LevelIndex reads
    // as "switch looping on, play 0". Counting from the index as read also steps on from the level
    // really played when tutorials were skipped.
    SetLevelIndex(LevelIndex() + 1);
    LoadCurrentLevel();
}

void LevelManager::LoadPreviousLevel() {
    FinishLevel();
    int previous = LevelIndex() - 1;
    if (previous < 0) previous = LevelCount() - 1;
    SetLevelIndex(previous);
    LoadCurrentLevel();
}

int LevelManager::LevelIndex() const {
    Orv::Core::GameConfig config;
    const int count = LevelCount();
    int i = engine::Settings::GetInt(PlayerPrefKeys::LastLevel, 0);
    if (i < 0) {
        // Left as it is, no level could ever load again; the repair is written so it is reported once.
        engine::Log::Error(std::string("\"") + PlayerPrefKeys::LastLevel + "\" holds " + std::to_string(i) +
                           ", which is no level index; playing from the first level");
        engine::Settings::SetInt(PlayerPrefKeys::LastLevel, 0);
        i = 0;
    }
    if (i > count - 1) {
        config.SetIsLooping(true);
        i = 0;
    }
    // Before looping, tutorials are played where they stand. Once looping, with five levels and
    // tutorials at 3 and 4, a stored 3 is read as 0.
    if (!config.IsLooping()) return i;
    // A tutorial at the end of the list wraps round to the first non-tutorial level rather than running off
    // the end; a list of tutorials only stops after one round.
    for (int step = 0; step < count && LevelData->Levels[static_cast<size_t>(i)].IsTutorial(); ++step)
        i = (i + 1) % count;
    return i;
}

void LevelManager::SetLevelIndex(int value) {
    engine::Settings::SetInt(PlayerPrefKeys::LastLevel, value);
}

const Orv::Level& LevelManager::CurrentLevel() const {
    const int i = LevelIndex();
    // An empty list arrives here with index 0, which is not below its count of 0, so it throws
    // too.
    if (i < 0 || i >= LevelCount())
        throw std::out_of_range("LevelIndex " + std::to_string(i) + " is outside the level list of " +
                                std::to_string(LevelCount()) + " level(s)");
    return LevelData->Levels[static_cast<size_t>(i)];
}

void LevelManager::LoadCurrentLevel() {
    // Looked up before the controller, so an empty list throws even when there is no controller to
    // ask.
    const std::string scene = CurrentLevel().LoadLevelID;
    if (SceneController* controller = SceneController::Instance()) controller->LoadScene(scene);
}
