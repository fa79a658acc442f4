/*
 * Runs the physics step and answers spatial queries over proxies, one slot per registered
 * collider. Changes to poses, shapes and bodies only queue a slot; the next sync reads it again. A
 * step moves bodies, syncs, asks the broadphase for pairs, pushes solid ones apart, then compares
 * the overlaps with the last step's to fill the event lists. DeliverEvents calls the handlers
 * afterwards, apart from the step. Slots are reused, so pairs and events also carry serials that
 * tell one registration from the next.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Zeroes the axes whose freeze flag is set; `xFlag` is the one for x, and y and z follow it.
Vector3 Freeze(Vector3 v, unsigned constraints, unsigned xFlag = RigidbodyConstraints::FreezePositionX) {
    for (int i = 0; i < 3; ++i)
        if (constraints & (xFlag << i)) v[i] = 0.0f;
    return v;
}

Vector3 WorldPosition(const Transform* t) {
    return t->parent() ? t->position() : t->localPosition();
}

void SetWorldPosition(Transform* t, Vector3 p) {
    if (t->parent())
        t->SetPosition(p);
    else
        t->SetLocalPosition(p);
}

// No body counts as not dynamic, the same as a kinematic one: neither is pushed.
bool IsDynamic(const Rigidbody* b) {
    return b && !b->isKinematic();
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), frameStats_(world.frameStats()), broadphase_(std::make_unique<SweepBroadphase>()) {
    // From here on moved transforms report to PoseChanged, which is how a proxy learns that its
    // pose is out of date.
    world.SetPoseWatcher(this);
    // Room from the start for a busy step's pairs and events (a level's come to 100 or so at most), and
    // the collision a first contact is delivered in.
    constexpr size_t kPairRoom = 256, kEventRoom = 64;
    candidates_.reserve(kPairRoom);
    serialOrder_.reserve(kPairRoom);
    for (std::vector<Pair>* pairs : {&pairs_, &solids_, &current_, &previous_, &sortScratch_})
        pairs->reserve(kPairRoom);
    events_.triggerLeaves.reserve(kEventRoom);
    events_.triggerEnters.reserve(kEventRoom);
    events_.collisions.reserve(kEventRoom);
    collisionScratch_.push_back(std::make_unique<Collision>());
    collisionScratch_.back()->contacts.reserve(1);
}

PhysicsWorld::~PhysicsWorld() {
    // Another watcher may have taken the place since; that one must stay.
    if (world_.poseWatcher() == this) world_.SetPoseWatcher(nullptr);
}

void PhysicsWorld::SetBroadphase(std::unique_ptr<Broadphase> broadphase) {
    // Null brings back the default sweep. The new broadphase reads all boxes at its first Update,
    // so the changed list need not name them; the stale flag makes even a query before the next
    // step run that Update.
    broadphase_ = broadphase ? std::move(broadphase) : std::make_unique<SweepBroadphase>();
    boxesStale_ = true;
}

void PhysicsWorld::UpdateBroadphase() {
    // Changes pile up from syncs and removals until they are handed over here. Clearing the list
    // anywhere else would leave the broadphase with old boxes.
    broadphase_->Update(boxes_, changedBoxes_);
    changedBoxes_.clear();
    boxesStale_ = false;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider* c) {
    if (c->proxy_ >= 0) return;
    if (freeSlots_.empty()) {
        // Proxies and boxes grow together, so that one slot number indexes both.
        freeSlots_.push_back(static_cast<int>(proxies_.size()));
        proxies_.emplace_back();
        boxes_.emplace_back();
    }
    const int slot = freeSlots_.back();
    freeSlots_.pop_back();
    Proxy& p = proxies_[static_cast<size_t>(slot)];
    p.collider = c;
    // A new serial for each registration: a pair remembered from the slot's earlier holder no
    // longer matches.
    p.serial = nextSerial_++;
    c->proxy_ = slot;
    Transform* t = c->transform();
    // Colliders on one transform form a chain: the transform holds the first slot and each proxy
    // the next, so one pose report reaches them all.
    p.nextOnTransform = t->poseWatch();
    t->SetPoseWatch(slot);
    SyncProxy(static_cast<size_t>(slot), true);
    registered_.push_back(slot);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->proxy_ < 0) return;
    const auto slot = static_cast<size_t>(c->proxy_);
    Transform* t = c->transform();
    // The head of the chain is replaced on the transform itself; any other link is cut out of the
    // proxy before it. This has to happen before the proxy is reset, which loses its next slot.
    if (t->poseWatch() == c->proxy_) {
        t->SetPoseWatch(proxies_[slot].nextOnTransform);
    } else {
        for (int s = t->poseWatch(); s >= 0; s = proxies_[static_cast<size_t>(s)].nextOnTransform)
            if (proxies_[static_cast<size_t>(s)].nextOnTransform == c->proxy_) {
                proxies_[static_cast<size_t>(s)].nextOnTransform = proxies_[slot].nextOnTransform;
                break;
            }
    }
    // A queued slot stays listed; the flag keeps it listed once.
    const bool queued = proxies_[slot].queued;
    proxies_[slot] = Proxy{};
    proxies_[slot].queued = queued;
    boxes_[slot] = BroadphaseBox{};
    // The freed box is now not alive, and the broadphase drops it only if the slot is named as
    // changed.
    changedBoxes_.push_back(c->proxy_);
    freeSlots_.push_back(c->proxy_);
    c->proxy_ = -1;
    // The broadphase may keep the freed slot's old box until the next step: queries skip free slots, and
    // a slot taken again is brought up to date as a new registration.
}

void PhysicsWorld::RegisterBody(Rigidbody* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
    // Registered colliders below may now have this as their nearest body. One with a nearer body
    // finds that one again.
    FindBodiesBelow(*b->gameObject());
}

void PhysicsWorld::UnregisterBody(Rigidbody* b) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
    // No proxy may point at it until the next sync finds their bodies again.
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].body == b) {
            proxies_[i].body = nullptr;
            proxies_[i].findBody = true;
            Queue(static_cast<int>(i));
        }
}

void PhysicsWorld::ShapeChanged(const Collider& c) {
    if (c.proxy_ >= 0) Queue(c.proxy_);
}

void PhysicsWorld::PoseChanged(int slot) {
    // Starts at the slot the transform holds and follows the chain, so every collider on that
    // transform is queued.
    for (int s = slot; s >= 0 && s < static_cast<int>(proxies_.size());
         s = proxies_[static_cast<size_t>(s)].nextOnTransform)
        Queue(s);
}

void PhysicsWorld::Queue(int slot) {
    Proxy& p = proxies_[static_cast<size_t>(slot)];
    // The flag keeps a slot in the list once however often it changes between syncs; SyncProxies
    // clears it.
    if (p.queued) return;
    p.queued = true;
    queued_.push_back(slot);
}

// A collider that changed parent may belong to another body now.
void PhysicsWorld::OnParentChanged(GameObject& object) {
    FindBodiesBelow(object);
}

// Colliders not registered yet look for their body when they register.
void PhysicsWorld::FindBodiesBelow(const GameObject& object) {
    for (const auto& c : object.components())
        if (const Collider* collider = c->As<Collider>(); collider && collider->proxy_ >= 0) {
            proxies_[static_cast<size_t>(collider->proxy_)].findBody = true;
            Queue(collider->proxy_);
        }
    // Goes down the whole subtree, since a collider's body may sit any number of parents above it.
    for (const Transform* child : object.transform()->children()) FindBodiesBelow(*child->gameObject());
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    // Events of the last step that were not delivered are dropped here.
    stats_ = {};
    events_.triggerLeaves.clear();
    events_.triggerEnters.clear();
    events_.collisions.clear();
    // The order matters: syncing must see the moved bodies, the broadphase the synced boxes, and
    // the overlaps the positions after the push. Pairs are found before the push, so an overlap
    // that it creates between boxes that were apart shows up at the next step.
    MoveBodies(dt);
    SyncProxies();
    UpdateBroadphase();
    FindCandidates();
    ResolveContacts();
    FindOverlaps();
    ReportChanges();
}

void PhysicsWorld::MoveBodies(float dt) {
    // Requested moves are applied to all bodies first, kinematic ones included, and used once.
    // Integration below then starts from the requested pose.
    for (Rigidbody* b : bodies_) {
        if (b->hasMovePosition_) SetWorldPosition(b->transform(), b->movePosition_);
        if (b->hasMoveRotation_) b->transform()->SetRotation(b->moveRotation_);
        b->hasMovePosition_ = b->hasMoveRotation_ = false;
    }
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic_) {
            // Dropped each step, so that forces gathered while kinematic do not all act at once
            // when the body becomes dynamic.
            b->pendingForce = b->pendingTorque = Vector3{};
            continue;
        }
        Transform* t = b->transform();
        const unsigned k = b->constraints_;
        // Mass plays no part: the pending force is added to gravity as an acceleration. The
        // position below moves with the new velocity, not the old one.
        Vector3 v = b->velocity_ + (b->pendingForce + (b->useGravity_ ? gravity_ : Vector3{})) * dt;
        // Dividing keeps the factor between 0 and 1 however long the step, so drag slows but never
        // reverses. Drag 2 at dt 0.02 gives 1 / 1.04, about 0.96.
        if (b->drag_ > 0.0f) v *= 1.0f / (1.0f + b->drag_ * dt);
        v = Freeze(v, k);
        b->velocity_ = v;
        b->pendingForce = Vector3{};
        // A body at rest leaves its transform alone, so its colliders are not queued and cost the
        // step nothing.
        if (v != Vector3{}) SetWorldPosition(t, WorldPosition(t) + v * dt);

        Vector3 w =
            Freeze(b->angularVelocity_ + b->pendingTorque * dt, k, RigidbodyConstraints::FreezeRotationX);
        b->angularVelocity_ = w;
        b->pendingTorque = Vector3{};
        const float speed = w.magnitude();
        // Below this the axis w / speed would be unreliable or a division by zero. The speed is in
        // radians per second: pi at dt 0.02 turns the body 3.6 degrees. Multiplying on the left
        // turns about a world axis, and normalizing stops rounding errors from building up.
        if (speed > 1e-7f)
            t->SetRotation(
                (Quaternion::AngleAxis(speed * dt * kRad2Deg, w / speed) * t->rotation()).normalized());
    }
}

// A proxy whose collider and transform are as they were when it was last read keeps its shape and box.
// Only the proxies that were told of a change are looked at, in slot order.
void PhysicsWorld::SyncProxies() {
    // Slot order makes the result independent of the order in which the changes were reported.
    std::sort(queued_.begin(), queued_.end());
    for (int slot : queued_) {
        Proxy& p = proxies_[static_cast<size_t>(slot)];
        // Cleared before the early exits, or a skipped slot could never be queued again.
        p.queued = false;
        if (!p.collider) continue;
        const Transform* t = p.collider->transform();
        if (!p.findBody && p.transform == t && p.transformVersion == t->worldVersion() &&
            p.shapeVersion == p.collider->shapeVersion())
            continue;
        SyncProxy(static_cast<size_t>(slot), p.findBody);
    }
    queued_.clear();
    // These were read at registration and any later change queued them, so they are up to date now
    // and the next query need not read them again.
    registered_.clear();
}

void PhysicsWorld::SyncProxy(size_t slot, bool findBody) {
    ++frameStats_.proxiesRead;
    Proxy& p = proxies_[slot];
    // The body must be settled before the box is written, because isStatic below depends on it.
    if (findBody) {
        p.body = p.collider->attachedRigidbody();
        p.findBody = false;
    }
    p.transform = p.collider->transform();
    // The versions are stored with the data they describe; SyncProxies compares them to tell
    // whether a queued slot really changed.
    p.transformVersion = p.transform->worldVersion();
    p.shapeVersion = p.collider->shapeVersion();
    p.trigger = p.collider->isTrigger();
    p.shape = p.collider->WorldShape();
    p.alignedBox = p.shape.kind == ShapeKind::Box && p.shape.IsAxisAligned();
    BroadphaseBox& box = boxes_[slot];
    changedBoxes_.push_back(static_cast<int>(slot));
    p.shape.ComputeBounds(box.lo, box.hi);
    // Solid boxes are widened so that pairs with a small gap still become candidates, as
    // FindOverlaps keeps those. Trigger boxes stay exact, which its plain box test for two aligned
    // triggers relies on.
    if (!p.trigger) {
        const Vector3 margin(kContactMargin, kContactMargin, kContactMargin);
        box.lo -= margin;
        box.hi += margin;
    }
    box.alive = true;
    box.isStatic = p.body == nullptr;
}

// The broadphase's pairs that may count. Only what needs an order is put in serial order: the solid pairs
// that push bodies, here, and the overlaps found (FindOverlaps); contacts are resolved and reported in an
// order that does not depend on the broadphase.
void PhysicsWorld::FindCandidates() {
    candidates_.clear();
    broadphase_->FindPairs(candidates_);
    stats_.candidates = static_cast<int>(candidates_.size());
    pairs_.clear();
    solids_.clear();
    for (auto [i, j] : candidates_) {
        const Proxy& a = proxies_[static_cast<size_t>(i)];
        const Proxy& b = proxies_[static_cast<size_t>(j)];
        // Colliders of the same body never meet each other, and two without a body do not count.
        if ((!a.body && !b.body) || a.body == b.body) continue;
        // The older registration always comes first, so a pair looks the same each step whatever
        // order the broadphase gave. ReportChanges could not match it with last step's otherwise.
        if (b.serial < a.serial) std::swap(i, j);
        const Proxy& first = proxies_[static_cast<size_t>(i)];
        const Proxy& second = proxies_[static_cast<size_t>(j)];
        const bool trigger = a.trigger || b.trigger;
        pairs_.push_back({{i, j, first.serial, second.serial}, trigger, {}});
        // Pairs of kinematic bodies, or of a kinematic body and fixed geometry, stay in pairs_ but
        // have nothing to push.
        if (!trigger && (IsDynamic(a.body) || IsDynamic(b.body))) solids_.push_back(pairs_.back());
    }
    SortBySerial(solids_);
}

// Sorted as small keys, then written out: a Pair is too big to move about in a sort.
void PhysicsWorld::SortBySerial(std::vector<Pair>& pairs) {
    if (pairs.size() < 2) return;
    serialOrder_.clear();
    for (size_t k = 0; k < pairs.size(); ++k)
        serialOrder_.push_back({std::uint64_t{pairs[k].sides.serialA} << 32 | pairs[k].sides.serialB, k});
    std::sort(serialOrder_.begin(), serialOrder_.end(),
              [](const SerialKey& x, const SerialKey& y) { return x.key < y.key; });
    sortScratch_.clear();
    for (const SerialKey& k : serialOrder_) sortScratch_.push_back(pairs[k.index]);
    pairs.swap(sortScratch_);
}

void PhysicsWorld::ResolveContacts() {
    bool pushed = false;
    // Pushing one pair apart can drive a body into another, so the list is gone through up to four
    // times, ending early once a pass finds nothing deep enough.
    for (int iteration = 0; iteration < 4; ++iteration) {
        bool any = false;
        for (const Pair& pair : solids_) {
            const Proxy& a = proxies_[static_cast<size_t>(pair.sides.slotA)];
            const Proxy& b = proxies_[static_cast<size_t>(pair.sides.slotB)];
            const bool da = IsDynamic(a.body), db = IsDynamic(b.body);
            // Worked out anew each time, since PushBody moves the shapes during the pass.
            const Contact c = ComputeContact(a.shape, b.shape);
            if (c.depth <= 1e-5f) continue;
            any = true;
            // The normal points from B towards A. Two dynamic bodies share the way: at depth 0.1
            // each moves 0.05, in opposite directions. Otherwise the dynamic one moves the whole
            // depth.
            if (da && db) {
                PushBody(a.body, c.normal * (c.depth * 0.5f), c.normal);
                PushBody(b.body, c.normal * (-c.depth * 0.5f), -c.normal);
            } else if (da) {
                PushBody(a.body, c.normal * c.depth, c.normal);
            } else {
                PushBody(b.body, c.normal * -c.depth, -c.normal);
            }
        }
        pushed = pushed || any;
        if (!any) break;
    }
    // A pushed body carries its other colliders along: read them all again so that boxes and shapes agree.
    if (pushed) {
        SyncProxies();
        // This step goes on with the pairs it has; the flag makes the next query hand over the new
        // boxes first.
        boxesStale_ = true;
    }
}

void PhysicsWorld::PushBody(Rigidbody* body, Vector3 push, Vector3 normal) {
    const unsigned k = body->constraints_;
    push = Freeze(push, k);
    // When constraints cancel the whole push, the velocity is left as it is too.
    if (push == Vector3{}) return;
    Transform* t = body->transform();
    SetWorldPosition(t, WorldPosition(t) + push);
    const float into = Vector3::Dot(body->velocity_, normal);
    // Only the part heading into the contact is removed, so the body slides on without a bounce:
    // velocity (2, -5, 0) against normal (0, 1, 0) becomes (2, 0, 0).
    if (into < 0.0f) body->velocity_ = Freeze(body->velocity_ - normal * into, k);
    // All shapes of the body move at once, so the pairs that follow in this pass see the new
    // place. The boxes wait for the sync after the last pass.
    for (Proxy& p : proxies_)
        if (p.collider && p.body == body) p.shape.Translate(push);
}

void PhysicsWorld::FindOverlaps() {
    current_.clear();
    frameStats_.pairsTested += static_cast<std::int64_t>(pairs_.size());
    // A copy, because the contact is filled in before the pair is kept.
    for (Pair pair : pairs_) {
        const size_t i = static_cast<size_t>(pair.sides.slotA), j = static_cast<size_t>(pair.sides.slotB);
        const Proxy& a = proxies_[i];
        const Proxy& b = proxies_[j];
        if (pair.trigger) {
            // Trigger messages carry no contact.
            const bool boxes = a.trigger && b.trigger && a.alignedBox && b.alignedBox;
            if (!(boxes ? BoxesOverlap(boxes_[i], boxes_[j]) : ShapesOverlap(a.shape, b.shape))) continue;
        } else {
            const Contact c = ComputeContact(a.shape, b.shape);
            // A negative depth is a gap. Bodies just pushed apart sit at about depth zero; without
            // this allowance they would leave and enter again from step to step, each time with a
            // new collision event.
            if (c.depth < -kContactMargin) continue;
            pair.contact = {c.point, c.normal};
        }
        current_.push_back(pair);
    }
    SortBySerial(current_);
    stats_.pairs = static_cast<int>(current_.size());
}

// Both lists are in serial order: one merge finds what began and what ended.
void PhysicsWorld::ReportChanges() {
    // With 1-2 and 1-5 before and 1-5 and 3-4 now, 1-2 has left, 1-5 goes on without an event and
    // 3-4 has entered.
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
            Left(previous_[i++]);
        } else if (i == previous_.size() || current_[j] < previous_[i]) {
            Entered(current_[j++]);
        } else {
            // A pair that switched between solid and trigger ends as the one kind and begins as
            // the other.
            if (previous_[i].trigger != current_[j].trigger) {
                Left(previous_[i]);
                Entered(current_[j]);
            }
            ++i;
            ++j;
        }
    }
    // The current overlaps become what the next step compares with; the old list's storage is
    // reused.
    previous_.swap(current_);
    stats_.enters = static_cast<int>(events_.triggerEnters.size());
    stats_.exits = static_cast<int>(events_.triggerLeaves.size());
    stats_.collisions = static_cast<int>(events_.collisions.size());
}

// A side that was unregistered since dropped the pair without a message.
void PhysicsWorld::Left(const Pair& pair) {
    const PairEvent& s = pair.sides;
    // The end of a solid contact has no event.
    if (pair.trigger && Live(s.slotA, s.serialA) && Live(s.slotB, s.serialB))
        events_.triggerLeaves.push_back(s);
}

void PhysicsWorld::Entered(const Pair& pair) {
    if (pair.trigger) {
        events_.triggerEnters.push_back(pair.sides);
        return;
    }
    const Rigidbody* a = proxies_[static_cast<size_t>(pair.sides.slotA)].body;
    const Rigidbody* b = proxies_[static_cast<size_t>(pair.sides.slotB)].body;
    if (!IsDynamic(a) && !IsDynamic(b)) return;
    // Velocities are copied now, after ResolveContacts took out the approaching part, so a handler
    // that changes a velocity does not alter what later handlers are told.
    events_.collisions.push_back(
        {pair.sides, a ? a->velocity() : Vector3{}, b ? b->velocity() : Vector3{}, pair.contact});
}

bool PhysicsWorld::Live(int slot, std::uint32_t serial) const {
    const Proxy& p = proxies_[static_cast<size_t>(slot)];
    // A free slot has no collider, and a slot taken again has another serial; both mean that the
    // side in the event is gone.
    return p.collider && p.serial == serial;
}

// ---------------------------------------------------------------- delivery

// Indexed, and each event copied before its calls: a handler may even step the world again.
void PhysicsWorld::DeliverEvents() {
    // Leaves go out first, then enters, then collisions. The lists stay filled until the next Step
    // clears them.
    for (size_t i = 0; i < events_.triggerLeaves.size(); ++i) {
        const PairEvent e = events_.triggerLeaves[i];
        Deliver(Kind::Left, e, nullptr);
    }
    for (size_t i = 0; i < events_.triggerEnters.size(); ++i) {
        const PairEvent e = events_.triggerEnters[i];
        Deliver(Kind::Entered, e, nullptr);
    }
    for (size_t i = 0; i < events_.collisions.size(); ++i) {
        const CollisionEvent e = events_.collisions[i];
        Deliver(Kind::Collided, e.pair, &e);
    }
}

// The components are indexed afresh for every call, and both colliders looked up again: nothing a handler
// destroyed is touched (a collider is unregistered before its object goes, and a body cleared from the
// proxies before it goes).
void PhysicsWorld::Deliver(Kind kind, const PairEvent& pair, const CollisionEvent* collision) {
    // Side A is told before side B, and on each side the collider's own object before the object
    // of its body.
    for (bool sideB : {false, true}) {
        for (bool toBody : {false, true}) {
            for (size_t k = 0;; ++k) {
                // Checked before every single call, since the handler just run may have removed
                // either collider; the rest of the event is then dropped.
                if (!Live(pair.slotA, pair.serialA) || !Live(pair.slotB, pair.serialB)) return;
                const Proxy& self = proxies_[static_cast<size_t>(sideB ? pair.slotB : pair.slotA)];
                GameObject* receiver = self.collider->gameObject();
                if (toBody) {
                    // A body on the collider's own object was already reached in the first round
                    // and must not hear of it twice.
                    if (!self.body || self.body->gameObject() == receiver) break;
                    receiver = self.body->gameObject();
                }
                // The size is read each time, as handlers may add or remove components.
                if (k >= receiver->components().size()) break;
                Component& c = *receiver->components()[k];
                if (!c.isDestroying()) Call(kind, c, sideB, pair, collision);
            }
        }
    }
}

void PhysicsWorld::Call(Kind kind, Component& receiver, bool sideB, const PairEvent& pair,
                        const CollisionEvent* collision) {
    const Proxy& other = proxies_[static_cast<size_t>(sideB ? pair.slotA : pair.slotB)];
    Collider* otherCollider = other.collider;
    switch (kind) {
        case Kind::Left:
            World::Guard(&receiver, "OnTriggerLeft", [&] { receiver.OnTriggerLeft(otherCollider); });
            break;
        case Kind::Entered:
            World::Guard(&receiver, "OnTriggerEntered", [&] { receiver.OnTriggerEntered(otherCollider); });
            break;
        case Kind::Collided: {
            // One Collision per delivery under way (a handler may step the world again), kept for reuse.
            if (collisionDepth_ == collisionScratch_.size())
                collisionScratch_.push_back(std::make_unique<Collision>());
            // Held by pointer, so growing the list in a nested delivery does not move a Collision
            // that an outer handler is still reading. It is filled again for later calls, so its
            // contents hold only during the call.
            Collision& c = *collisionScratch_[collisionDepth_++];
            c.collider = otherCollider;
            c.rigidbody = other.body;
            c.gameObject = otherCollider->gameObject();
            // The receiver's velocity less the other side's: 3 against 1 along an axis gives 2 for
            // one receiver and -2 for the other. The normal is flipped likewise, so it points
            // towards the receiver.
            c.relativeVelocity = sideB ? collision->velocityB - collision->velocityA
                                       : collision->velocityA - collision->velocityB;
            c.contacts.clear();
            c.contacts.push_back(
                {collision->contact.point, sideB ? -collision->contact.normal : collision->contact.normal});
            World::Guard(&receiver, "OnCollided", [&] { receiver.OnCollided(c); });
            --collisionDepth_;
            break;
        }
    }
}

// ---------------------------------------------------------------- queries

// Colliders registered since the last step are read again: a collider is usually set up after it is added.
const std::vector<int>& PhysicsWorld::Near(const BroadphaseBox& box, bool staticOnly) {
    for (int slot : registered_)
        if (proxies_[static_cast<size_t>(slot)].collider) SyncProxy(static_cast<size_t>(slot), true);
    // Changes that are merely queued do not cause an update: such colliders are looked up by their
    // last synced box until the next step.
    if (boxesStale_ || !registered_.empty()) {
        registered_.clear();
        UpdateBroadphase();
    }
    near_.clear();
    broadphase_->Query(box, near_, staticOnly);
    // Sorted so that results do not depend on which broadphase is in use. The list is a member
    // that the next call overwrites, so a caller must not start another query while looping over
    // it.
    std::sort(near_.begin(), near_.end());
    frameStats_.queryCandidates += static_cast<std::int64_t>(near_.size());
    return near_;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask, QueryBodies bodies) {
    ++frameStats_.raycasts;
    const Vector3 d = direction.normalized();
    // The negated test also turns away a NaN distance.
    if (d == Vector3{} || !(maxDistance >= 0.0f)) return false;
    // The box spans the whole ray: from x = 2 along -x for 10 it reaches from -8 to 2.
    BroadphaseBox ray;
    for (int i = 0; i < 3; ++i) {
        // A ray of infinite reach along no axis stays at its origin there (0 * infinity is NaN).
        const float end = d[i] == 0.0f ? origin[i] : origin[i] + d[i] * maxDistance;
        ray.lo[i] = std::min(origin[i], end);
        ray.hi[i] = std::max(origin[i], end);
    }
    // Shrinks with each hit and is passed on as the reach, so shapes behind the nearest hit so far
    // are ruled out.
    float best = maxDistance;
    Collider* found = nullptr;
    Vector3 normal;
    // In slot order, so of two hits at the same distance the lower slot wins.
    for (int slot : Near(ray, bodies == QueryBodies::WithoutRigidbody)) {
        const Proxy& p = proxies_[static_cast<size_t>(slot)];
        Collider* c = p.collider;
        if (!c || c->isTrigger() || !mask.Contains(c->gameObject()->layer())) continue;
        if (bodies == QueryBodies::WithoutRigidbody && p.body) continue;
        float t;
        Vector3 n;
        // The first hit is taken even at exactly maxDistance; later ones must be strictly nearer.
        // The shape is worked out from the transform as it is now, not taken from the proxy.
        if (RaycastShape(c->WorldShape(), origin, d, best, &t, &n) && (!found || t < best)) {
            best = t;
            found = c;
            normal = n;
        }
    }
    if (!found) return false;
    if (hit) *hit = {origin + d * best, normal, best, found};
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    ++frameStats_.overlapQueries;
    Shape sphere;
    sphere.kind = ShapeKind::Round;
    // A round shape whose two ends coincide is a sphere.
    sphere.a = sphere.b = center;
    sphere.radius = radius;
    const Vector3 r(radius, radius, radius);
    std::vector<Collider*> out;
    for (int slot : Near({center - r, center + r})) {
        Collider* c = proxies_[static_cast<size_t>(slot)].collider;
        // Triggers are included here, unlike in the other two queries, and a shape that just
        // touches the sphere counts.
        if (c && mask.Contains(c->gameObject()->layer()) &&
            ComputeContact(sphere, c->WorldShape()).depth >= 0.0f)
            out.push_back(c);
    }
    return out;
}

void PhysicsWorld::OverlapBounds(Vector3 lo, Vector3 hi, LayerMask mask, QueryBodies bodies,
                                 std::vector<Collider*>& out) {
    // Only boxes are compared, never shapes, so a collider whose box reaches in is reported even
    // if its shape does not. Results are added to what `out` already holds.
    ++frameStats_.overlapQueries;
    for (int slot : Near({lo, hi}, bodies == QueryBodies::WithoutRigidbody)) {
        const Proxy& p = proxies_[static_cast<size_t>(slot)];
        if (!p.collider || p.collider->isTrigger() || !mask.Contains(p.collider->gameObject()->layer()))
            continue;
        if (bodies == QueryBodies::WithoutRigidbody && p.body) continue;
        out.push_back(p.collider);
    }
}

// ---------------------------------------------------------------- static front

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask) {
    // The world is looked up on each call, so these functions follow whichever World is current.
    return World::Current().GetSystem<PhysicsWorld>().Raycast(origin, direction, hit, maxDistance, mask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    return World::Current().GetSystem<PhysicsWorld>().OverlapSphere(center, radius, mask);
}

Vector3 Physics::gravity() {
    return World::Current().GetSystem<PhysicsWorld>().gravity();
}
void Physics::SetGravity(Vector3 g) {
    World::Current().GetSystem<PhysicsWorld>().SetGravity(g);
}

}  // namespace engine
