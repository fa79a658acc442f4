#pragma once
// The World's physics. Each fixed step (PhysicsPhase):
//   1. kinematic bodies take their MovePosition / MoveRotation poses;
//   2. dynamic bodies integrate gravity, forces and drag, with frozen axes left untouched;
//   3. proxies whose transform or shape changed take their new world shape; static colliders (no rigid
//      body) that did not move cost a few comparisons;
//   4. the broadphase finds candidate pairs; dynamic bodies are pushed out of solid colliders;
//   5. the exact overlaps of this step, sorted by registration order, are compared with last step's and
//      the differences become messages, collected first (only for sides whose objects have a component
//      that may hear them) and then delivered.
// A pair counts when at least one side has a rigid body; it is a trigger pair when either side is a
// trigger. OnCollided goes out when two solid colliders start touching and one has a dynamic body.
// A collider that is disabled or deactivated drops its pairs with no message; registered again, it
// starts fresh.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/WorldSystem.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/Collision.h"
#include "engine/physics/KeySort.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;
class World;

class PhysicsWorld final : public WorldSystem {
  public:
    // Extra reach for solid contacts, so a body resting on a surface keeps touching it.
    static constexpr float kContactMargin = 0.01f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void PhysicsPhase(float fixedDelta) override { Step(fixedDelta); }
    void Step(float dt);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    void SetBroadphase(std::unique_ptr<Broadphase> broadphase);

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask);

    struct Stats {
        int pairs = 0;       // overlaps counted this step
        int enters = 0;      // trigger enters this step
        int exits = 0;       // trigger exits this step
        int collisions = 0;  // solid contacts begun this step
        int candidates = 0;  // broadphase pairs
    };
    const Stats& stats() const { return stats_; }

    // Called by colliders and bodies as they are activated and deactivated.
    void Register(Collider* c);
    void Unregister(Collider* c);
    void RegisterBody(Rigidbody* b);
    void UnregisterBody(Rigidbody* b);

  private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Who holds a slot: read for every pair and message, so kept small. Each slot also has a shape and a
    // pose in arrays of their own (shapes_, poses_), read only by the passes that need them.
    struct Proxy {
        Collider* collider = nullptr;  // null: free slot
        GameObject* object = nullptr;  // the collider's
        Rigidbody* body = nullptr;
        std::uint32_t serial = 0;
        bool trigger = false;
        bool bodyElsewhere = false;  // the body is on another object (a parent), which hears messages too
        bool alignedBox = false;     // an unturned box: its broadphase box is its exact shape, as a trigger
    };
    // Who hears a slot's messages, as of GameObject::messageHookEdits() == `at` (read again from the
    // objects once that count moved on). Only messages some component may hear are queued, and a message
    // with one listener goes straight to it, without a visit to the object.
    struct Hearing {
        std::uint64_t at = ~std::uint64_t{0};
        unsigned char hooks = 0;  // the messages its object (and its body's object) may hear
        Component* sole[3] = {};  // by MessageKind: the object's only listener, when the body is on it too
    };
    // What the shape was computed from: the transform and its parents as last seen (deeper chains are
    // re-read every step), the collider's shape version and the body epoch. Every slot's pose is checked
    // every step, so it holds only what a moved root object's check reads; the links above the first
    // are kept apart, in parentLinks_.
    struct Pose {
        static constexpr int kChainDepth = 4;
        Link first;         // the collider's own transform
        Vector3 boxExtent;  // a box shape's, so a box that only moved is bounded without its axes
        unsigned shapeVersion = 0;
        std::uint64_t bodyEpoch = 0;
        int chainSize = 0;
        bool deep = false;
    };
    using ParentLinks = std::array<Link, Pose::kChainDepth - 1>;
    struct Pair {
        std::uint32_t serialA, serialB;  // serialA < serialB
        int slotA, slotB;
        bool trigger;
        ContactPoint contact;  // on A's side: the normal points from B to A
        bool operator<(const Pair& o) const {
            return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
        }
    };
    enum class MessageKind { Entered, Left, Collided };
    struct Message {
        MessageKind kind;
        int self, other;  // proxy slots, valid while their serials still match
        std::uint32_t selfSerial, otherSerial;
        Vector3 relativeVelocity;
        ContactPoint contact;
    };

    Link& ChainLink(size_t slot, int i) { return i == 0 ? poses_[slot].first : parentLinks_[slot][i - 1]; }
    void SyncProxies();
    bool SyncProxy(int slot);  // true when the box changed
    void RefreshShape(int slot);
    void UpdateBox(int slot);
    void SetBox(int slot, Vector3 lo, Vector3 hi);
    Rigidbody* FindBody(const Collider* c) const;
    void SetBody(int slot, Rigidbody* body);
    const Hearing& HearingOf(int slot);
    void MoveKinematicBodies();
    void IntegrateDynamicBodies(float dt);
    void ResolveContacts();
    void PushBody(Rigidbody* body, Vector3 push, Vector3 normal);
    void FindOverlaps();
    void CollectMessages();
    void QueueMessages(MessageKind kind, const Pair& pair);
    bool StillRegistered(int slot, std::uint32_t serial) const;
    void Dispatch();
    void Deliver(Component* comp, const Message& m);
    static bool Hears(const Component& c, MessageKind kind);
    static unsigned char HookBit(MessageKind kind);
    bool IsDynamic(const Rigidbody* b) const;

    World& world_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<Broadphase> broadphase_;
    std::vector<Proxy> proxies_;
    std::vector<Hearing> hearing_;
    std::vector<Shape> shapes_;
    std::vector<Pose> poses_;
    std::vector<ParentLinks> parentLinks_;
    std::vector<BroadphaseBox> boxes_;
    std::vector<int> freeSlots_;
    struct BodyRef {
        Rigidbody* body;
        Transform* transform;  // the body's object's, re-read when a transform was replaced
    };
    std::vector<BodyRef> bodies_;
    std::uint64_t bodyTransformsAt_ = 0;
    std::uint32_t nextSerial_ = 1;
    std::uint64_t bodyEpoch_ = 1;
    std::uint64_t staticVersion_ = 1;
    std::uint64_t membershipVersion_ = 1;
    // What the last sync saw of Collider::shapeEdits_ and Transform::replacements(), and whether this
    // sync must look at colliders' shape versions and objects' transforms.
    std::uint64_t seenShapeEdits_ = ~std::uint64_t{0};
    std::uint64_t seenMoveRequests_ = ~std::uint64_t{0};  // Rigidbody::moveRequests_ at the last step
    std::uint64_t seenReplacements_ = ~std::uint64_t{0};
    bool checkShapes_ = true;
    bool checkTransforms_ = true;
    std::vector<std::pair<int, int>> candidates_;
    std::vector<Pair> previous_, current_, sorted_;
    std::vector<KeyedIndex> keys_;
    KeySortScratch keyScratch_;
    std::vector<Message> messages_;
    std::vector<Rigidbody*> pushedBodies_;
    Stats stats_;
};

}  // namespace engine
