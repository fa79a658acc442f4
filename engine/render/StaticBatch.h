#pragma once
// Bakes still looks into one mesh, so a level's ground, lawn and scenery cost one draw call instead of one
// per mesh and material. A renderer is baked when it is marked still (Renderer::SetStill), it is a plain
// MeshRenderer whose every material is an opaque "Plain" one, its vertices are opaque, it casts no blob
// shadow and nothing animates it; its object (and its colliders) stays, only the renderer goes. The merged
// mesh hangs on `into`, in its local space, with the material colours multiplied into its vertex colours.
// Call it once the objects are built, before the renderer sees them.
namespace engine {

class GameObject;

// Bakes the still renderers under `root` (active or not). Returns how many were baked; `into` gets a
// MeshFilter and MeshRenderer only if any were.
int BakeStillMeshes(GameObject& root, GameObject& into);

}  // namespace engine
