#pragma once
// Bakes still looks into one mesh, so a level's ground, lawn, pipes and belt frames cost one draw call
// instead of one per mesh and material. A renderer marked still (Renderer::SetStill) with one material a
// submesh, no blob shadow and no Animator on or above it bakes each submesh whose material is an opaque
// "Plain" one and whose vertices are opaque: the merged mesh hangs on `into`, in its local space, with the
// material colours multiplied into its vertex colours. A renderer baked whole goes (its object and its
// colliders stay); one baked in part keeps its slots and draws its own copy of the mesh, whose baked
// submeshes are empty. Call it once the objects are built, before the renderer sees them.
namespace engine {

class GameObject;

// Bakes the still renderers under `root` (active or not). Returns how many were baked; `into` gets a
// MeshFilter and MeshRenderer only if any were.
int BakeStillMeshes(GameObject& root, GameObject& into);

}  // namespace engine
