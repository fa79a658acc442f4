/*
 * Pairs each built-in mesh name with the function that builds it, in one table made on the first
 * call and shared by reference for the rest of the run. Filling the table builds no geometry; a
 * mesh is made when a caller runs its builder.
 */
#include "engine/render/meshes/BuiltInMeshes.h"

namespace engine::meshes {

const std::vector<std::pair<const char*, Mesh::Builder>>& BuiltInMeshes() {
    // The lambdas fix the tier number for a builder that takes no arguments. Their names must
    // match what GunTierName returns.
    static const std::vector<std::pair<const char*, Mesh::Builder>> table = {
        {"Gun", BuildGun},
        {"GunTier0", [] { return BuildGunTier(0); }},
        {"GunTier1", [] { return BuildGunTier(1); }},
        {"GunTier2", [] { return BuildGunTier(2); }},
        {"GunTier3", [] { return BuildGunTier(3); }},
        {"GunTier4", [] { return BuildGunTier(4); }},
        {"NoodleSegment", BuildNoodleSegment},
        {"NoodleStrand", BuildNoodleStrand},
        {"NoodleWall", BuildNoodleWall},
        {"Bottle", BuildBottle},
        {"MachineTube", BuildMachineTube},
        {"MachineBody", BuildMachineBody},
        {"GatePanel", BuildGatePanel},
        {"GateSide", BuildGateSide},
        {"Belt", BuildBelt},
        {"Head", BuildHead},
        {"HeadTop", BuildHeadTop},
        {"HeadJaw", BuildHeadJaw},
        {"MeterArrow", BuildMeterArrow},
        {"MultiplierMark", BuildMultiplierMark},
        {"Coin", BuildCoin},
        {"Heart", BuildHeart},
        {"Star", BuildStar},
        {"BlobShadow", BuildBlobShadow},
    };
    return table;
}

}  // namespace engine::meshes
