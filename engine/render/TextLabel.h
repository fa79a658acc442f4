#pragma once
// A text in the world (drawn as a billboard) or on a canvas.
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

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 36.0f;
    TextAlign alignment_ = TextAlign::Center;
};

}  // namespace engine
