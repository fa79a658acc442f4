/*
 * Assembles the end-game head from code: the face, the eating trigger, the anchors for piled
 * noodles and hearts, the strands and the count label. One EndGameHeadEvents is shared by the
 * head, its animation, its tween, its UI and the sound cue, so it is added before them. The head
 * is created inactive and switched on at the end, when its references are filled in. The two
 * template functions register on first use and afterwards return what the registry holds under
 * that name.
 */
#include "content/EndGameHeadParts.h"
#include "content/SoundCue.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/EndGamePalette.h"
#include "content/Looks.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameHeadAnimation.h"
#include "endgame/EndGameHeadEvents.h"
#include "endgame/EndGameHeadTween.h"
#include "endgame/EndGameHeadUI.h"
#include "endgame/EndGameNoodle.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// AddStrands spaces the strands by a fixed 60 degrees, so 6 close the circle; another count needs
// another angle there.
constexpr int kStrandCount = 6;
constexpr float kStrandRing = 0.16f;  // metres around the mouth

}  // namespace

// Each kind is a template of its own, with the number in its name. The build function captures
// kind by value because it can run long after this call has returned. kind also indexes the
// palette, so it must stay within 0 to kStaticNoodleKinds - 1.
const engine::Template& StaticNoodleTemplate(int kind) {
    const std::string name = "StaticNoodle" + std::to_string(kind);
    if (const engine::Template* t = engine::TemplateRegistry::Find(name)) return *t;
    engine::TemplateRegistry::Register({name,
                                        [kind](GameObject& root) {
                                            // The root starts at zero scale, so a new noodle is
                                            // invisible until something scales it up. The look
                                            // below keeps its own size, and animating the root
                                            // doesn't disturb it.
                                            root.transform()->SetLocalScale(Vector3::zero());
                                            // Kinds 0 to 3 come out 0.25, 0.33, 0.41 and 0.49
                                            // long.
                                            const float length = 0.25f + 0.08f * static_cast<float>(kind);
                                            AddLook(root, engine::Mesh::Named("NoodleStrand"),
                                                    palette::kPiledNoodle[kind], {2.5f, length, 2.5f},
                                                    {0.0f, -length * 0.5f, 0.0f});
                                        },
                                        true});
    return *engine::TemplateRegistry::Find(name);
}

// A few hearts that float up from the head and fade.
const engine::Template& HeartEffectTemplate() {
    static constexpr const char* kName = "HeartEffect";
    if (const engine::Template* t = engine::TemplateRegistry::Find(kName)) return *t;
    engine::TemplateRegistry::Register({kName,
                                        [](GameObject& root) {
                                            engine::ParticleEmitter e;
                                            e.playOnAwake = false;
                                            e.duration = 0.1f;
                                            e.rate = 0.0f;
                                            // With rate at 0, the hearts come from this burst
                                            // alone: two of them, shrinking from 0.32 to 0.12
                                            // while their alpha runs down to zero.
                                            e.burst = 2;
                                            e.lifetime = 1.2f;
                                            e.speed = 1.0f;
                                            e.spreadAngle = 30.0f;
                                            e.size = 0.32f;
                                            e.endSize = 0.12f;
                                            e.color = engine::Color::white();
                                            e.endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
                                            e.mesh = engine::Mesh::Named("Heart");
                                            root.AddComponent<engine::ParticleSystem>()->SetEmitter(e);
                                        },
                                        true});
    return *engine::TemplateRegistry::Find(kName);
}

namespace {

// Builds the strands under one object that carries the EndGameNoodle and lists them in its Noodles
// in index order. BuildEndGameHead drops the returned pointer; BuildEndGame looks the component up
// again through the head.
EndGameNoodle* AddStrands(GameObject& head) {
    GameObject* strands = GameObject::Create("Strands", head.transform());
    // Out of the open mouth, which tips back towards the head's centre.
    strands->transform()->SetLocalPosition({0.0f, kStrandBase, kHeadRadius * 0.45f});
    auto* noodle = strands->AddComponent<EndGameNoodle>();
    for (int i = 0; i < kStrandCount; ++i) {
        // Strand 1, at 60 degrees, stands at x 0.08 and z 0.139. Each strand is also turned by its
        // own angle, so the six copies of one mesh don't all face the same way.
        const float a = engine::kDeg2Rad * 60.0f * static_cast<float>(i);
        GameObject* strand = GameObject::CreateInactive("Strand" + std::to_string(i), strands->transform());
        strand->transform()->SetLocalPosition({kStrandRing * std::cos(a), 0.0f, kStrandRing * std::sin(a)});
        strand->transform()->SetLocalEulerAngles({0.0f, 60.0f * static_cast<float>(i), 0.0f});
        // The y scale is the strand's length before stretching. The multiplier scale's first mark
        // is worked out from this same constant, so the two have to change together.
        strand->transform()->SetLocalScale({2.5f, kStrandLength, 2.5f});
        strand->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Named("NoodleStrand"));
        // A material for each strand, created inside the loop, so that a value set on one strand
        // doesn't show on the others.
        auto material = std::make_shared<engine::Material>("NoodleFill");
        material->SetColor(palette::kStrand);
        material->SetColor("_EmptyColor", engine::Color::clear());
        material->SetFloat(EndGameNoodle::RopePos, 0.0f);
        strand->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        noodle->Noodles.push_back(strand);
    }
    return noodle;
}

}  // namespace

