#pragma once
// A directional light shining along its transform's forward, plus the scene's ambient colour. The renderer
// uses the first enabled Light it finds, or a default sun when there is none.
#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Light : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }

    // Shared by every scene, like the editor's render settings.
    static Color ambient() { return ambient_; }
    static void SetAmbient(Color c) { ambient_ = c; }

  private:
    Color color_ = Color(1.0f, 0.97f, 0.9f);
    float intensity_ = 0.75f;
    static inline Color ambient_ = Color(0.42f, 0.45f, 0.52f);
};

}  // namespace engine
