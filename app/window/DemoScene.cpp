/*
 * Assembles a fixed display scene from primitives, named meshes and a few small components, and
 * offers it to the world under a name. LoadDemoScene registers Build, which sets up the camera and
 * light and then calls one function per area; these place their objects from the header's
 * constants. The components work out pose or fill from the game clock each frame, apart from the
 * belt, which adds up frame times. Objects that must be complete before they run are created
 * inactive, filled in and then activated.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/meshes/MeshAnchors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace demo {

namespace {

using namespace engine;

// Each call makes a new material, so changing one object's colour or fill leaves the rest alone.
// Callers that want to share one keep the pointer and pass it several times, as the track does.
std::shared_ptr<Material> Colored(const char* shader, Color c) {
    auto m = std::make_shared<Material>(shader);
    m->SetColor(c);
    return m;
}

// Position, angles and scale are local, so they are relative to the parent where one is given and
// to the world otherwise. It adds no collider. The returned pointer is for further set-up, such as
// adding components or replacing the materials.
GameObject* MeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one(),
                       Transform* parent = nullptr, bool shadow = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetCastsBlobShadow(shadow);
    return go;
}

// The label has no parent and its position is in world space, so a caller that labels a group has
// to add the group's position itself.
TextLabel* Label(const char* text, Vector3 at, float size, Color color = kLabel) {
    GameObject* go = GameObject::Create(std::string("Label ") + text);
    go->transform()->SetPosition(at);
    TextLabel* label = go->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(true);
    label->SetOutline(true);
    return label;
}

// The components take their time from here and not from a clock of their own, so they stop with
// the world and agree with each other.
float Now(const Component& c) {
    return c.world().time().time();
}

// Scrolls the belt's stripes the way the conveyor platforms do.
class BeltScroller : public Component {
  public:
    void Update() override {
        // Index 1 is the striped surface: BuildMachine gives the belt its plain material first and
        // the "Belt" one second. The order there and the index here must change together.
        auto material = GetComponent<MeshRenderer>()->materials()[1];
        // The offset grows by 0.8 of the texture a second, backwards: a frame of 0.05 s adds
        // -0.04.
        material->SetMainTextureOffset(material->mainTextureOffset() +
                                       Vector2{0, -0.8f * world().time().deltaTime()});
    }
};

// Turns about the world's up axis.
class Spinner : public Component {
  public:
    float degreesPerSecond = 120.0f;
    // Angles to start from; only y grows with time. Update replaces the whole rotation each frame,
    // so a tilt given when the object is created would be lost and has to be set here.
    Vector3 tilt;
    void Update() override {
        transform()->SetEulerAngles(tilt + Vector3{0, Now(*this) * degreesPerSecond, 0});
    }
};

// Rides from `from` to `to` and starts over.
class Rider : public Component {
  public:
    Vector3 from, to;
    float seconds = 4.0f;
    void Update() override {
        // Runs from 0 up to but not including 1, then jumps back. With 4 seconds a trip, game time
        // 5 gives 1 / 4 = 0.25, a quarter of the way. The seconds must not be 0.
        const float t = std::fmod(Now(*this), seconds) / seconds;
        transform()->SetPosition(Vector3::Lerp(from, to, t));
    }
};

// Fills a NoodleFill material up and down between two levels.
class Filler : public Component {
  public:
    // The phase is in seconds, added to the clock; a full trip up and down takes `seconds`.
    float low = 0.1f, high = 0.9f, seconds = 3.0f, phase = 0.0f;
    void Update() override {
        // A cosine turned over and moved into 0 to 1, so the level slows at both ends instead of
        // bouncing. For the tube, with phase 2 and 3 seconds, time 0 gives a cosine of -0.5, so t
        // is 0.75 and the level is 0.1 + 0.8 * 0.75 = 0.7.
        const float t = 0.5f - 0.5f * std::cos((Now(*this) + phase) / seconds * 2.0f * kPi);
        GetComponent<MeshRenderer>()->material()->SetFloat("_Rope_Pos", low + (high - low) * t);
    }
};

// A noodle in flight: segments trailing its head along +z, swinging side to side like a spring chain.
class NoodleChain : public Component {
  public:
    // Ordered from the head to the tail; Update works out each one's place from its index.
    std::vector<Transform*> segments;
    Vector3 start;
    // The length is the distance flown before starting over. The phase counts twice: as distance
    // already travelled and as an angle in radians for the swing.
    float length = 9.0f, speed = 6.0f, phase = 0.0f;
    void Update() override {
        // At speed 6 over a length of 9 a flight lasts 1.5 seconds.
        const float travelled = std::fmod(Now(*this) * speed + phase, length);
        const float seg = meshes::kNoodleSegmentLength;
        // Joint 0 is the head, and each next one lies a segment length further back. The sideways
        // swing is multiplied by the index, so the head flies straight while joint 5 swings up to
        // 0.25 to each side. The 0.8 a joint delays the wave, which makes it run down the chain.
        auto joint = [&](int i) {
            const float back = static_cast<float>(i) * seg;
            const float wave = std::sin(Now(*this) * 9.0f - static_cast<float>(i) * 0.8f + phase);
            // Joints not yet out of the muzzle wait at it.
            return start + Vector3{wave * 0.05f * static_cast<float>(i), 0.02f * wave,
                                   std::max(0.0f, travelled - back)};
        };
        for (size_t i = 0; i < segments.size(); ++i) {
            // Segment i spans joints i + 1 and i: it sits at the back one and looks at the front
            // one. Neighbours share a joint, so the chain holds together as it bends, and five
            // segments need six joints.
            const Vector3 back = joint(static_cast<int>(i) + 1), front = joint(static_cast<int>(i));
            segments[i]->SetPositionAndRotation(back, Quaternion::LookRotation(front - back));
            // Over the last 1.5 units the noodle shrinks away instead of vanishing at full size:
            // at 8.25 of 9 it is 0.75 / 1.5 = half size. The floor of 0.05 below keeps the scale
            // from reaching zero.
            const float shrink = travelled > length - 1.5f ? (length - travelled) / 1.5f : 1.0f;
            segments[i]->SetLocalScale(Vector3::one() * std::max(0.05f, shrink));
        }
    }
};

void BuildTrack() {
    // Stripes that meet edge to edge: never two faces in one place.
    const float stripe = 4.0f;
    // Two materials serve all the stripes, which take them in turn.
    auto sand = Colored("Plain", kTrack), edge = Colored("Plain", kTrackStripe);
    int i = 0;
    // From -6 to 58 this makes 16 stripes, the last from 54 to 58. The small margin keeps a
    // rounding error in z from adding one more past the end. Each cube is centred half a stripe on
    // and 0.25 down, which puts its top at y 0.
    for (float z = kTrackFrom; z < kTrackTo - 1e-3f; z += stripe, ++i)
        MeshObject("Track", Mesh::Primitive(PrimitiveType::Cube), i % 2 ? edge : sand,
                   {0, -0.25f, z + stripe * 0.5f}, {}, {kTrackWidth, 0.5f, stripe});
    // One box covers the whole track, 64 long and centred at z 26, so there are no seams between
    // stripes to collide with. It has to follow the cubes if their width or height changes.
    GameObject* ground = GameObject::Create("Track Collider");
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetCenter({0, -0.25f, (kTrackFrom + kTrackTo) * 0.5f});
    box->SetSize({kTrackWidth, 0.5f, kTrackTo - kTrackFrom});
    // The lawn reaches past the fog, so its edge is never seen.
    MeshObject("Grass", Mesh::Primitive(PrimitiveType::Plane), Colored("Plain", kGrass), {0, -0.35f, 120}, {},
               {40, 1, 40});
}

void BuildGuns() {
    MeshObject("Showcase", Mesh::Primitive(PrimitiveType::Cube), Colored("Unlit", kShowcase),
               {0, kShowcaseTop * 0.5f, kShowcaseZ}, {}, {kTrackWidth - 0.4f, kShowcaseTop, kShowcaseDepth});
    // The turn of 90 degrees about y points the guns along x, so they are seen from the side.
    for (int tier = 0; tier < meshes::kGunTierCount; ++tier)
        MeshObject("Gun Tier", Mesh::Named(meshes::GunTierName(tier)), Colored("Plain", Color::white()),
                   GunTierPosition(tier), {0, 90, 0}, Vector3::one() * kGunScale);

    // A gun firing noodles, its recoil driven by the Animator's "Shoot".
    GameObject* gun = MeshObject("Firing Gun", Mesh::Named("GunTier2"), Colored("Plain", Color::white()),
                                 kFiringGunPosition, {}, Vector3::one(), nullptr, true);
    gun->AddComponent<Animator>()->SetTrigger("Shoot");
    auto noodle = Colored("Plain", Color::white());
    // The phases 0, 3 and 6 split the flight length of 9 evenly, so a noodle leaves the muzzle
    // every half second.
    for (int c = 0; c < 3; ++c) {
        // Kept inactive until start, phase and segments are set, so no Update sees a half-made
        // chain. The segments are not its children; NoodleChain places them in the world directly.
        GameObject* chain = GameObject::CreateInactive("Noodle");
        auto* wobble = chain->AddComponent<NoodleChain>();
        wobble->start = kFiringGunPosition + meshes::kGunMuzzle;
        wobble->phase = static_cast<float>(c) * 3.0f;
        // Only the middle one of the five casts a shadow, which gives each noodle a single blob.
        for (int s = 0; s < 5; ++s)
            wobble->segments.push_back(MeshObject("Segment", Mesh::Named("NoodleSegment"), noodle, {}, {},
                                                  Vector3::one(), nullptr, s == 2)
                                           ->transform());
        chain->SetActive(true);
    }
    for (Vector3 at : kCoinPositions) {
        GameObject* coin = MeshObject("Coin", Mesh::Named("Coin"), Colored("Plain", kCoin), at, {},
                                      Vector3::one() * 0.7f, nullptr, true);
        auto* spin = coin->AddComponent<Spinner>();
        // The 90 about x stands the coin's flat side differently from the mesh's own pose. The
        // headings differ by 120 degrees, and as both coins turn at the same speed they keep that
        // difference.
        spin->tilt = {90, at.x > 0 ? 150.0f : 30.0f, 0};
        spin->degreesPerSecond = 40.0f;
    }
}

// The panel and sides are children of the gate, so their positions are relative to it.
void BuildGate(Vector3 at, Color color, const char* text) {
    GameObject* gate = GameObject::Create("Gate");
    gate->transform()->SetPosition(at);
    MeshObject("Panel", Mesh::Named("GatePanel"), Colored("Plain", color), {}, {}, kGateSize,
               gate->transform(), true);
    // Half the panel's width to either side: 0.95 for a width of 1.9.
    for (float side : {-0.5f, 0.5f})
        MeshObject("Side", Mesh::Named("GateSide"), Colored("Plain", Color::white()),
                   {side * kGateSize.x, 0, 0}, {}, {1.3f, kGateSize.y + 0.1f, 1.3f}, gate->transform(), true);
    // Placed in world space, hence the added gate position. The camera looks along +z, so -0.1
    // brings the text in front of the panel.
    Label(text, at + Vector3{0, kGateSize.y * 0.55f, -0.1f}, 90);
}

void BuildMachine() {
    GameObject* bottle = MeshObject("Bottle", Mesh::Named("Bottle"), Colored("NoodleFill", kNoodle),
                                    kBottlePosition, {}, Vector3::one(), nullptr, true);
    // Replaces the single material MeshObject has set: the noodle fill goes first, the plain
    // second colour after it.
    bottle->GetComponent<MeshRenderer>()->SetSharedMaterials(
        {Colored("NoodleFill", kNoodle), Colored("Plain", Color::Hex(0xEF476F))});
    // Has to follow the replacement above, or the level would be set on a material the bottle no
    // longer uses.
    bottle->GetComponent<MeshRenderer>()->material()->SetFloat("_Rope_Pos", kBottleFill);

    // Activated only once the mesh, both materials and the scroller are on it, as the scroller
    // reads the second material in its first Update.
    GameObject* belt = GameObject::CreateInactive("Belt");
    belt->transform()->SetPosition(kBeltPosition);
    belt->transform()->SetLocalScale({1.2f, 1, 5});
    belt->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Named("Belt"));
    belt->AddComponent<MeshRenderer>()->SetSharedMaterials(
        {Colored("Plain", Color::Hex(0x6C7A89)), Colored("Belt", Color::Hex(0x4A5568))});
    belt->AddComponent<BeltScroller>();
    belt->SetActive(true);
    GameObject* rider = MeshObject("Riding Bottle", Mesh::Named("Bottle"), Colored("NoodleFill", kNoodle), {},
                                   {}, Vector3::one() * 0.6f, nullptr, true);
    rider->GetComponent<MeshRenderer>()->SetSharedMaterials(
        {Colored("NoodleFill", kNoodle), Colored("Plain", Color::Hex(0x118AB2))});
    // Full and unchanging, unlike the tube; this bottle only travels.
    rider->GetComponent<MeshRenderer>()->material()->SetFloat("_Rope_Pos", 1.0f);
    auto* ride = rider->AddComponent<Rider>();
    // The ride runs from z 7.0 to 11.2, just above the belt's own height. Rider sets the position
    // each frame, which is why the bottle was created without one.
    ride->from = kBeltPosition + Vector3{0, 0.03f, 0.4f};
    ride->to = kBeltPosition + Vector3{0, 0.03f, 4.6f};

    MeshObject("Machine", Mesh::Named("MachineBody"), Colored("Plain", Color::white()), kMachinePosition, {},
               Vector3::one(), nullptr, true);
    GameObject* tube = MeshObject("Tube", Mesh::Named("MachineTube"), Colored("NoodleFill", kNoodle),
                                  kTubePosition, {}, Vector3::one(), nullptr, true);
    tube->GetComponent<MeshRenderer>()->SetSharedMaterials(
        {Colored("NoodleFill", kNoodle), Colored("Plain", Color::white())});
    // The remaining settings keep their defaults, so the tube swings between 0.1 and 0.9 every 3
    // seconds.
    tube->AddComponent<Filler>()->phase = 2.0f;

    GameObject* wall = MeshObject("Noodle Wall", Mesh::Named("NoodleWall"), Colored("WallHole", kWallTint),
                                  kWallPosition, {}, {kTrackWidth / 4.0f, 1, 1});
    auto wallMaterial = wall->GetComponent<MeshRenderer>()->material();
    // The hole's centre is a point in the world, not relative to the wall: its z of 16.35 is the
    // wall's front, 0.15 before the wall's position. Moving the wall means moving kWallHole too.
    wallMaterial->SetVector("_HitPoint_Vector", {kWallHole.x, kWallHole.y, kWallHole.z, 0});
    wallMaterial->SetFloat("_slider", 1.0f);
    wallMaterial->SetFloat("_CircleSize", kWallHoleRadius);
    wallMaterial->SetFloat("_OutterRadious", 0.12f);
    for (float x : {-2.6f, 0.0f, 2.6f}) {
        GameObject* star = MeshObject("Star", Mesh::Named("Star"), Colored("Plain", Color::white()),
                                      {x, 3.1f, kWallPosition.z - 0.2f}, {}, Vector3::one() * 0.7f);
        // One turn in four seconds. The tilt stays zero, so the stars remain upright.
        star->AddComponent<Spinner>()->degreesPerSecond = 90.0f;
    }
}

void BuildEndGame() {
    GameObject* head = GameObject::Create("Head");
    head->transform()->SetPosition(kHeadPosition);
    // Scales the top and the jaw with it, as both are children at the head's own origin.
    head->transform()->SetLocalScale(Vector3::one() * kHeadScale);
    MeshObject("Top", Mesh::Named("HeadTop"), Colored("Plain", Color::white()), {}, {}, Vector3::one(),
               head->transform(), true);
    MeshObject("Jaw", Mesh::Named("HeadJaw"), Colored("Plain", Color::white()), {}, {}, Vector3::one(),
               head->transform());
    head->AddComponent<Animator>()->SetTrigger("MouthUp");

    // Strands hanging from the lip, each showing as much of itself as its "_Rope_Pos".
    const float strandLengths[3] = {0.55f, 1.0f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        // One material for each strand, since each has its own fill level.
        auto strand = Colored("NoodleFill", kNoodle);
        // The part beyond the fill level is clear, so a strand looks shorter rather than changing
        // colour.
        strand->SetColor("_EmptyColor", Color::clear());
        strand->SetFloat("_Rope_Pos", strandLengths[i]);
        // Turned by 180 degrees about z so that it hangs down. The strands are not children of the
        // head, so its scale does not reach them, and their offsets are in world units: x -0.35, 0
        // and 0.35 from its middle.
        MeshObject("Strand", Mesh::Named("NoodleStrand"), strand,
                   kHeadPosition + Vector3{-0.35f + 0.35f * static_cast<float>(i), 1.25f, -1.45f},
                   {0, 0, 180}, {2.0f, 1.25f, 2.0f});
    }

    // Inactive until the emitter is set, so no particle starts with default settings.
    GameObject* hearts = GameObject::CreateInactive("Hearts");
    hearts->transform()->SetPosition(kHeadPosition + Vector3{0, kHeadScale * 1.25f, -0.5f});
    ParticleSystem* ps = hearts->AddComponent<ParticleSystem>();
    ParticleEmitter e;
    e.loop = true;
    // Five a second living 1.6 seconds each come to about eight hearts in the air at a time.
    e.rate = 5;
    e.speed = 1.6f;
    e.spreadAngle = 40;
    e.lifetime = 1.6f;
    e.size = 0.6f;
    e.endSize = 0.3f;
    e.color = Color::white();
    // The same white with no alpha, so a heart fades out as it shrinks instead of popping away.
    e.endColor = Color::white().WithAlpha(0);
    e.mesh = Mesh::Named("Heart");
    ps->SetEmitter(e);
    hearts->SetActive(true);

    // The multiplier meter: a column of boards, lit up to the arrow.
    MeshObject("Meter", Mesh::Primitive(PrimitiveType::Cube), Colored("Plain", Color::Hex(0x3D405B)),
               kMeterPosition + Vector3{0, 1.6f, 0.1f}, {}, {0.25f, 3.2f, 0.12f});
    const char* marks[5] = {"x1", "x2", "x3", "x4", "x5"};
    const Color lit[5] = {Color::Hex(0x2EDD6B), Color::Hex(0x9BE564), Color::Hex(0xFFD23F),
                          Color::Hex(0xFF9F1C), Color::Hex(0xFF3B4E)};
    // The boards stand 0.62 apart, from 0.35 up to 2.83. The first three are in colour and the
    // upper two grey, to agree with the arrow placed below.
    for (int i = 0; i < 5; ++i) {
        const Vector3 at = kMeterPosition + Vector3{0, 0.35f + 0.62f * static_cast<float>(i), 0};
        MeshObject("Mark", Mesh::Named("MultiplierMark"),
                   Colored("Plain", i <= 2 ? lit[i] : Color(0.75f, 0.75f, 0.8f)), at, {}, {1.1f, 1.1f, 1});
        Label(marks[i], at + Vector3{0, 0, -0.1f}, 45);
    }
    // The height uses the same steps as the boards: 0.35 + 0.62 * 2 = 1.59, level with "x3". To
    // point elsewhere, change the 2 here and the `i <= 2` above together.
    MeshObject("Arrow", Mesh::Named("MeterArrow"), Colored("Plain", Color::white()),
               kMeterPosition + Vector3{-0.62f, 0.35f + 0.62f * 2.0f, -0.05f}, {}, Vector3::one());
}

void BuildBanner() {
    GameObject* canvasGo = CreateUIObject("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    GameObject* banner = CreateUIObject("Banner", canvasGo->transform());
    RectTransform* rect = RectOf(banner);
    // The anchors span the full width and the top 8 percent of the height, from 0.92 to 1. With
    // size and position offsets of zero the banner is exactly that area at any screen size: 160 of
    // 2000 pixels.
    rect->SetAnchors({0, 1 - kBannerHeightFraction}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    banner->AddComponent<Image>()->SetColor(kBanner);
    GameObject* title = CreateUIObject("Title", banner->transform());
    RectTransform* titleRect = RectOf(title);
    // Stretched over the whole banner, so the title follows when the banner's size changes.
    titleRect->SetAnchors({0, 0}, {1, 1});
    titleRect->SetSizeDelta({0, 0});
    titleRect->SetAnchoredPosition({0, 0});
    TextLabel* titleText = title->AddComponent<TextLabel>();
    titleText->SetText("SHOWROOM");
    titleText->SetFontSize(80);
}

void Build(Scene) {
    GameObject* cam = GameObject::Create("Main Camera");
    // The tag marks this as the main camera for code that looks it up.
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform()->SetPosition(kCameraPosition);
    // The direction is worked out from where the camera stands, so the position has to be set
    // first.
    cam->transform()->LookAt(kCameraLookAt);
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(kCameraFieldOfView);
    // On a tall, narrow screen the vertical angle alone would cut off the sides of the track; this
    // keeps at least 50 degrees across.
    camera->SetMinHorizontalFieldOfView(kCameraMinHorizontalView);
    camera->SetBackgroundColor(kSky);

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    BuildTrack();
    BuildGuns();
    BuildGate(kRedGatePosition, kGateRed, kRedGateText);
    BuildGate(kGreenGatePosition, kGateGreen, kGreenGateText);
    BuildMachine();
    BuildEndGame();
    BuildBanner();
}

}  // namespace

// Registration comes first because loading goes by name. The load is asynchronous, so the objects
// may not exist yet when this returns.
void LoadDemoScene(World& world) {
    world.scenes().AddToBuild(kSceneName, Build);
    world.scenes().LoadSceneAsync(kSceneName);
}

}  // namespace demo
