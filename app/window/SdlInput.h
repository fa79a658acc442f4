#pragma once
// The window's input source: the mouse is the primary pointer and, while its left button is down, one
// finger; touch-screen fingers are fingers (and, through SDL's synthesized mouse, the primary pointer);
// held keys are reported as SDL keycodes. Positions are drawable pixels with the origin bottom-left.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/Input.h"

namespace window {

class SdlInput final : public engine::InputSource {
  public:
    // The finger id the mouse reports while pressed; touch fingers count from 1.
    static constexpr int kMouseFingerId = 0;

    explicit SdlInput(SDL_Window* window) : window_(window) {}

    void HandleEvent(const SDL_Event& event);
    // Lifts everything (on focus loss a release would never arrive).
    void ReleaseAll();
    void Sample(engine::RawInput& raw, double time) override;

  private:
    engine::Vector2 FromWindowPoint(int x, int y) const;
    engine::Vector2 FromNormalized(float x, float y) const;
    void SetMouseFinger();

    SDL_Window* window_;
    engine::RawInput state_;
    bool realMouseDown_ = false;
    std::map<SDL_FingerID, int> fingerIds_;
    int nextFingerId_ = 1;
};

}  // namespace window
