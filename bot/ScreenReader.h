#pragma once
// What the bot reads off the screen, as a player sees it: whether a panel is fully shown, where a button
// is that would take a press (fully shown, usable, and what a press at its centre reaches), and a point
// of the play area that no UI covers. UI objects are found by name once and kept.
#include <map>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

namespace engine {
class GameObject;
}

namespace bot {

class ScreenReader {
  public:
    bool Shows(const std::string& panel);
    // The centre of the button in screen pixels.
    std::optional<engine::Vector2> Button(const std::string& name);
    // Half the button's size in screen pixels (zero when it is not there).
    engine::Vector2 ButtonHalfSize(const std::string& name);
    std::optional<engine::Vector2> FreePoint() const;
    engine::GameObject* Find(const std::string& name);

  private:
    std::map<std::string, engine::Ref<engine::GameObject>> found_;
};

}  // namespace bot
