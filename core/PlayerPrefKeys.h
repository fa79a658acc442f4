/*
 * Gives readers and writers of a stored value one shared spelling, so a mistyped key becomes a
 * compile error instead of a second, empty setting.
 */
#pragma once
// Every settings-store key the framework reserves; each key is its own name.

namespace Orv::Utilities {

// Changing a text here cuts the game off from whatever was saved under the old one; LastLevel, for
// one, would then read as its default 0.
struct PlayerPrefKeys {
    static constexpr const char* LastLevel = "LastLevel";
    static constexpr const char* FakeLevel = "FakeLevel";
    static constexpr const char* UserID = "UserID";
    static constexpr const char* LoginCount = "LoginCount";
    static constexpr const char* InterstitialWatchCount = "InterstitialWatchCount";
    static constexpr const char* InterstitialClickCount = "InterstitialClickCount";
    static constexpr const char* RewardedWatchCount = "RewardedWatchCount";
    static constexpr const char* RewardAmount = "RewardAmount";
    static constexpr const char* SoundStatus = "SoundStatus";
    static constexpr const char* IsLooping = "IsLooping";
    static constexpr const char* ItemUnlockCost = "ItemUnlockCost";
};

}  // namespace Orv::Utilities
