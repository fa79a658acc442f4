#include "engine/render/Material.h"

#include <vector>

namespace engine {

Material::Material(std::string shader) : shader_(std::move(shader)) {
    colors_[ColorId()] = Color::white();
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader_);
    m->SetName(name());
    m->floats_ = floats_;
    m->vectors_ = vectors_;
    m->colors_ = colors_;
    m->offsets_ = offsets_;
    return m;
}

int Material::PropertyId(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(name, id);
    return id;
}

int Material::ColorId() {
    static const int id = PropertyId("_Color");
    return id;
}

int Material::MainTextureId() {
    static const int id = PropertyId("_MainTex");
    return id;
}

bool Material::HasProperty(int id) const {
    return floats_.count(id) || vectors_.count(id) || colors_.count(id) || offsets_.count(id);
}

float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vector4{} : it->second;
}

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::white() : it->second;
}

Vector2 Material::GetTextureOffset(int id) const {
    auto it = offsets_.find(id);
    return it == offsets_.end() ? Vector2{} : it->second;
}

}  // namespace engine
