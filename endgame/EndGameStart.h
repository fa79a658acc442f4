#pragma once
// Marks the trigger where the end game begins: the gun stops shooting there and starts the end game a
// second later, and a platform that reaches it stops and hands its bottle to the head.
#include "engine/object/Component.h"

class EndGameStart : public engine::Component {};
