#pragma once
// The data asset of a character: who controls it, its health and how it moves. The defaults are here and
// nowhere else.
#include "character/CharacterTypes.h"

namespace Orv::CharacterSystem {

struct CharacterHeathData {
    int MaxHealth = 10;
    int InitialDamage = 1;
};

struct CharacterMovementData {
    float MoveSpeed = 7.0f;         // metres per second
    float airControl = 0.4f;        // share of MoveSpeed off the ground
    float jumpSpeed = 10.0f;        // metres per second, up
    float jumpDuration = 0.2f;      // seconds a held jump keeps pushing
    float airFriction = 0.5f;       // metres per second of horizontal momentum lost per second, in the air
    float groundFriction = 100.0f;  // the same on the ground
    float gravity = 30.0f;          // metres per second squared
    float slideGravity = 5.0f;      // metres per second squared down a steep slope, on top of gravity
    float slopeLimit = 80.0f;       // degrees of the steepest walkable ground
    bool useLocalMomentum = false;  // keep the momentum in the character's own space
};

struct CharacterData {
    Orv::CharacterSystem::CharacterControlType CharacterControlType = CharacterControlType::None;
    Orv::CharacterSystem::CharacterPlayerType CharacterPlayerType = CharacterPlayerType::Platformer;
    Orv::CharacterSystem::CharacterAIType CharacterAIType = CharacterAIType::Petrol;
    CharacterHeathData CharacterHealthData;
    Orv::CharacterSystem::CharacterMovementData CharacterMovementData;

    bool isAI() const { return CharacterControlType == CharacterControlType::AI; }
};

}  // namespace Orv::CharacterSystem
