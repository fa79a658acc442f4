#pragma once
// Marks the gun's collider object: the track objects test for it on whatever touches them.
#include "engine/object/Component.h"

class Player : public engine::Component {};
