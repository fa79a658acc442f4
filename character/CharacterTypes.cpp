/*
 * Gives the character enums as text. The strings are literals, so callers must not free them and
 * may keep the pointers. A value outside the enum, such as one cast from a stray integer, yields
 * "?".
 */
#include "character/CharacterTypes.h"

namespace Orv::CharacterSystem {

const char* ToString(CharacterControlType type) {
    switch (type) {
        case CharacterControlType::None:
            return "None";
        case CharacterControlType::Player:
            return "Player";
        case CharacterControlType::AI:
            return "AI";
    }
    return "?";
}

const char* ToString(CharacterPlayerType type) {
    return type == CharacterPlayerType::Platformer ? "Platformer" : "?";
}

const char* ToString(CharacterAIType type) {
    switch (type) {
        case CharacterAIType::Petrol:
            return "Petrol";
        case CharacterAIType::Shooter:
            return "Shooter";
    }
    return "?";
}

}  // namespace Orv::CharacterSystem
