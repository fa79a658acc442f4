#pragma once
// Templates: named factory functions that build an object tree. The name gives a template its identity
// (pools key on it, and instances remember it).
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    // Adds components and children to `root`, which is inactive while it is built.
    std::function<void(GameObject& root)> build;
    bool activeByDefault = true;
};

class TemplateRegistry {
public:
    static void Register(Template t);
    // nullptr when no template has that name.
    static const Template* Find(const std::string& name);
};

GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
