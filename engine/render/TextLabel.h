#pragma once
// A text in the world (drawn as a billboard facing the camera) or on a canvas. On a canvas fontSize is in
// canvas units; in the world a line is fontSize / 100 metres tall.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class TextLabel : public Component {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    // A dark outline keeps light text readable over a bright scene.
    bool outline() const { return outline_; }
    void SetOutline(bool o) { outline_ = o; }

    static constexpr float kWorldUnitsPerFontSize = 0.01f;

  private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 36.0f;
    TextAlign alignment_ = TextAlign::Center;
    bool bold_ = true;
    bool outline_ = true;
};

}  // namespace engine
