#pragma once
// The page's input source, fed by the html5 events of the canvas: the mouse is the primary pointer and,
// while its left button is down, finger 0; each touch is a finger (1, 2, ...), and the first touch down also
// drives the primary pointer and its left button, as a phone's browser does for a tap. Positions come in
// CSS pixels from the canvas's top-left and are reported as drawable pixels from the bottom-left.
// Plain C++ (no Emscripten headers), so it is tested on the desktop.
#include <map>

#include "engine/input/Input.h"

namespace web {

class WebInput final : public engine::InputSource {
  public:
    static constexpr int kMouseFingerId = 0;

    // Drawable pixels per CSS pixel (the device's pixel ratio) and the drawable height.
    void SetCanvas(float pixelRatio, int drawableHeight);

    // Buttons 0 left, 1 middle, 2 right, as the DOM numbers them.
    void MouseDown(int button, float x, float y);
    void MouseMove(float x, float y);
    void MouseUp(int button, float x, float y);
    // `id` is the browser's touch identifier; a cancelled touch ends as a lifted one.
    void TouchDown(long id, float x, float y);
    void TouchMove(long id, float x, float y);
    void TouchUp(long id);
    void KeyDown(int key);
    void KeyUp(int key);
    // Lifts everything: a hidden page never sends the releases.
    void ReleaseAll();

    void Sample(engine::RawInput& raw, double time) override;

  private:
    engine::Vector2 ToDrawable(float x, float y) const;
    void SetMouseFinger();
    void UpdateLeftButton();

    float pixelRatio_ = 1.0f;
    int drawableHeight_ = 0;
    engine::RawInput state_;
    bool mouseLeftDown_ = false;
    std::map<long, int> fingerIds_;  // browser id -> finger id
    int nextFingerId_ = 1;
    long primaryTouch_ = -1;  // the touch that drives the primary pointer, -1: none
    bool primaryDown_ = false;
};

}  // namespace web
