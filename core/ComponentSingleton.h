#pragma once
// Find-or-create accessor: the first access with no instance makes a scene object named after the type.
#include "engine/object/TypeName.h"
#include "engine/object/World.h"

template <class TSelfType>
class ComponentSingleton : public engine::Component {
public:
    static TSelfType* Instance() {
        if (!m_Instance) {
            m_Instance = engine::World::Current().FindComponent<TSelfType>();
            if (!m_Instance) {
                engine::GameObject* go = engine::GameObject::Create(engine::ShortTypeName<TSelfType>());
                m_Instance = go->AddComponent<TSelfType>();
            }
        }
        return m_Instance.get();
    }

protected:
    static inline engine::Ref<TSelfType> m_Instance;
};
