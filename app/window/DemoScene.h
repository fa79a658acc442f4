#pragma once
// The renderer's showroom (--demo-scene): every built-in mesh on a striped track under the sky. Nearest the
// camera the five gun tiers stand side by side on a pink showcase (lit evenly, so without shadows); behind
// them a gun fires wobbling noodle chains between spinning coins; then a red and a green gate with their
// values, a bottle filling, a bottle riding the conveyor, the machine with its tube filling; a noodle wall
// with a hole and stars; at the end the head with its mouth wide open, hearts rising, strands and the
// multiplier meter. A banner runs across the top. Everything moves on game time, so a seed and a time give
// the same picture. The layout constants are public so a test can project them.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}

namespace demo {

inline constexpr const char* kSceneName = "Demo";

inline constexpr engine::Vector3 kCameraPosition{0.0f, 9.0f, -5.5f};
inline constexpr engine::Vector3 kCameraLookAt{0.0f, 0.0f, 10.0f};
inline constexpr float kCameraFieldOfView = 60.0f;
inline constexpr float kCameraMinHorizontalView = 50.0f;

inline constexpr engine::Color kSky = engine::Color::Hex(0x87CEEB);
inline constexpr engine::Color kGrass = engine::Color::Hex(0x8BD17C);
inline constexpr engine::Color kTrack = engine::Color::Hex(0xF4C77D);
inline constexpr engine::Color kTrackStripe = engine::Color::Hex(0xE39A5B);
inline constexpr engine::Color kShowcase = engine::Color::Hex(0xFF8FC7);  // unlit: exactly this colour
inline constexpr engine::Color kNoodle = engine::Color::Hex(0xFFE29A);
inline constexpr engine::Color kWallTint = engine::Color::Hex(0xFFD166);  // egg noodles
inline constexpr engine::Color kCoin = engine::Color::Hex(0xFFC83D);
inline constexpr engine::Color kGateRed = engine::Color::Hex(0xFF3B4E, 0.8f);
inline constexpr engine::Color kGateGreen = engine::Color::Hex(0x2EDD6B, 0.8f);
inline constexpr engine::Color kBanner = engine::Color::Hex(0x3D5A80);
inline constexpr engine::Color kLabel = engine::Color::white();

inline constexpr float kTrackWidth = 8.0f;  // centred at x 0, top at y 0
inline constexpr float kTrackFrom = -6.0f, kTrackTo = 58.0f;
// The showcase's top and the gun tiers on it, each pointing along +x with its grip at the position.
inline constexpr float kShowcaseTop = 0.1f;
inline constexpr float kShowcaseZ = -1.0f;
inline constexpr float kShowcaseDepth = 2.0f;
inline constexpr float kGunSpacing = 1.4f;
inline constexpr float kGunScale = 1.1f;
inline constexpr engine::Vector3 GunTierPosition(int tier) {
    return {kGunSpacing * static_cast<float>(tier - 2) - 0.35f * kGunScale, kShowcaseTop, kShowcaseZ};
}
inline constexpr engine::Vector3 kFiringGunPosition{0.0f, 0.0f, 1.3f};
inline constexpr engine::Vector3 kCoinPositions[2] = {{-2.8f, 0.9f, 2.0f}, {2.8f, 0.9f, 2.0f}};
// Gates stand on the track, their panels 1.9 wide and 1.7 high; values float above them.
inline constexpr engine::Vector3 kRedGatePosition{-1.6f, 0.0f, 4.2f};
inline constexpr engine::Vector3 kGreenGatePosition{1.6f, 0.0f, 4.2f};
inline constexpr engine::Vector3 kGateSize{1.9f, 1.7f, 1.0f};
inline constexpr const char* kRedGateText = "-5";
inline constexpr const char* kGreenGateText = "+10";
inline constexpr engine::Vector3 kBottlePosition{-3.2f, 0.0f, 7.6f};
inline constexpr float kBottleFill = 0.55f;
inline constexpr engine::Vector3 kBeltPosition{-1.6f, 0.02f, 6.6f};
inline constexpr engine::Vector3 kMachinePosition{2.5f, 0.0f, 8.8f};
inline constexpr engine::Vector3 kTubePosition{0.7f, 0.0f, 8.6f};
inline constexpr engine::Vector3 kWallPosition{0.0f, 0.0f, 16.5f};  // 8 wide, 2.5 high, its front at z - 0.15
inline constexpr engine::Vector3 kWallHole{0.6f, 1.2f, 16.35f};
inline constexpr float kWallHoleRadius = 0.9f;
inline constexpr engine::Vector3 kHeadPosition{-1.3f, 0.0f, 12.5f};
inline constexpr float kHeadScale = 2.6f;
inline constexpr engine::Vector3 kMeterPosition{2.5f, 0.0f, 12.5f};
// The banner: anchored across the top of the screen, this part of its height.
inline constexpr float kBannerHeightFraction = 0.08f;

// Registers the demo scene in the build list and asks for it to load.
void LoadDemoScene(engine::World& world);

}  // namespace demo
