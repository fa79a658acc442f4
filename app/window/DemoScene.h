#pragma once
// A small scene for the renderer's own checks (--demo-scene): sky, grass, a warm track, the gun, a cube
// obstacle, a half-filled noodle bottle, a conveyor belt, a wall with a hole, a world label, a splash of
// particles and, when the UI layer is there, a banner across the top. The layout constants are public so a
// test can project them.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}

namespace demo {

inline constexpr const char* kSceneName = "Demo";

inline constexpr engine::Vector3 kCameraPosition{0.0f, 4.0f, -6.0f};
inline constexpr engine::Vector3 kCameraLookAt{0.0f, 0.5f, 6.0f};
inline constexpr float kCameraFieldOfView = 60.0f;

inline constexpr engine::Color kSky = engine::Color::Hex(0x87CEEB);
inline constexpr engine::Color kGrass = engine::Color::Hex(0x8BD17C);
inline constexpr engine::Color kTrack = engine::Color::Hex(0xF4A259);
inline constexpr engine::Color kGun = engine::Color::Hex(0xFFD23F);
inline constexpr engine::Color kCube = engine::Color::Hex(0xEF476F);
inline constexpr engine::Color kNoodle = engine::Color::Hex(0xFFE29A);
inline constexpr engine::Color kBanner = engine::Color::Hex(0x3D5A80);
inline constexpr engine::Color kLabel = engine::Color::white();
inline constexpr engine::Color kWall = engine::Color::Hex(0x7B61FF);

inline constexpr engine::Vector3 kTrackSize{4.0f, 0.2f, 60.0f};  // centred at x 0, top at y 0
inline constexpr engine::Vector3 kCubePosition{1.2f, 0.5f, 5.0f};
inline constexpr engine::Vector3 kGunPosition{0.0f, 0.45f, 0.5f};
inline constexpr engine::Vector3 kBottlePosition{-1.3f, 0.0f, 6.0f};
inline constexpr engine::Vector3 kLabelPosition{1.2f, 1.7f, 5.0f};
inline constexpr engine::Vector3 kWallPosition{0.0f, 1.2f, 16.0f};  // a wall with an open hole at its centre
inline constexpr engine::Vector3 kBeltPosition{-0.6f, 0.02f, 8.5f};
inline constexpr const char* kLabelText = "+5";
// The banner: anchored across the top of the screen, this many pixels tall (at a 540x960 window).
inline constexpr float kBannerHeightFraction = 0.1f;

// Registers the demo scene in the build list and asks for it to load.
void LoadDemoScene(engine::World& world);

}  // namespace demo
