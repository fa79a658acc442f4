#pragma once
// The named procedural meshes that are always registered, and their builders (one file per family).
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::meshes {

// Name and builder of every built-in mesh, in a fixed order.
const std::vector<std::pair<const char*, Mesh::Builder>>& BuiltInMeshes();

// Guns (GunMeshes.cpp).
std::shared_ptr<Mesh> BuildGun();
std::shared_ptr<Mesh> BuildGunTier(int tier);
// Noodles and what holds them (NoodleMeshes.cpp).
std::shared_ptr<Mesh> BuildNoodleSegment();
std::shared_ptr<Mesh> BuildNoodleStrand();
std::shared_ptr<Mesh> BuildNoodleWall();
std::shared_ptr<Mesh> BuildBottle();
std::shared_ptr<Mesh> BuildMachineTube();
// Track objects (TrackMeshes.cpp).
std::shared_ptr<Mesh> BuildGatePanel();
std::shared_ptr<Mesh> BuildGateSide();
std::shared_ptr<Mesh> BuildMachineBody();
std::shared_ptr<Mesh> BuildBelt();
// The end game and pickups (EndGameMeshes.cpp).
std::shared_ptr<Mesh> BuildHead();
std::shared_ptr<Mesh> BuildHeadTop();
std::shared_ptr<Mesh> BuildHeadJaw();
std::shared_ptr<Mesh> BuildMeterArrow();
std::shared_ptr<Mesh> BuildMultiplierMark();
std::shared_ptr<Mesh> BuildCoin();
std::shared_ptr<Mesh> BuildHeart();
std::shared_ptr<Mesh> BuildStar();
std::shared_ptr<Mesh> BuildBlobShadow();

}  // namespace engine::meshes
