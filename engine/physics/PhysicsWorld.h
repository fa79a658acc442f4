#pragma once
// The World's physics. Each fixed step (PhysicsPhase) first simulates and reports (Step), then delivers
// (DeliverEvents). Step calls no game code:
//   1. kinematic bodies take their MovePosition / MoveRotation poses; dynamic bodies integrate gravity,
//      forces and drag, with frozen axes left untouched;
//   2. every proxy whose collider or transform changed reads its collider's shape from the transforms as
//      they are now, and a proxy at or below a body that came or went, or an object that changed parent,
//      looks for its body again;
//   3. the broadphase finds candidate pairs, which are put in registration (serial) order; dynamic bodies
//      are pushed out of solid colliders;
//   4. this step's exact overlaps are compared with last step's, and the differences are written into
//      three arrays (events()): trigger leaves, trigger enters and collisions, each in serial order.
// DeliverEvents then goes through the arrays in that order. Each event goes to the components of the
// collider registered first, then of the other one: those of the collider's object, and then those of its
// rigid body's object when that differs. A handler may destroy, deactivate or create anything, so both
// colliders are looked up again before every call: an event with a side gone stops there.
// A pair counts when at least one side has a rigid body; it is a trigger pair when either side is a
// trigger. A collision is reported when two solid colliders start touching and one has a dynamic body.
// A collider that is disabled or deactivated drops its pairs with no message; registered again, it starts
// fresh. Queries ask the broadphase for the proxies near them (their boxes as of the last step, or of the
// query for colliders registered since) and test those colliders' shapes as they are now.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/WorldSystem.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/Collision.h"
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
struct FrameStats;

class PhysicsWorld final : public WorldSystem {
  public:
    // Extra reach for solid contacts, so a body resting on a surface keeps touching it.
    static constexpr float kContactMargin = 0.01f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void PhysicsPhase(float fixedDelta) override {
        Step(fixedDelta);
        DeliverEvents();
    }
    void OnParentChanged(GameObject& object) override;
    // A collider's transform marks the first of its proxies: every proxy on that transform is read again.
    void PoseChanged(int slot) override;
    void Step(float dt);
    void DeliverEvents();

    // The two colliders of a pair, by proxy slot and serial; A registered first. A side whose slot was
    // freed or reused since the step (its serial no longer matches) is gone.
    struct PairEvent {
        int slotA, slotB;
        std::uint32_t serialA, serialB;
    };
    struct CollisionEvent {
        PairEvent pair;
        Vector3 velocityA, velocityB;  // of their bodies, zero for a side without one
        ContactPoint contact;          // on A's side: the normal points from B to A
    };
    struct Events {
        std::vector<PairEvent> triggerLeaves, triggerEnters;
        std::vector<CollisionEvent> collisions;
    };
    // What the last step found, until the next one.
    const Events& events() const { return events_; }

    struct Stats {
        int pairs = 0;       // overlaps counted this step
        int enters = 0;      // trigger enters this step
        int exits = 0;       // trigger exits this step
        int collisions = 0;  // solid contacts begun this step
        int candidates = 0;  // broadphase pairs
    };
    const Stats& stats() const { return stats_; }
    // Colliders registered now (active and enabled).
    size_t colliderCount() const { return proxies_.size() - freeSlots_.size(); }

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    void SetBroadphase(std::unique_ptr<Broadphase> broadphase);

    // The nearest solid collider along the ray.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                 QueryBodies bodies = QueryBodies::Any);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask);
    // Appends the solid colliders whose bounds overlap the box [lo, hi], in registration order; the caller
    // tests their shapes.
    void OverlapBounds(Vector3 lo, Vector3 hi, LayerMask mask, QueryBodies bodies,
                       std::vector<Collider*>& out);

    // Called by colliders and bodies as they are activated and deactivated.
    void Register(Collider* c);
    void Unregister(Collider* c);
    void RegisterBody(Rigidbody* b);
    void UnregisterBody(Rigidbody* b);
    // Called by a registered collider whose shape or trigger flag changed.
    void ShapeChanged(const Collider& c);

  private:
    struct Proxy {
        Collider* collider = nullptr;  // null: a free slot
        Rigidbody* body = nullptr;
        std::uint32_t serial = 0;  // a new one each time a collider registers
        bool trigger = false;
        bool alignedBox = false;  // an unturned box: its bounds are its shape
        Shape shape;
        // What the shape was read from: unchanged, the proxy is not read again.
        const Transform* transform = nullptr;
        std::uint32_t transformVersion = 0;
        std::uint32_t shapeVersion = 0;
        bool findBody = false;     // a body came or went at or above the collider since the last read
        int nextOnTransform = -1;  // the next proxy whose collider sits on the same transform
        bool queued = false;       // in queued_, to be looked at by the next sync
    };
    struct Pair {
        PairEvent sides;
        bool trigger;
        ContactPoint contact;  // solid pairs: as in CollisionEvent
        bool operator<(const Pair& o) const {
            return sides.serialA != o.sides.serialA ? sides.serialA < o.sides.serialA
                                                    : sides.serialB < o.sides.serialB;
        }
    };
    enum class Kind { Left, Entered, Collided };

    // The proxy will be looked at by the next sync.
    void Queue(int slot);
    void SortBySerial(std::vector<Pair>& pairs);
    // Marks the colliders at and below `object` to look for their body again.
    void FindBodiesBelow(const GameObject& object);
    void SyncProxies();
    void SyncProxy(size_t slot, bool findBody);
    void UpdateBroadphase();
    void MoveBodies(float dt);
    void FindCandidates();
    void ResolveContacts();
    void PushBody(Rigidbody* body, Vector3 push, Vector3 normal);
    void FindOverlaps();
    void ReportChanges();
    void Left(const Pair& pair);
    void Entered(const Pair& pair);
    bool Live(int slot, std::uint32_t serial) const;
    void Deliver(Kind kind, const PairEvent& pair, const CollisionEvent* collision);
    void Call(Kind kind, Component& receiver, bool sideB, const PairEvent& pair,
              const CollisionEvent* collision);
    // The candidates near `box`, in slot order, after bringing the broadphase up to date with registrations.
    const std::vector<int>& Near(const BroadphaseBox& box, bool staticOnly = false);

    World& world_;
    FrameStats& frameStats_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<Broadphase> broadphase_;
    std::vector<Proxy> proxies_;
    std::vector<BroadphaseBox> boxes_;  // by slot, as the broadphase reads them
    std::vector<int> freeSlots_;
    std::vector<Rigidbody*> bodies_;
    std::uint32_t nextSerial_ = 1;
    bool boxesStale_ = false;        // the broadphase has not seen the boxes as they are
    std::vector<int> changedBoxes_;  // slots whose box changed since the broadphase last saw them
    std::vector<int> registered_;    // slots registered since the last step
    std::vector<int> queued_;        // slots whose pose, shape or body may have changed since the last sync
    std::vector<std::pair<int, int>> candidates_;
    struct SerialKey {
        std::uint64_t key;  // the first side's serial, then the second's
        size_t index;
    };
    std::vector<SerialKey> serialOrder_;
    // The step's candidate pairs as the broadphase gave them; those of them that push bodies, and the
    // overlaps of this step and the last, in serial order.
    std::vector<Pair> pairs_, solids_, current_, previous_, sortScratch_;
    std::vector<int> near_;
    std::vector<std::unique_ptr<Collision>> collisionScratch_;
    size_t collisionDepth_ = 0;
    Events events_;
    Stats stats_;
};

}  // namespace engine
