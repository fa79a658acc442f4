/*
 * Constants used both for the shapes on the map and for the key in its header, so changing one
 * here keeps the two in step.
 */
#pragma once
// The level map's colours, keyed in its header.
#include "engine/math/Color.h"

namespace tools::map_palette {

using engine::Color;

inline constexpr Color kGrass = Color::Hex(0x86B860);
inline constexpr Color kGround = Color::Hex(0xD9CFB8);
inline constexpr Color kPlatform = Color::Hex(0xA7A2B5);
// The alpha below 1 lets the track piece underneath show through.
inline constexpr Color kSlide{0.3f, 0.6f, 1.0f, 0.45f};
inline constexpr Color kCentreLine{1.0f, 1.0f, 1.0f, 0.6f};
inline constexpr Color kLane = Color::Hex(0x6B4E3A);
inline constexpr Color kGood = Color::Hex(0x3DBE5A);
inline constexpr Color kBad = Color::Hex(0xE5533D);
inline constexpr Color kBottle = Color::Hex(0x9AD7F0);
inline constexpr Color kMachine = Color::Hex(0x8D5BC4);
inline constexpr Color kMoney = Color::Hex(0xFFC83D);
inline constexpr Color kPad = Color::Hex(0xF2E14C);
inline constexpr Color kInk = Color::Hex(0x1E2233);
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Indexed by wall tier. The painter clamps tiers to 0 to 3 and its key lists four, so both must
// change with this size.
inline constexpr Color kTiers[4] = {Color::Hex(0xF0B94D), Color::Hex(0xE58A3D), Color::Hex(0xD0533D),
                                    Color::Hex(0x9E3DB8)};

}  // namespace tools::map_palette
