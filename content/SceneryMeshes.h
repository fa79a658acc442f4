#pragma once
// The props that stand beside the track, low-poly and faceted, registered as named meshes ("SceneryTree",
// "SceneryPine", ...). Each stands on y = 0 and is about life-sized at scale 1 (a tree some 3.5 m tall).
// Submesh 0 is white and takes its row's colour (the scenery builder bakes it into the vertex colours); a
// second submesh, where a kind has one, keeps its own colours (trunks, poles, noodles, spots).
#include <string>

#include "content/LevelLook.h"

namespace content {

std::string SceneryMeshName(SceneryKind kind);
// Registers every kind's mesh with engine::Mesh::Register; later calls change nothing.
void RegisterSceneryMeshes();

}  // namespace content
