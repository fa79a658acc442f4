/*
 * Compile-time colours for the end game and the money, inline so that every file including the
 * header shares one definition of each.
 */
#pragma once
// The end game's and the money's colours, beside the shared palette of Looks.h.
#include "engine/math/Color.h"

namespace content::palette {
inline constexpr engine::Color kStage = engine::Color::Hex(0x9ACFE3);
inline constexpr engine::Color kStageEdge = engine::Color::Hex(0x5FA8C8);
inline constexpr engine::Color kScaleSpine = engine::Color::Hex(0x3D4A6B);
inline constexpr engine::Color kMarkBoard = engine::Color::Hex(0x2B3250);
inline constexpr engine::Color kMeter = engine::Color::Hex(0xFF6B3D);
inline constexpr engine::Color kStrand = engine::Color::Hex(0xF7D96A);
// Four shades from pale to deeper yellow; an index into the array must stay within 0 to 3.
inline constexpr engine::Color kPiledNoodle[4] = {engine::Color::Hex(0xF7E08A), engine::Color::Hex(0xF2CF63),
                                                  engine::Color::Hex(0xFBE9A9), engine::Color::Hex(0xE8C04F)};
inline constexpr engine::Color kCoin = engine::Color::Hex(0xFFC83D);
}  // namespace content::palette
