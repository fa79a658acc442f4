#pragma once
// Material data: a shader name and properties by id. The renderer reads it; game code and tweens write it.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"

namespace engine {

class Material : public Object {
  public:
    explicit Material(std::string shader = "Plain");
    // A copy with its own properties (what a renderer hands out as its own instance).
    std::shared_ptr<Material> Clone() const;

    // Stable id of a property name; the same name always gives the same id.
    static int PropertyId(const std::string& name);
    static int ColorId();        // "_Color", the main colour
    static int MainTextureId();  // "_MainTex", the main texture (its offset scrolls a belt)

    const std::string& shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }

    Color color() const { return GetColor(ColorId()); }
    void SetColor(Color c) { SetColor(ColorId(), c); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTextureId()); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset(MainTextureId(), o); }

    bool HasProperty(int id) const;
    float GetFloat(int id) const;
    void SetFloat(int id, float v) { floats_[id] = v; }
    Vector4 GetVector(int id) const;
    void SetVector(int id, Vector4 v) { vectors_[id] = v; }
    Color GetColor(int id) const;
    void SetColor(int id, Color c) { colors_[id] = c; }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(int id, Vector2 o) { offsets_[id] = o; }

    float GetFloat(const std::string& name) const { return GetFloat(PropertyId(name)); }
    void SetFloat(const std::string& name, float v) { SetFloat(PropertyId(name), v); }
    void SetVector(const std::string& name, Vector4 v) { SetVector(PropertyId(name), v); }
    void SetColor(const std::string& name, Color c) { SetColor(PropertyId(name), c); }

    const std::unordered_map<int, float>& floats() const { return floats_; }
    const std::unordered_map<int, Vector4>& vectors() const { return vectors_; }
    const std::unordered_map<int, Color>& colors() const { return colors_; }
    const std::unordered_map<int, Vector2>& textureOffsets() const { return offsets_; }

  private:
    std::string shader_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector2> offsets_;
};

}  // namespace engine