// localPosition and localEuler are in the spot's space. The result is owned by the scene under
// `spot`, already active.
EndGameHead* BuildEndGameHead(engine::Transform* spot, Vector3 localPosition, Vector3 localEuler) {
    GameObject* go = GameObject::CreateInactive("EndGameHead", spot);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalEulerAngles(localEuler);

    auto* events = go->AddComponent<EndGameHeadEvents>();
    go->AddComponent<SoundCue>()->On(events->OnEat, sound::kHeadEat);
    auto* head = go->AddComponent<EndGameHead>();
    head->Events = events;
    auto* trigger = go->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(Vector3{2.0f, 2.0f, 2.0f} * kHeadRadius);
    // The head is 1.6 x 1.25 = 2 m tall, so its middle is 1 m above the floor, or 0.12 above the
    // origin at mouth height.
    trigger->SetCenter({0.0f, kHeadScale * 1.25f * 0.5f - kHeadMouthHeight, 0.0f});

    GameObject* face = GameObject::Create("Face", go->transform());
    // Cancels the height of the origin, so the face's base is on the floor when the origin is 0.88
    // m up.
    face->transform()->SetLocalPosition({0.0f, -kHeadMouthHeight, 0.0f});
    face->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    face->transform()->SetLocalScale(Vector3::one() * kHeadScale);
    // The renderer opens the mouth between the two from the Animator's triggers.
    AddLook(*face, engine::Mesh::Named("HeadTop"), engine::Color::white(), Vector3::one(), {}, true);
    AddLook(*face, engine::Mesh::Named("HeadJaw"), engine::Color::white());

    auto* animator = go->AddComponent<engine::Animator>();
    auto* animation = go->AddComponent<EndGameHeadAnimation>();
    animation->Events = events;
    animation->Animator = animator;
    go->AddComponent<EndGameHeadTween>()->Events = events;

    // The pile lands around twice this point: the parent's own offset is added again.
    GameObject* noodles = GameObject::Create("Noodles", go->transform());
    noodles->transform()->SetLocalPosition({0.0f, -kHeadMouthHeight * 0.5f, kHeadRadius * 0.65f});
    head->NoodlesParent = noodles->transform();
    // Room for as many noodles as the head can eat, set aside now so the child list need not grow
    // during the end game. The effects' parent gets the same below.
    noodles->transform()->ReserveChildren(EndGameHead::kMostEaten);
    // The head keeps pointers to the templates, in order of kind, and not copies of them.
    for (int kind = 0; kind < kStaticNoodleKinds; ++kind)
        head->StaticNoodles.push_back(&StaticNoodleTemplate(kind));
    GameObject* effects = GameObject::Create("Effects", go->transform());
    effects->transform()->SetLocalPosition({0.0f, 0.4f, kHeadRadius});
    head->EffectParent = effects->transform();
    effects->transform()->ReserveChildren(EndGameHead::kMostEaten);
    head->HeartEffect = &HeartEffectTemplate();

    AddStrands(*go);

    GameObject* count = GameObject::Create("Count", go->transform());
    // In front of its chin, where it looks: towards the runner, then towards the end-game camera.
    count->transform()->SetLocalPosition({0.0f, -kHeadMouthHeight * 0.55f, kHeadRadius + 0.35f});
    auto* label = count->AddComponent<engine::TextLabel>();
    label->SetFontSize(60.0f);
    label->SetColor(engine::Color::white());
    auto* ui = go->AddComponent<EndGameHeadUI>();
    ui->Events = events;
    ui->EatCountText = label;

    // The bottles it eats stay on it: room for as many as the fullest level holds.
    constexpr int kBottleRoom = 16;
    // Has to come after the children above are created, because it counts them: five plus 16 makes
    // room for 21.
    go->transform()->ReserveChildren(go->transform()->childCount() + kBottleRoom);
    go->SetActive(true);
    return head;
}

}  // namespace content
