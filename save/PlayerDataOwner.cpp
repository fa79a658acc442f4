/*
 * Loads the player record on first access, holds it in memory and writes it back on pause, quit or
 * request. Each owner also enters itself in a list for its lifetime, from which Current() picks
 * the newest.
 */
#include "save/PlayerDataOwner.h"

#include <algorithm>
#include <vector>

#include "save/SaveLoadManager.h"
#include "save/SavedFileNameHolder.h"

namespace Orv {

namespace {
// Owners alive, newest last (destruction need not be in reverse order).
std::vector<PlayerDataOwner*>& Owners() {
    // Built on the first call, so an owner constructed during static initialisation still finds a
    // ready list.
    static std::vector<PlayerDataOwner*> owners;
    return owners;
}
}  // namespace

PlayerDataOwner::PlayerDataOwner() {
    Owners().push_back(this);
}

PlayerDataOwner::~PlayerDataOwner() {
    auto& owners = Owners();
    owners.erase(std::remove(owners.begin(), owners.end(), this), owners.end());
}

PlayerDataOwner* PlayerDataOwner::Current() {
    return Owners().empty() ? nullptr : Owners().back();
}

Utilities::PlayerData& PlayerDataOwner::PlayerData() {
    if (!playerData) {
        std::optional<Utilities::PlayerData> loaded = SaveLoadManager::LoadPDP<Utilities::PlayerData>(
            SavedFileNameHolder::PlayerData, Utilities::PlayerData(), PathPrefixes::PersistentDataPath);
        // `loaded` is empty only for a file holding JSON null; a missing or unreadable file has
        // already produced the default passed in.
        playerData = std::make_unique<Utilities::PlayerData>(loaded ? *loaded : Utilities::PlayerData());
    }
    return *playerData;
}

void PlayerDataOwner::OnAppPause(bool paused) {
    if (paused) Save();
}

void PlayerDataOwner::OnAppQuit() {
    Save();
}

void PlayerDataOwner::Save() {
    if (!playerData) return;
    SaveLoadManager::SavePDP(*playerData, SavedFileNameHolder::PlayerData, PathPrefixes::PersistentDataPath);
}

}  // namespace Orv
