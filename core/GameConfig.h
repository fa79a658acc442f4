#pragma once
// The game's configuration. It keeps nothing itself: its flags live in the settings store.

namespace Orv::Core {

class GameConfig {
  public:
    // True once any level index read has run past the last level.
    bool IsLooping() const;
    // Stores 1 whatever is passed: once the game loops, it loops for good.
    void SetIsLooping(bool value);
};

}  // namespace Orv::Core
