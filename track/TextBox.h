#pragma once
// Marks what the wall-hole bench (Test) reacts to.
#include "engine/object/Component.h"

class TextBox : public engine::Component {};
