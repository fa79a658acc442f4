#pragma once
// Keys the window reports to the game in engine::RawInput::keysHeld, as SDL keycodes (checked against SDL's
// own values in SdlInput.cpp). Game code compares Input::GetKeyDown against these numbers.
namespace window_keys {

inline constexpr int kKeyEscape = 27;              // SDLK_ESCAPE
inline constexpr int kKeyDebugPanel = 0x4000003C;  // SDLK_F3: toggles the debug panel
inline constexpr int kKeyFullscreen = 0x40000044;  // SDLK_F11: handled by the window itself

}  // namespace window_keys
