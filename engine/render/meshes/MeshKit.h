#pragma once
// Building blocks of the procedural meshes: boxes, bevelled boxes, lathes, tubes along a path and extruded
// outlines, each with outward normals and the front winding of Mesh.h. Pieces are made alone and placed into
// a model with Mesh::Append, whose tint gives a piece its vertex colour.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::meshkit {

// A point of a lathe profile: distance from the y axis and height.
struct ProfilePoint {
    float r;
    float y;
};

uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv);
// Two triangles a-b-c and a-c-d.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
// A flat triangle or quad (corners in order around it, either way) facing `normal`.
void AddFacingTriangle(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 normal);
void AddFacingQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal);

void AddBox(Mesh& m, Vector3 size);
// Revolves a profile (bottom to top) around the y axis with smooth normals.
void AddLathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments);
// A flat disc at height y facing up (or down).
void AddDisc(Mesh& m, float radius, float y, bool up, int segments);
std::vector<ProfilePoint> Arc(float radius, float centreY, float fromDeg, float toDeg, int steps);
void AddSphere(Mesh& m, float radius, int rings = 16, int segments = 24);
void AddCylinder(Mesh& m, float radius, float height, int segments);
void AddPlane(Mesh& m, float size, int cells);

// Centred pieces.
std::shared_ptr<Mesh> Box(Vector3 size);
// A box whose edges and corners are cut off `bevel` deep, with flat facets.
std::shared_ptr<Mesh> BevelBox(Vector3 size, float bevel);
// Along y, closed at both ends.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 20);
std::shared_ptr<Mesh> Sphere(float radius, int rings = 12, int segments = 16);
std::shared_ptr<Mesh> Lathe(const std::vector<ProfilePoint>& profile, int segments);
// A round tube through `path`; `roundEnds` closes it with half spheres beyond the first and last points.
std::shared_ptr<Mesh> Tube(const std::vector<Vector3>& path, float radius, int sides, bool roundEnds);
// An outline in the x/y plane extruded `depth` along z (front face at -depth/2, facing -z). The outline must
// be star-shaped around `centre`, which fans its faces; `puff` pushes the centre of the front face further
// out, so the front reads as faceted and raised.
std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, Vector2 centre, float depth,
                              float puff = 0.0f);

// Placement matrices: position, Euler angles in degrees, scale.
Matrix4x4 Place(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one());
// Turns a piece built along y to lie along +z (its top towards +z), then places it.
Matrix4x4 AlongZ(Vector3 position, Vector3 scale = Vector3::one());

// Sets every vertex colour of `m`.
void Paint(Mesh& m, Color c);

}  // namespace engine::meshkit
