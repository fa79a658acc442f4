#pragma once
// GLSL sources of the renderer's programs: instanced lit meshes (every material kind), the sky, and sprites
// (text, particles, UI rectangles, billboards). Each compiles as GLSL 330 core and as GLSL ES 3.00 behind
// kShaderPrelude (its version line and the precisions), so they keep to what both dialects share.
namespace window {

extern const char* const kShaderPrelude;

extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;
extern const char* const kSpriteVertexShader;
extern const char* const kSpriteFragmentShader;

// Material kinds the mesh program knows, chosen from the material's shader name.
enum class ShaderKind { Plain = 0, NoodleFill = 1, WallHole = 2, Belt = 3, Unlit = 4, Shadow = 5 };

// Sprite vertex modes.
enum class SpriteMode { Solid = 0, Glyph = 1, SoftDot = 2, Disc = 3, RoundedRect = 4, Coin = 5, Restart = 6 };

}  // namespace window
