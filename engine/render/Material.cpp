/*
 * Stores a material's values as a flat list of records, each an id, a kind and four floats. The
 * setters go through Set, which overwrites the record with the same id and kind or appends one,
 * and the typed getters go through Find and fall back to a default. Ids come from one name table
 * shared by all materials, so an id taken once works on each of them.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {

Material::Material(std::string shader) : shader_(std::move(shader)) {
    properties_.reserve(1 + kSpareProperties);
    SetColor(ColorId(), Color::white());
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader_);
    m->SetName(name());
    // Reserve before assign, so three properties get room for eleven and the copy can gain some
    // without allocating. The assign also replaces the white colour the constructor put in.
    m->properties_.reserve(properties_.size() + kSpareProperties);
    m->properties_.assign(properties_.begin(), properties_.end());
    return m;
}

const Material::Property* Material::Find(int id, Kind kind) const {
    for (const Property& p : properties_)
        if (p.id == id && p.kind == kind) return &p;
    return nullptr;
}

void Material::Set(int id, Kind kind, float a, float b, float c, float d) {
    for (Property& p : properties_)
        if (p.id == id && p.kind == kind) {
            p.v[0] = a;
            p.v[1] = b;
            p.v[2] = c;
            p.v[3] = d;
            return;
        }
    // Appending may move the list, so a pointer from Find must not be kept across a Set.
    properties_.push_back(Property{id, kind, {a, b, c, d}});
}

int Material::PropertyId(const std::string& name) {
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    // Ids count up from 1 and names are never removed, so no id is reused.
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
    // Matches on id alone: an id set only as a colour gives true here, while GetFloat on it still
    // gives 0.
    for (const Property& p : properties_)
        if (p.id == id) return true;
    return false;
}

float Material::GetFloat(int id) const {
    const Property* p = Find(id, Kind::Float);
    return p ? p->v[0] : 0.0f;
}

Vector4 Material::GetVector(int id) const {
    const Property* p = Find(id, Kind::Vector);
    return p ? Vector4{p->v[0], p->v[1], p->v[2], p->v[3]} : Vector4{};
}

Color Material::GetColor(int id) const {
    const Property* p = Find(id, Kind::Color);
    return p ? Color{p->v[0], p->v[1], p->v[2], p->v[3]} : Color::white();
}

Vector2 Material::GetTextureOffset(int id) const {
    const Property* p = Find(id, Kind::Offset);
    return p ? Vector2{p->v[0], p->v[1]} : Vector2{};
}

}  // namespace engine
