#pragma once
// A gate across the track with a signed value that the gun adds to one of its stats when it passes;
// the kind of stat is the gate's class.
#include "engine/object/Component.h"

class GateBase : public engine::Component {
  public:
    int Value = 0;  // set per gate by the level
};

class GateFireRate : public GateBase {};
class GateShootRange : public GateBase {};
