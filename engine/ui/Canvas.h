#pragma once
// The root of a UI tree. An overlay canvas covers the screen with one canvas unit per pixel times the
// scale factor, so its world coordinates are screen pixels (origin bottom-left); a camera canvas sits
// planeDistance in front of its camera and fills the view. Refresh (every frame, and on activation) sizes
// the root from the screen and its CanvasScaler and lays out the rects that changed, keeping the children's
// anchored positions.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;
class World;

class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c) { worldCamera_ = c; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    // Higher orders are drawn above (and hit before) lower ones.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    // Pixels per canvas unit, from the CanvasScaler when the canvas has one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 1e-6f ? f : 1e-6f; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;
    // The camera that maps screen points for this canvas: nullptr for overlay (or a camera canvas without
    // one).
    Camera* eventCamera() const;

    void Refresh();
    // Active and enabled canvases of a World, in the order they were activated.
    static std::vector<Canvas*> ActiveCanvases(const World& world);

    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override { Refresh(); }

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
