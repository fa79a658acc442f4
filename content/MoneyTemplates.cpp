/*
 * Defines the money pickup as a template and lays copies of it along the track. MoneyTemplate
 * registers BuildPickup under its name on first use and afterwards returns the registered entry.
 * BuildMoney places the level's rows from it and gives the same template to the drop controller,
 * so laid and dropped pickups are built alike.
 */
#include "content/MoneyTemplates.h"

#include "content/EndGamePalette.h"
#include "content/Looks.h"
#include "endgame/Money.h"
#include "endgame/MoneyDropController.h"
#include "endgame/MoneyEvents.h"
#include "endgame/MoneyInteraction.h"
#include "endgame/MoneyTweens.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "save/IdleStatTable.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

void BuildPickup(GameObject& root) {
    auto* events = root.AddComponent<MoneyEvents>();
    auto* money = root.AddComponent<Money>();
    money->Events = events;
    money->IncomeStat = Orv::IncrimantalIdleSystem::LoadIdleStats().Income;
    root.AddComponent<MoneyInteraction>()->Events = events;
    auto* trigger = root.AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.8f, 1.2f, 0.5f});
    trigger->SetCenter({0.0f, 0.6f, 0.0f});

    GameObject* graphic = GameObject::Create("Graphic", root.transform());
    // Height and scale are set on this child and not on the root, so the tweens can move and grow
    // the coin while the trigger keeps its size.
    graphic->transform()->SetLocalPosition({0.0f, kMoneyGraphicHeight, 0.0f});
    graphic->transform()->SetLocalScale(Vector3::one() * MoneyTweens::kInitializedScale);
    // "Coin" lies flat; standing up it shows its face to the runner.
    GameObject* look =
        AddLook(*graphic, engine::Mesh::Named("Coin"), palette::kCoin, Vector3::one() * 0.8f, {}, true);
    // The turn sits on the look below Graphic, which leaves the rotation of Graphic, the transform
    // MoneyTweens is given, at its default.
    look->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* tweens = root.AddComponent<MoneyTweens>();
    tweens->Events = events;
    tweens->Graphic = graphic->transform();
}

}  // namespace

const engine::Template& MoneyTemplate() {
    if (const engine::Template* t = engine::TemplateRegistry::Find(kMoneyTemplate)) return *t;
    engine::TemplateRegistry::Register({kMoneyTemplate, BuildPickup, true});
    // Looked up again so that the reference is to the registry's entry and not to the temporary
    // passed to Register.
    return *engine::TemplateRegistry::Find(kMoneyTemplate);
}

void BuildMoney(const std::vector<MoneyRow>& rows, const engine::Spline& track, engine::Transform* parent) {
    GameObject* holder = GameObject::Create("Money", parent);
    for (const MoneyRow& row : rows)
        for (int i = 0; i < row.count; ++i) {
            // Pickup i stands i spacings further along the track than the row's percent, so a
            // count of 3 gives 0, 1 and 2 spacings, and a count of 0 lays nothing.
            const engine::SplineSample s =
                track.Evaluate(track.Travel(row.percent, kMoneyRowSpacing * static_cast<float>(i)));
            // The offset follows the track's right at that point, so a row keeps its distance from
            // the middle through a bend.
            engine::Instantiate(MoneyTemplate(), s.position + s.right() * row.offset, s.rotation,
                                holder->transform());
        }
    holder->AddComponent<MoneyDropController>()->MoneyPrefab = &MoneyTemplate();
}

}  // namespace content
