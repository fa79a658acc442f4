#include "DemoScene.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace demo {

namespace {

using namespace engine;

GameObject* MeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vector3 position, Vector3 scale = Vector3::one()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Scrolls the belt's stripes the way the conveyor platforms do.
class BeltScroller : public Component {
  public:
    void Update() override {
        auto material = GetComponent<MeshRenderer>()->materials()[1];
        material->SetMainTextureOffset(material->mainTextureOffset() +
                                       Vector2{0, -0.6f * world().time().deltaTime()});
    }
};

std::shared_ptr<Material> Colored(const char* shader, Color c) {
    auto m = std::make_shared<Material>(shader);
    m->SetColor(c);
    return m;
}

void Build(Scene) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform()->SetPosition(kCameraPosition);
    cam->transform()->LookAt(kCameraLookAt);
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(kCameraFieldOfView);
    camera->SetBackgroundColor(kSky);

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    MeshObject("Grass", Mesh::Primitive(PrimitiveType::Plane), Colored("Plain", kGrass), {0, -0.2f, 90},
               {24, 1, 24});
    MeshObject("Track", Mesh::Primitive(PrimitiveType::Cube), Colored("Plain", kTrack),
               {0, -kTrackSize.y * 0.5f, kTrackSize.z * 0.5f - 5.0f}, kTrackSize);
    MeshObject("Gun", Mesh::Named("Gun"), Colored("Plain", kGun), kGunPosition);
    MeshObject("Cube", Mesh::Primitive(PrimitiveType::Cube), Colored("Plain", kCube), kCubePosition);

    auto noodle = Colored("NoodleFill", kNoodle);
    noodle->SetFloat("_Rope_Pos", 0.6f);
    MeshObject("Bottle", Mesh::Named("Bottle"), noodle, kBottlePosition);

    GameObject* wall = MeshObject("Wall", Mesh::Primitive(PrimitiveType::Cube), Colored("WallHole", kWall),
                                  kWallPosition, {4, 2.4f, 0.3f});
    auto wallMaterial = wall->GetComponent<MeshRenderer>()->material();
    wallMaterial->SetVector("_HitPoint_Vector",
                            {kWallPosition.x, kWallPosition.y, kWallPosition.z - 0.15f, 0});
    wallMaterial->SetFloat("_slider", 0.8f);
    wallMaterial->SetFloat("_CircleSize", 0.8f);
    wallMaterial->SetFloat("_OutterRadious", 0.15f);

    GameObject* belt = GameObject::CreateInactive("Belt");
    belt->transform()->SetPosition(kBeltPosition);
    belt->transform()->SetLocalScale({1.6f, 1, 5});
    belt->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Named("Belt"));
    belt->AddComponent<MeshRenderer>()->SetSharedMaterials(
        {Colored("Plain", Color::Hex(0x6C7A89)), Colored("Belt", Color::Hex(0x4A5568))});
    belt->AddComponent<BeltScroller>();
    belt->SetActive(true);

    GameObject* label = GameObject::Create("Value");
    label->transform()->SetPosition(kLabelPosition);
    TextLabel* text = label->AddComponent<TextLabel>();
    text->SetText(kLabelText);
    text->SetFontSize(80);
    text->SetColor(kLabel);

    GameObject* splash = GameObject::CreateInactive("Splash");
    splash->transform()->SetPosition({-1.3f, 1.5f, 6.0f});
    ParticleSystem* ps = splash->AddComponent<ParticleSystem>();
    ParticleEmitter e;
    e.loop = true;
    e.rate = 30;
    e.speed = 1.5f;
    e.lifetime = 0.8f;
    e.gravity = 2.0f;
    e.color = kNoodle;
    e.endColor = kNoodle.WithAlpha(0);
    ps->SetEmitter(e);
    splash->SetActive(true);

    GameObject* canvasGo = CreateUIObject("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    GameObject* banner = CreateUIObject("Banner", canvasGo->transform());
    RectTransform* rect = RectOf(banner);
    rect->SetAnchors({0, 1 - kBannerHeightFraction}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    banner->AddComponent<Image>()->SetColor(kBanner);
    GameObject* title = CreateUIObject("Title", banner->transform());
    RectTransform* titleRect = RectOf(title);
    titleRect->SetAnchors({0, 0}, {1, 1});
    titleRect->SetSizeDelta({0, 0});
    titleRect->SetAnchoredPosition({0, 0});
    TextLabel* titleText = title->AddComponent<TextLabel>();
    titleText->SetText("LEVEL 1");
    titleText->SetFontSize(90);
}

}  // namespace

void LoadDemoScene(World& world) {
    world.scenes().AddToBuild(kSceneName, Build);
    world.scenes().LoadSceneAsync(kSceneName);
}

}  // namespace demo
