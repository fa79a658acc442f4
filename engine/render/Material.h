#pragma once
// Material data: a shader name and properties by id. The renderer reads it; game code and tweens write it.
// The properties sit in one short list with room for a few more than a material is made with, so the
// first hole, scroll or fade that adds one during play allocates nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    // Each id may hold one value of each kind; a getter gives its kind's default when none is set.
    bool HasProperty(int id) const;
    float GetFloat(int id) const;
    void SetFloat(int id, float v) { Set(id, Kind::Float, v, 0.0f, 0.0f, 0.0f); }
    Vector4 GetVector(int id) const;
    void SetVector(int id, Vector4 v) { Set(id, Kind::Vector, v.x, v.y, v.z, v.w); }
    Color GetColor(int id) const;
    void SetColor(int id, Color c) { Set(id, Kind::Color, c.r, c.g, c.b, c.a); }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(int id, Vector2 o) { Set(id, Kind::Offset, o.x, o.y, 0.0f, 0.0f); }

    float GetFloat(const std::string& name) const { return GetFloat(PropertyId(name)); }
    void SetFloat(const std::string& name, float v) { SetFloat(PropertyId(name), v); }
    void SetVector(const std::string& name, Vector4 v) { SetVector(PropertyId(name), v); }
    void SetColor(const std::string& name, Color c) { SetColor(PropertyId(name), c); }

  private:
    // Room for this many properties beyond those a material is made or cloned with.
    static constexpr size_t kSpareProperties = 8;

    enum class Kind : uint8_t { Float, Vector, Color, Offset };
    struct Property {
        int id;
        Kind kind;
        float v[4];
    };

    const Property* Find(int id, Kind kind) const;
    void Set(int id, Kind kind, float a, float b, float c, float d);

    std::string shader_;
    std::vector<Property> properties_;  // in the order first set
};

}  // namespace engine
