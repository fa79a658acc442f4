#pragma once
// Small scene pieces for the physics tests: a message recorder and a kinematic mover.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// Writes "<receiver> entered|left|collided <other object>" lines into a shared log.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEntered(engine::Collider* other) override { Add("entered", other); }
    void OnTriggerLeft(engine::Collider* other) override { Add("left", other); }
    void OnCollided(const engine::Collision& c) override { Add("collided", c.collider); }

  private:
    void Add(const char* what, engine::Collider* other) {
        log_->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
    }
    std::vector<std::string>* log_;
};

// Moves its kinematic body along +z at a fixed speed through MovePosition.
class Mover : public engine::Component {
  public:
    explicit Mover(float speed) : speed_(speed) {}
    void PhysicsStep() override {
        auto* body = GetComponent<engine::Rigidbody>();
        body->MovePosition(body->position() + engine::Vector3(0, 0, speed_ * 0.02f));
    }

  private:
    float speed_;
};

inline engine::GameObject* MakeBox(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                                   bool trigger) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

}  // namespace physics_test
