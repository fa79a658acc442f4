#pragma once
// Present exactly while the managers are loaded. Components test it before subscribing to manager events.
#include "core/Singleton.h"

class Managers : public Orv::Utilities::Singleton<Managers> {};
