#include "content/MultiplierScale.h"

#include <string>

#include "content/EndGamePalette.h"
#include "content/Looks.h"
#include "endgame/EndGameMeter.h"
#include "endgame/EndGameMultiplier.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Vector3 kBoardSize{0.6f, 0.2f, 1.0f};  // "MultiplierMark" is 1 x 0.5 at scale 1
constexpr float kMarkFontSize = 17.0f;
// The meter's arrow points at the boards from beside them (the scale's local -x).
constexpr float kMeterGap = 0.36f;
constexpr float kMeterDrop = 0.5f;  // where the meter waits, below the first mark

void AddMark(GameObject& scale, int index, float height, EndGameMeter& meter) {
    GameObject* mark = GameObject::Create("Mark" + std::to_string(index), scale.transform());
    mark->transform()->SetLocalPosition({0.0f, height, 0.0f});
    auto* trigger = mark->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Wide enough to take in the meter beside the board, shorter than a step so one mark lights at a time.
    trigger->SetSize({2.0f * (kMeterGap + 0.3f), kMarkStep * 0.7f, 0.6f});
    mark->AddComponent<EndGameMultiplier>();

    GameObject* label = GameObject::Create("Label", mark->transform());
    label->transform()->SetLocalPosition({0.0f, 0.0f, -0.05f});
    auto* text = label->AddComponent<engine::TextLabel>();
    text->SetText("x" + std::to_string(index));
    text->SetFontSize(kMarkFontSize);
    text->SetColor(EndGameMultiplier::kInactiveColor);
    AddLook(*label, engine::Mesh::Named("MultiplierMark"), palette::kMarkBoard, kBoardSize,
            {0.0f, 0.0f, 0.05f});
    meter.MultiplierTransforms.push_back(mark->transform());
}

}  // namespace

EndGameMeter* BuildMultiplierScale(engine::Transform* parent, const Vector3& localPosition,
                                   float firstMarkHeight) {
    GameObject* scale = GameObject::CreateInactive("MultiplierScale", parent);
    scale->transform()->SetLocalPosition(localPosition);
    // The boards ("MultiplierMark" faces -z) turned to face -x.
    scale->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});

    const float top = firstMarkHeight + kMarkStep * static_cast<float>(kMultiplierMarks - 1);
    GameObject* spine = GameObject::Create("Spine", scale->transform());
    AddLook(*spine, engine::Mesh::Primitive(engine::PrimitiveType::Cube), palette::kScaleSpine,
            {0.16f, top + 0.3f, 0.12f}, {0.0f, (top + 0.3f) * 0.5f, 0.12f});

    GameObject* meterObject = GameObject::Create("Meter", scale->transform());
    meterObject->transform()->SetLocalPosition({-kMeterGap, firstMarkHeight - kMeterDrop, -0.05f});
    auto* meter = meterObject->AddComponent<EndGameMeter>();
    auto* body = meterObject->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* collider = meterObject->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    collider->SetSize({0.2f, 0.05f, 0.2f});
    // "MeterArrow" points along +x with its tip at its origin, like the scale's +x towards the boards.
    // Unlit, so it stands out on the side away from the sun.
    AddLook(*meterObject, engine::Mesh::Named("MeterArrow"), palette::kMeter)
        ->GetComponent<engine::MeshRenderer>()
        ->sharedMaterial()
        ->SetShader("Unlit");

    for (int k = 0; k < kMultiplierMarks; ++k)
        AddMark(*scale, k, firstMarkHeight + kMarkStep * static_cast<float>(k), *meter);
    scale->SetActive(true);
    return meter;
}

}  // namespace content
