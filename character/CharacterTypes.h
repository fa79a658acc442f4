#pragma once
// The kinds of character: who controls it, and which player or AI behaviour it gets.
namespace Orv::CharacterSystem {

enum class CharacterControlType { None = 0, Player = 1, AI = 2 };
enum class CharacterPlayerType { Platformer = 0 };
enum class CharacterAIType { Petrol = 0, Shooter = 1 };

const char* ToString(CharacterControlType type);
const char* ToString(CharacterPlayerType type);
const char* ToString(CharacterAIType type);

}  // namespace Orv::CharacterSystem
