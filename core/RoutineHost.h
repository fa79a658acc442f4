#pragma once
// Hosts the delayed actions of Run; made on first use in the active scene.
#include "core/ComponentSingleton.h"

class RoutineHost : public ComponentSingleton<RoutineHost> {};
