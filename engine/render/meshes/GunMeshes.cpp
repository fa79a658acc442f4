// The noodle blasters. Every tier stands on its grip at the origin, points along +z and shoots from
// kGunMuzzle; each tier is longer, taller and busier than the one before: more barrels, a bigger noodle tank,
// fins, then chrome.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/meshes/BuiltInMeshes.h"
#include "engine/render/meshes/MeshAnchors.h"
#include "engine/render/meshes/MeshKit.h"

namespace engine::meshes {

using namespace meshkit;

// Clamps before naming, so -1 gives "GunTier0" and a tier past the end gives the last name.
// BuildGunTier clamps the same way, so name and mesh agree for out-of-range tiers. A new tier also
// needs its own entry in the BuiltInMeshes table.
std::string GunTierName(int tier) {
    return "GunTier" + std::to_string(std::clamp(tier, 0, kGunTierCount - 1));
}

namespace {

// kLooks fills these by position, so reordering the fields would silently swap colours between
// parts.
struct GunLook {
    Color body, trim, grip, metal, fin;
};

// These stay above kLooks, which copies kChrome and kGold: constants in one source file that are
// set up at run time are initialised in the order they are written.
const Color kNoodleCream = Color::Hex(0xFFE29A);
const Color kChrome = Color::Hex(0xE6ECF2);
const Color kGold = Color::Hex(0xFFC83D);

// Indexed by tier; TierN reads entry N.
const GunLook kLooks[kGunTierCount] = {
    {Color::Hex(0xFF6B4A), Color::Hex(0xFFD23F), Color::Hex(0x4A4E69), Color::Hex(0x8D99AE),
     Color::Hex(0xFFD23F)},
    {Color::Hex(0x3FA7F5), Color::Hex(0xFFD23F), Color::Hex(0x3D405B), Color::Hex(0x9AA5B1),
     Color::Hex(0xFFD23F)},
    {Color::Hex(0x34C77B), Color::Hex(0xFF9F1C), Color::Hex(0x3D405B), Color::Hex(0xA8B2BD),
     Color::Hex(0xFF9F1C)},
    {Color::Hex(0x9B5DE5), kChrome, Color::Hex(0x33294D), kChrome, Color::Hex(0x00BBF9)},
    {Color::Hex(0x2B2D42), kGold, Color::Hex(0x1E1F2E), kChrome, kGold},
};

// A barrel along +z whose tip is at z = kGunMuzzle.z, offset sideways/up by `at` from the muzzle's axis.
void AddBarrel(Mesh& gun, Vector2 at, float radius, float fromZ, const GunLook& look, bool ringed) {
    // The last 0.05 before the tip belongs to the muzzle ring, and the tube stops where the ring
    // starts. `fromZ` must therefore stay below tip - 0.05, or the tube's length drops to zero or
    // less.
    const float tip = kGunMuzzle.z, ring = 0.05f;
    const Vector3 axis{kGunMuzzle.x + at.x, kGunMuzzle.y + at.y, 0.0f};
    const float length = tip - ring - fromZ;
    // Placed by its middle, hence the half length: the tube runs from `fromZ` to the back of the
    // muzzle ring.
    gun.Append(*Cylinder(radius, length, 14), AlongZ({axis.x, axis.y, fromZ + length * 0.5f}), look.metal);
    gun.Append(*Cylinder(radius * 1.35f, ring, 14), AlongZ({axis.x, axis.y, tip - ring * 0.5f}), look.trim);
    if (ringed)
        gun.Append(*Cylinder(radius * 1.2f, 0.03f, 14), AlongZ({axis.x, axis.y, fromZ + length * 0.55f}),
                   look.trim);
}

// A noodle tank lying along z on top of the gun: a cream body with trim caps and bands.
void AddTank(Mesh& gun, Vector3 centre, float radius, float length, const GunLook& look, int bands) {
    // The profile is radius against height and starts and ends at radius 0, which closes both
    // ends. The corners are cut back by a fifth of the radius, so `length` must exceed 0.4 of the
    // radius or the profile folds over itself. For radius 0.1 and length 0.34 the full width runs
    // from -0.15 to 0.15.
    auto body = Lathe({{0.0f, -length * 0.5f},
                       {radius * 0.85f, -length * 0.5f},
                       {radius, -length * 0.5f + radius * 0.2f},
                       {radius, length * 0.5f - radius * 0.2f},
                       {radius * 0.85f, length * 0.5f},
                       {0.0f, length * 0.5f}},
                      18);
    gun.Append(*body, AlongZ(centre), kNoodleCream);
    for (int i = 0; i < bands; ++i) {
        // A single band sits in the middle, which also avoids dividing by zero. More are spread
        // over the middle 80% of the length: two on a tank of length 0.4 centred at z 0.2 land at
        // 0.04 and 0.36.
        const float t = bands == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(bands - 1);
        const float z = centre.z - length * 0.4f + length * 0.8f * t;
        gun.Append(*Cylinder(radius * 1.06f, 0.035f, 18), AlongZ({centre.x, centre.y, z}), look.trim);
    }
    // The filler cap.
    gun.Append(*Cylinder(radius * 0.35f, 0.05f, 12), Place(centre + Vector3{0, radius + 0.015f, 0}),
               look.trim);
}

// A fin: a triangle plate in the y/z plane standing on `base` and reaching back along -z, leaning `lean`
// degrees towards +x.
void AddFin(Mesh& gun, Vector3 base, float length, float height, float lean, const GunLook& look) {
    // The outline starts at `base`, and its peak is 35% of the way back, so the fin rises steeply
    // and trails off. The second argument is a point inside the triangle, close to its centroid.
    auto fin = Extrude({{0.0f, 0.0f}, {length, 0.0f}, {length * 0.35f, height}},
                       {length * 0.45f, height * 0.3f}, 0.025f);
    // Built in x/y; turned so x runs towards -z.
    gun.Append(*fin, Matrix4x4::TRS(base, Quaternion::Euler(lean, 90, 0), Vector3::one()), look.fin);
}

// The trigger's offset scales with the grip's size but is not turned by the grip's 16 degree tilt.
// On Tier0 it lands at y 0.41, z 0.305, in front of the grip.
void AddGrip(Mesh& gun, Vector3 centre, Vector3 size, const GunLook& look) {
    gun.Append(*BevelBox(size, 0.025f), Place(centre, {16, 0, 0}), look.grip);
    // The trigger just ahead of it.
    gun.Append(*BevelBox({0.03f, 0.08f, 0.035f}, 0.008f),
               Place(centre + Vector3{0, size.y * 0.32f, size.z * 0.75f}, {-10, 0, 0}), look.metal);
}

std::shared_ptr<Mesh> Tier0() {
    const GunLook& l = kLooks[0];
    auto m = std::make_shared<Mesh>();
    m->Append(*BevelBox({0.17f, 0.19f, 0.38f}, 0.035f), Place({0, 0.55f, 0.31f}), l.body);
    // The body ends at z 0.50, so starting the barrel at 0.48 sinks it 0.02 into the body and
    // leaves no gap at the joint.
    AddBarrel(*m, {0, 0}, 0.045f, 0.48f, l, false);
    AddGrip(*m, {0, 0.3f, 0.2f}, {0.12f, 0.34f, 0.14f}, l);
    m->Append(*Sphere(0.085f), Place({0, 0.71f, 0.27f}), kNoodleCream);
    m->Append(*Cylinder(0.035f, 0.05f, 10), Place({0, 0.8f, 0.27f}), l.trim);
    m->Append(*BevelBox({0.04f, 0.04f, 0.06f}, 0.01f), Place({0, 0.66f, 0.15f}), l.grip);
    return m;
}

std::shared_ptr<Mesh> Tier1() {
    const GunLook& l = kLooks[1];
    auto m = std::make_shared<Mesh>();
    m->Append(*BevelBox({0.2f, 0.22f, 0.48f}, 0.04f), Place({0, 0.55f, 0.26f}), l.body);
    // Reaches forward to z 0.05 while the body begins at 0.02; the overlap joins the two blocks.
    m->Append(*BevelBox({0.12f, 0.15f, 0.2f}, 0.03f), Place({0, 0.52f, -0.05f}), l.grip);
    AddBarrel(*m, {0, 0}, 0.052f, 0.48f, l, true);
    AddGrip(*m, {0, 0.31f, 0.15f}, {0.13f, 0.34f, 0.15f}, l);
    AddTank(*m, {0, 0.76f, 0.24f}, 0.1f, 0.34f, l, 1);
    return m;
}

std::shared_ptr<Mesh> Tier2() {
    const GunLook& l = kLooks[2];
    auto m = std::make_shared<Mesh>();
    m->Append(*BevelBox({0.26f, 0.25f, 0.54f}, 0.045f), Place({0, 0.55f, 0.23f}), l.body);
    m->Append(*BevelBox({0.14f, 0.17f, 0.22f}, 0.03f), Place({0, 0.52f, -0.13f}), l.grip);
    m->Append(*BevelBox({0.2f, 0.06f, 0.3f}, 0.02f), Place({0, 0.47f, 0.66f}), l.body);
    // With centres 0.116 apart and radius 0.046, the tubes leave a 0.024 gap, while their muzzle
    // rings, 1.35 times wider, just overlap and tie the pair together.
    AddBarrel(*m, {-0.058f, 0}, 0.046f, 0.48f, l, true);
    AddBarrel(*m, {0.058f, 0}, 0.046f, 0.48f, l, true);
    AddGrip(*m, {0, 0.3f, 0.12f}, {0.14f, 0.36f, 0.16f}, l);
    m->Append(*BevelBox({0.08f, 0.16f, 0.09f}, 0.02f), Place({0, 0.38f, 0.64f}), l.grip);
    AddTank(*m, {0, 0.79f, 0.2f}, 0.12f, 0.4f, l, 2);
    // The lean changes sign with the side, so the two fins splay outwards as mirror images.
    AddFin(*m, {0.13f, 0.58f, 0.05f}, 0.22f, 0.16f, 25.0f, l);
    AddFin(*m, {-0.13f, 0.58f, 0.05f}, 0.22f, 0.16f, -25.0f, l);
    return m;
}

std::shared_ptr<Mesh> Tier3() {
    const GunLook& l = kLooks[3];
    auto m = std::make_shared<Mesh>();
    m->Append(*BevelBox({0.3f, 0.28f, 0.6f}, 0.05f), Place({0, 0.55f, 0.19f}), l.body);
    m->Append(*BevelBox({0.16f, 0.2f, 0.26f}, 0.035f), Place({0, 0.52f, -0.22f}), l.grip);
    for (float side : {-1.0f, 1.0f})
        m->Append(*BevelBox({0.02f, 0.05f, 0.5f}, 0.008f), Place({side * 0.155f, 0.55f, 0.2f}), kChrome);
    // Covers z 0.48 to 0.56, bridging the body's front at 0.49 and the barrels' start at 0.52. Its
    // height is written out, whereas AddBarrel takes its axis from kGunMuzzle, so moving the
    // muzzle means moving this too.
    m->Append(*Cylinder(0.12f, 0.08f, 18), AlongZ({0, 0.55f, 0.52f}), kChrome);
    for (int i = 0; i < 3; ++i) {
        // Starting at a quarter turn puts one barrel on top and the other two below it, at 210 and
        // 330 degrees, which keeps the cluster symmetric left to right.
        const float a = kPi * 0.5f + 2.0f * kPi * static_cast<float>(i) / 3.0f;
        AddBarrel(*m, {0.065f * std::cos(a), 0.065f * std::sin(a)}, 0.04f, 0.52f, l, true);
    }
    AddGrip(*m, {0, 0.29f, 0.08f}, {0.15f, 0.38f, 0.17f}, l);
    AddTank(*m, {0, 0.84f, 0.17f}, 0.14f, 0.46f, l, 3);
    for (float side : {-1.0f, 1.0f}) {
        AddTank(*m, {side * 0.2f, 0.5f, 0.12f}, 0.065f, 0.3f, l, 1);
        AddFin(*m, {side * 0.15f, 0.62f, -0.05f}, 0.28f, 0.2f, side * 30.0f, l);
    }
    // Stands on the main tank's top, 0.84 + 0.14 = 0.98, so it has to move whenever that tank's
    // height or radius changes.
    AddFin(*m, {0, 0.98f, 0.0f}, 0.26f, 0.14f, 0.0f, l);
    return m;
}

std::shared_ptr<Mesh> Tier4() {
    const GunLook& l = kLooks[4];
    auto m = std::make_shared<Mesh>();
    m->Append(*BevelBox({0.34f, 0.32f, 0.66f}, 0.055f), Place({0, 0.55f, 0.14f}), l.body);
    for (float side : {-1.0f, 1.0f})
        m->Append(*BevelBox({0.02f, 0.07f, 0.58f}, 0.008f), Place({side * 0.175f, 0.55f, 0.15f}), kGold);
    m->Append(*BevelBox({0.18f, 0.22f, 0.3f}, 0.04f), Place({0, 0.52f, -0.3f}), l.grip);
    m->Append(*BevelBox({0.2f, 0.05f, 0.32f}, 0.015f), Place({0, 0.64f, -0.3f}), kGold);
    // A rotary cluster of six chrome barrels in a gold-ringed housing.
    m->Append(*Cylinder(0.14f, 0.1f, 20), AlongZ({0, 0.55f, 0.5f}), kChrome);
    m->Append(*Cylinder(0.15f, 0.03f, 20), AlongZ({0, 0.55f, 0.56f}), kGold);
    // The spindle fills the hollow in the middle of the barrels, from z 0.52 to 0.88.
    m->Append(*Cylinder(0.035f, 0.36f, 10), AlongZ({0, 0.55f, 0.7f}), l.grip);
    // Six barrels on a circle of radius 0.075 are also 0.075 apart, so tubes of radius 0.03 leave
    // gaps of 0.015. A radius of 0.0375 or more would make them touch.
    for (int i = 0; i < 6; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        AddBarrel(*m, {0.075f * std::cos(a), 0.075f * std::sin(a)}, 0.03f, 0.55f, l, false);
    }
    // Its radius of 0.125 takes in the whole cluster, whose tubes reach 0.075 + 0.03 = 0.105 from
    // the axis.
    m->Append(*Cylinder(0.125f, 0.025f, 20), AlongZ({0, 0.55f, 0.74f}), kGold);
    AddGrip(*m, {0, 0.28f, 0.04f}, {0.16f, 0.4f, 0.18f}, l);
    AddTank(*m, {0, 0.9f, 0.1f}, 0.17f, 0.52f, l, 3);
    for (float side : {-1.0f, 1.0f}) {
        AddTank(*m, {side * 0.23f, 0.5f, 0.08f}, 0.075f, 0.36f, l, 2);
        AddFin(*m, {side * 0.17f, 0.64f, -0.12f}, 0.34f, 0.24f, side * 32.0f, l);
    }
    // As on Tier3, the base height is the main tank's top: 0.9 + 0.17 = 1.07.
    AddFin(*m, {0, 1.07f, -0.04f}, 0.3f, 0.16f, 0.0f, l);
    return m;
}

}  // namespace

// A chunky toy gun pointing along +z, centred on its body: kept for the content that places it so.
std::shared_ptr<Mesh> BuildGun() {
    // Its origin and muzzle differ from the tiers': the barrel's front is at z 1.04 and does not
    // follow kGunMuzzle, so the two kinds cannot be swapped without placing them anew.
    auto m = std::make_shared<Mesh>();
    const Color steel(0.55f, 0.58f, 0.62f), dark(0.32f, 0.34f, 0.38f);
    // The one part appended without a colour argument; the others each pass theirs.
    m->Append(*Box({0.36f, 0.3f, 0.62f}), Matrix4x4::identity());
    m->Append(*Box({0.2f, 0.06f, 0.5f}), Matrix4x4::Translate({0, 0.18f, 0.02f}), steel);
    m->Append(*Cylinder(0.09f, 0.72f), AlongZ({0, 0.02f, 0.62f}), steel);
    m->Append(*Cylinder(0.13f, 0.12f), AlongZ({0, 0.02f, 0.98f}), dark);
    m->Append(*Sphere(0.5f, 16, 24), Place({0, 0.27f, -0.12f}, {}, {0.3f, 0.26f, 0.3f}),
              Color(1.0f, 0.96f, 0.8f));
    m->Append(*Box({0.16f, 0.36f, 0.18f}), Place({0, -0.28f, -0.16f}, {-15, 0, 0}),
              Color(0.42f, 0.3f, 0.22f));
    m->RecalculateBounds();
    return m;
}

// The TierN helpers only append parts and leave the bounds to this function, so call them through
// here.
std::shared_ptr<Mesh> BuildGunTier(int tier) {
    std::shared_ptr<Mesh> m;
    switch (std::clamp(tier, 0, kGunTierCount - 1)) {
        case 0:
            m = Tier0();
            break;
        case 1:
            m = Tier1();
            break;
        case 2:
            m = Tier2();
            break;
        case 3:
            m = Tier3();
            break;
        // Takes the last tier and guarantees that `m` is set before it is used below. A further
        // tier needs its own case, or it would come out as Tier4.
        default:
            m = Tier4();
            break;
    }
    m->RecalculateBounds();
    return m;
}

}  // namespace engine::meshes
