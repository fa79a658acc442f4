/*
 * Keeps templates in a map by name and builds object trees from them. Both Instantiate forms run
 * the build function on an inactive root and activate it afterwards, so components see OnCreate
 * with the tree complete.
 */
#include "engine/object/Template.h"

#include <map>

#include "engine/object/GameObject.h"

namespace engine {

namespace {
std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> registry;
    return registry;
}
}  // namespace

void TemplateRegistry::Register(Template t) {
    std::string name = t.name;
    // Registering a name again assigns over the old entry, so pointers from Find stay valid but
    // show the new contents.
    Registry()[name] = std::move(t);
}

const Template* TemplateRegistry::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
    GameObject* root = GameObject::CreateInactive(t.name, parent);
    root->SetTemplateName(t.name);
    if (t.build) t.build(*root);
    if (t.activeByDefault) root->SetActive(true);
    return root;
}

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* root = GameObject::CreateInactive(t.name, parent);
    root->SetTemplateName(t.name);
    // Placed before the build, so build code already reads the final pose.
    root->transform()->SetPositionAndRotation(position, rotation);
    if (t.build) t.build(*root);
    if (t.activeByDefault) root->SetActive(true);
    return root;
}

}  // namespace engine
