#pragma once
// The money pickup as a template, "Money":
//   Money      Money, MoneyEvents, MoneyInteraction, MoneyTweens; the trigger the runner touches
//     Graphic  the coin, standing up, that bobs, pops up and rides into the runner
// Its value is the income stat of assets/data/idle_stats.json. BuildMoney lays a level's rows of pickups
// along its track and adds the MoneyDropController that drops more wherever OnMoneyDrop asks.
#include <vector>

#include "content/EndGameLayout.h"

namespace engine {
class Spline;
struct Template;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kMoneyTemplate = "Money";
inline constexpr float kMoneyGraphicHeight = 0.35f;  // where the coin stands before it bobs up

const engine::Template& MoneyTemplate();

void BuildMoney(const std::vector<MoneyRow>& rows, const engine::Spline& track, engine::Transform* parent);

}  // namespace content
