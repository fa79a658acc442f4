#pragma once
// MeshRenderer and SkinnedMeshRenderer live with their base in Renderer.h.
#include "engine/render/Renderer.h"
