#pragma once
// GameManager's player record: loaded on first use, saved when the app pauses or quits, and only if it
// was loaded, so a stored record is never replaced by an empty one. GameManager holds one of these as
// `playerData` and forwards its PlayerData() property and its OnAppPause/OnAppQuit hooks to it.
//
// A save that fails throws SaveWriteError out of OnAppPause/OnAppQuit; the World's callback guard logs it.
// The owner of the live GameManager is reachable through Current() for the framework services that
// share the record (ExchaneManager), whether or not a GameManager type is linked in.
#include <memory>

#include "save/PlayerData.h"

namespace Orv {

class PlayerDataOwner {
  public:
    PlayerDataOwner();
    ~PlayerDataOwner();
    PlayerDataOwner(const PlayerDataOwner&) = delete;
    PlayerDataOwner& operator=(const PlayerDataOwner&) = delete;

    // The record, loaded from "PlayerData" in the persistent folder on first access; a file holding
    // JSON null gives a fresh record.
    Utilities::PlayerData& PlayerData();
    bool isLoaded() const { return playerData != nullptr; }

    void OnAppPause(bool paused);
    void OnAppQuit();
    // Writes the record if it was loaded; throws SaveWriteError when the write fails.
    void Save();

    // The most recently created owner still alive, or nullptr.
    static PlayerDataOwner* Current();

  private:
    std::unique_ptr<Utilities::PlayerData> playerData;
};

}  // namespace Orv
