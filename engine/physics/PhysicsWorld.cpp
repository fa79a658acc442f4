#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Vector3 FreezeAxes(Vector3 v, unsigned constraints) {
    if (constraints & RigidbodyConstraints::FreezePositionX) v.x = 0.0f;
    if (constraints & RigidbodyConstraints::FreezePositionY) v.y = 0.0f;
    if (constraints & RigidbodyConstraints::FreezePositionZ) v.z = 0.0f;
    return v;
}

Vector3 FreezeRotationAxes(Vector3 w, unsigned constraints) {
    if (constraints & RigidbodyConstraints::FreezeRotationX) w.x = 0.0f;
    if (constraints & RigidbodyConstraints::FreezeRotationY) w.y = 0.0f;
    if (constraints & RigidbodyConstraints::FreezeRotationZ) w.z = 0.0f;
    return w;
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

bool RayHitsBox(Vector3 o, Vector3 d, const BroadphaseBox& b, float maxDistance) {
    float tmin = 0.0f, tmax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < b.lo[i] || o[i] > b.hi[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (b.lo[i] - o[i]) * inv, t2 = (b.hi[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world), broadphase_(std::make_unique<SweepBroadphase>()) {}

// Every collider has unregistered by now: a World destroys its objects before its systems.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetBroadphase(std::unique_ptr<Broadphase> broadphase) {
    broadphase_ = broadphase ? std::move(broadphase) : std::make_unique<SweepBroadphase>();
    ++staticVersion_;
    ++membershipVersion_;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider* c) {
    if (c->proxy_ >= 0) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
        hearing_.emplace_back();
        shapes_.emplace_back();
        poses_.emplace_back();
        parentLinks_.emplace_back();
        boxes_.emplace_back();
    }
    Proxy& p = proxies_[static_cast<size_t>(slot)];
    p.collider = c;
    p.object = c->gameObject();
    p.serial = nextSerial_++;
    SetBody(slot, FindBody(c));
    poses_[static_cast<size_t>(slot)].bodyEpoch = bodyEpoch_;
    c->proxy_ = slot;
    c->serial_ = p.serial;
    BroadphaseBox& box = boxes_[static_cast<size_t>(slot)];
    box.alive = true;
    box.serial = p.serial;
    box.isStatic = p.body == nullptr;
    RefreshShape(slot);
    if (box.isStatic)
        ++staticVersion_;
    else
        ++membershipVersion_;
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->proxy_ < 0) return;
    const auto slot = static_cast<size_t>(c->proxy_);
    Proxy& p = proxies_[slot];
    if (p.body)
        ++membershipVersion_;
    else
        ++staticVersion_;
    p.collider = nullptr;
    p.object = nullptr;
    SetBody(static_cast<int>(slot), nullptr);
    p.serial = 0;
    poses_[slot].chainSize = 0;
    boxes_[slot].alive = false;
    boxes_[slot].serial = 0;
    freeSlots_.push_back(c->proxy_);
    c->proxy_ = -1;
    c->serial_ = 0;
}

void PhysicsWorld::RegisterBody(Rigidbody* b) {
    auto same = [b](const BodyRef& r) { return r.body == b; };
    if (std::find_if(bodies_.begin(), bodies_.end(), same) == bodies_.end())
        bodies_.push_back({b, b->gameObject()->transform()});
    ++bodyEpoch_;
    // A move asked for while the body was away is applied at the next step.
    if (b->hasMovePosition_ || b->hasMoveRotation_) seenMoveRequests_ = ~Rigidbody::moveRequests_;
}

void PhysicsWorld::UnregisterBody(Rigidbody* b) {
    bodies_.erase(
        std::remove_if(bodies_.begin(), bodies_.end(), [b](const BodyRef& r) { return r.body == b; }),
        bodies_.end());
    ++bodyEpoch_;
    // No proxy may keep pointing at it until the next sync.
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].body == b) SetBody(static_cast<int>(i), nullptr);
}

Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
    return c->attachedRigidbody();
}

void PhysicsWorld::SetBody(int slot, Rigidbody* body) {
    Proxy& p = proxies_[static_cast<size_t>(slot)];
    p.body = body;
    p.bodyElsewhere = body && body->gameObject() != p.object;
    hearing_[static_cast<size_t>(slot)].at = ~std::uint64_t{0};
}

const PhysicsWorld::Hearing& PhysicsWorld::HearingOf(int slot) {
    Hearing& h = hearing_[static_cast<size_t>(slot)];
    const std::uint64_t edits = GameObject::messageHookEdits();
    if (h.at == edits) return h;
    const Proxy& p = proxies_[static_cast<size_t>(slot)];
    h = Hearing{};
    h.at = edits;
    if (!p.object) return h;
    h.hooks = p.object->messageHooks();
    if (p.bodyElsewhere) {
        h.hooks |= p.body->gameObject()->messageHooks();
    } else {
        for (MessageKind kind : {MessageKind::Entered, MessageKind::Left, MessageKind::Collided})
            h.sole[static_cast<int>(kind)] = p.object->soleListener(HookBit(kind));
    }
    return h;
}

bool PhysicsWorld::IsDynamic(const Rigidbody* b) const {
    return b && !b->isKinematic();
}

// ---------------------------------------------------------------- proxies

void PhysicsWorld::RefreshShape(int slot) {
    Proxy& p = proxies_[static_cast<size_t>(slot)];
    Pose& pose = poses_[static_cast<size_t>(slot)];
    const Collider* c = p.collider;
    Shape& shape = shapes_[static_cast<size_t>(slot)];
    shape = c->WorldShape();
    if (shape.kind == ShapeKind::Box) pose.boxExtent = shape.BoxExtent();
    p.alignedBox = shape.kind == ShapeKind::Box && shape.IsAxisAligned();
    p.trigger = c->isTrigger();
    pose.shapeVersion = c->shapeVersion_;
    pose.chainSize = 0;
    pose.deep = false;
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        if (pose.chainSize == Pose::kChainDepth) {
            pose.deep = true;
            break;
        }
        ChainLink(static_cast<size_t>(slot), pose.chainSize++) = {t, t->localPosition(), t->localRotation(),
                                                                  t->localScale()};
    }
    UpdateBox(slot);
}

void PhysicsWorld::UpdateBox(int slot) {
    Vector3 lo, hi;
    shapes_[static_cast<size_t>(slot)].ComputeBounds(lo, hi);
    SetBox(slot, lo, hi);
}

void PhysicsWorld::SetBox(int slot, Vector3 lo, Vector3 hi) {
    BroadphaseBox& box = boxes_[static_cast<size_t>(slot)];
    box.lo = lo;
    box.hi = hi;
    if (!proxies_[static_cast<size_t>(slot)].trigger) {
        Vector3 m(kContactMargin, kContactMargin, kContactMargin);
        box.lo -= m;
        box.hi += m;
    }
}

bool PhysicsWorld::SyncProxy(int slot) {
    Proxy& p = proxies_[static_cast<size_t>(slot)];
    Pose& pose = poses_[static_cast<size_t>(slot)];
    const Collider* c = p.collider;
    // The common case: a root object that only moved (or did not move at all). Unless some collider's
    // shape or some object's transform was replaced since the last sync, only the transform is read.
    if (pose.chainSize == 1 && !pose.deep && pose.bodyEpoch == bodyEpoch_ &&
        (!checkShapes_ || pose.shapeVersion == c->shapeVersion_)) {
        Link& link = pose.first;
        const Transform* t = link.transform;
        if ((!checkTransforms_ || t == p.object->transform()) && !t->parent() &&
            link.rotation == t->localRotation() && link.scale == t->localScale()) {
            if (link.position == t->localPosition()) return false;
            link.position = t->localPosition();
            Shape& shape = shapes_[static_cast<size_t>(slot)];
            shape.PlaceAt(link.position);
            if (shape.kind == ShapeKind::Box)
                SetBox(slot, shape.center - pose.boxExtent, shape.center + pose.boxExtent);
            else
                UpdateBox(slot);
            if (boxes_[static_cast<size_t>(slot)].isStatic) ++staticVersion_;
            return true;
        }
    }
    bool chainChanged = false, poseChanged = false;
    size_t i = 0;
    const auto size = static_cast<size_t>(pose.chainSize);
    for (const Transform* t = c->transform(); t; t = t->parent(), ++i) {
        if (i >= size) {
            chainChanged = true;
            break;
        }
        const Link& link = ChainLink(static_cast<size_t>(slot), static_cast<int>(i));
        if (link.transform != t) {
            chainChanged = true;
            break;
        }
        if (!(link.position == t->localPosition() && link.rotation == t->localRotation() &&
              link.scale == t->localScale()))
            poseChanged = true;
    }
    if (i != size || pose.deep) chainChanged = true;
    BroadphaseBox& box = boxes_[static_cast<size_t>(slot)];
    if (chainChanged || pose.bodyEpoch != bodyEpoch_) {
        pose.bodyEpoch = bodyEpoch_;
        Rigidbody* body = FindBody(c);
        if (body != p.body) {
            SetBody(slot, body);
            if (box.isStatic != (body == nullptr)) {
                box.isStatic = body == nullptr;
                ++staticVersion_;
                ++membershipVersion_;
            }
        }
    }
    if (chainChanged || poseChanged || pose.shapeVersion != c->shapeVersion_) {
        RefreshShape(slot);
        if (box.isStatic) ++staticVersion_;
        return true;
    }
    return false;
}

void PhysicsWorld::SyncProxies() {
    const std::uint64_t shapeEdits = Collider::shapeEdits_, replacements = Transform::replacements();
    checkShapes_ = shapeEdits != seenShapeEdits_;
    checkTransforms_ = replacements != seenReplacements_;
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider) SyncProxy(static_cast<int>(i));
    seenShapeEdits_ = shapeEdits;
    seenReplacements_ = replacements;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    stats_ = {};
    if (Transform::replacements() != bodyTransformsAt_) {
        for (BodyRef& r : bodies_) r.transform = r.body->gameObject()->transform();
        bodyTransformsAt_ = Transform::replacements();
    }
    MoveKinematicBodies();
    IntegrateDynamicBodies(dt);
    SyncProxies();
    candidates_.clear();
    broadphase_->FindPairs({boxes_, staticVersion_, membershipVersion_}, candidates_);
    stats_.candidates = static_cast<int>(candidates_.size());
    ResolveContacts();
    FindOverlaps();
    CollectMessages();
    Dispatch();
}

void PhysicsWorld::MoveKinematicBodies() {
    if (Rigidbody::moveRequests_ == seenMoveRequests_) return;
    seenMoveRequests_ = Rigidbody::moveRequests_;
    for (const auto& [b, t] : bodies_) {
        if (b->hasMovePosition_) SetWorldPosition(t, b->movePosition_);
        if (b->hasMoveRotation_) t->SetRotation(b->moveRotation_);
        b->hasMovePosition_ = b->hasMoveRotation_ = false;
    }
}

void PhysicsWorld::IntegrateDynamicBodies(float dt) {
    for (const auto& [b, t] : bodies_) {
        if (b->isKinematic_) {
            b->pendingForce = b->pendingTorque = Vector3{};
            continue;
        }
        const unsigned k = b->constraints_;
        Vector3 v = b->velocity_ + (b->pendingForce + (b->useGravity_ ? gravity_ : Vector3{})) * dt;
        if (b->drag_ > 0.0f) v *= 1.0f / (1.0f + b->drag_ * dt);
        v = FreezeAxes(v, k);
        b->velocity_ = v;
        b->pendingForce = Vector3{};
        if (v != Vector3{}) SetWorldPosition(t, WorldPosition(t) + v * dt);

        Vector3 w = FreezeRotationAxes(b->angularVelocity_ + b->pendingTorque * dt, k);
        b->angularVelocity_ = w;
        b->pendingTorque = Vector3{};
        if (w == Vector3{}) continue;  // not turning
        float speed = w.magnitude();
        if (speed > 1e-7f)
            t->SetRotation(
                (Quaternion::AngleAxis(speed * dt * kRad2Deg, w / speed) * t->rotation()).normalized());
    }
}

void PhysicsWorld::PushBody(Rigidbody* body, Vector3 push, Vector3 normal) {
    const unsigned k = body->constraints_;
    push = FreezeAxes(push, k);
    if (push == Vector3{}) return;
    Transform* t = body->transform();
    SetWorldPosition(t, WorldPosition(t) + push);
    float into = Vector3::Dot(body->velocity_, normal);
    if (into < 0.0f) body->velocity_ = FreezeAxes(body->velocity_ - normal * into, k);
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider && proxies_[i].body == body) shapes_[i].Translate(push);
    pushedBodies_.push_back(body);
}

void PhysicsWorld::ResolveContacts() {
    pushedBodies_.clear();
    for (int iteration = 0; iteration < 4; ++iteration) {
        bool any = false;
        for (const auto& [i, j] : candidates_) {
            Proxy& a = proxies_[static_cast<size_t>(i)];
            Proxy& b = proxies_[static_cast<size_t>(j)];
            if (a.trigger || b.trigger || a.body == b.body) continue;
            bool da = IsDynamic(a.body), db = IsDynamic(b.body);
            if (!da && !db) continue;
            Contact c = ComputeContact(shapes_[static_cast<size_t>(i)], shapes_[static_cast<size_t>(j)]);
            if (c.depth <= 1e-5f) continue;
            any = true;
            if (da && db) {
                PushBody(a.body, c.normal * (c.depth * 0.5f), c.normal);
                PushBody(b.body, c.normal * (-c.depth * 0.5f), -c.normal);
            } else if (da) {
                PushBody(a.body, c.normal * c.depth, c.normal);
            } else {
                PushBody(b.body, c.normal * -c.depth, -c.normal);
            }
        }
        if (!any) break;
    }
    // Pushed bodies carry their other colliders along; re-read them so boxes and shapes agree.
    if (!pushedBodies_.empty()) SyncProxies();
}

void PhysicsWorld::FindOverlaps() {
    current_.clear();
    // Boxes the broadphase tested exactly need no second test, unless contacts moved some since.
    const bool exactBoxes = broadphase_->FindsExactOverlaps() && pushedBodies_.empty();
    for (const auto& [i, j] : candidates_) {
        const Proxy& a = proxies_[static_cast<size_t>(i)];
        const Proxy& b = proxies_[static_cast<size_t>(j)];
        if (!a.collider || !b.collider) continue;
        if (!a.body && !b.body) continue;
        if (a.body && a.body == b.body) continue;
        const bool trigger = a.trigger || b.trigger;
        Contact c;
        if (trigger) {
            // Trigger messages carry no contact. Two unturned trigger boxes are their broadphase boxes
            // (which a broadphase may only have tested padded).
            const bool overlap =
                a.trigger && b.trigger && a.alignedBox && b.alignedBox
                    ? exactBoxes ||
                          BoxesOverlap(boxes_[static_cast<size_t>(i)], boxes_[static_cast<size_t>(j)])
                    : ShapesOverlap(shapes_[static_cast<size_t>(i)], shapes_[static_cast<size_t>(j)]);
            if (!overlap) continue;
        } else {
            c = ComputeContact(shapes_[static_cast<size_t>(i)], shapes_[static_cast<size_t>(j)]);
            if (c.depth < -kContactMargin) continue;
        }
        // Filled in place: a pair built aside and copied in is read back in wider pieces than it was
        // written, which the processor cannot forward from its pending stores.
        Pair& pair = current_.emplace_back();
        const bool aFirst = a.serial < b.serial;
        pair.serialA = aFirst ? a.serial : b.serial;
        pair.serialB = aFirst ? b.serial : a.serial;
        pair.slotA = aFirst ? i : j;
        pair.slotB = aFirst ? j : i;
        pair.trigger = trigger;
        pair.contact = {c.point, aFirst ? c.normal : -c.normal};
    }
    // Sort small keys rather than whole pairs.
    keys_.clear();
    for (size_t k = 0; k < current_.size(); ++k)
        keys_.emplace_back(std::uint64_t{current_[k].serialA} << 32 | current_[k].serialB,
                           static_cast<int>(k));
    if (!std::is_sorted(keys_.begin(), keys_.end())) {
        SortByKey(keys_, keyScratch_);
        sorted_.clear();
        for (const auto& key : keys_) sorted_.push_back(current_[static_cast<size_t>(key.second)]);
        current_.swap(sorted_);
    }
    stats_.pairs = static_cast<int>(current_.size());
}

bool PhysicsWorld::StillRegistered(int slot, std::uint32_t serial) const {
    const Proxy& p = proxies_[static_cast<size_t>(slot)];
    return p.collider && p.serial == serial;
}

void PhysicsWorld::CollectMessages() {
    messages_.clear();
    auto entered = [&](const Pair& p) {
        if (p.trigger) {
            QueueMessages(MessageKind::Entered, p);
            ++stats_.enters;
        } else if (IsDynamic(proxies_[static_cast<size_t>(p.slotA)].body) ||
                   IsDynamic(proxies_[static_cast<size_t>(p.slotB)].body)) {
            QueueMessages(MessageKind::Collided, p);
            ++stats_.collisions;
        }
    };
    auto left = [&](const Pair& p) {
        // A side that was unregistered since dropped the pair without a message.
        if (!p.trigger || !StillRegistered(p.slotA, p.serialA) || !StillRegistered(p.slotB, p.serialB))
            return;
        QueueMessages(MessageKind::Left, p);
        ++stats_.exits;
    };
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
            left(previous_[i++]);
        } else if (i == previous_.size() || current_[j] < previous_[i]) {
            entered(current_[j++]);
        } else {
            if (previous_[i].trigger != current_[j].trigger) {
                left(previous_[i]);
                entered(current_[j]);
            }
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
}

void PhysicsWorld::QueueMessages(MessageKind kind, const Pair& pair) {
    const Proxy& a = proxies_[static_cast<size_t>(pair.slotA)];
    const Proxy& b = proxies_[static_cast<size_t>(pair.slotB)];
    // Only a collision reports the bodies' velocities; trigger messages leave them unread.
    Vector3 va, vb;
    if (kind == MessageKind::Collided) {
        if (a.body) va = a.body->velocity();
        if (b.body) vb = b.body->velocity();
    }
    const unsigned char bit = HookBit(kind);
    if (HearingOf(pair.slotA).hooks & bit)
        messages_.push_back({kind, pair.slotA, pair.slotB, a.serial, b.serial, va - vb, pair.contact});
    if (HearingOf(pair.slotB).hooks & bit) {
        ContactPoint mirrored{pair.contact.point, -pair.contact.normal};
        messages_.push_back({kind, pair.slotB, pair.slotA, b.serial, a.serial, vb - va, mirrored});
    }
}

unsigned char PhysicsWorld::HookBit(MessageKind kind) {
    switch (kind) {
        case MessageKind::Entered:
            return Component::kHearsTriggerEntered;
        case MessageKind::Left:
            return Component::kHearsTriggerLeft;
        case MessageKind::Collided:
            return Component::kHearsCollided;
    }
    return 0;
}

// False once the component showed it does not override the message's hook (the base hook clears the flag).
bool PhysicsWorld::Hears(const Component& c, MessageKind kind) {
    return (c.messageHooks() & HookBit(kind)) != 0;
}

// Handlers may destroy, deactivate or create anything, so nothing is held across a call: slots and serials
// are re-checked before each one (a collider is unregistered before it can be destroyed, and a body is
// cleared from the proxies before it is), and the proxy table is indexed afresh each time.
void PhysicsWorld::Dispatch() {
    if (messages_.empty()) return;
    std::vector<Message> batch;
    batch.swap(messages_);
    for (size_t i = 0; i < batch.size(); ++i) {
        // Receivers are scattered over the heap: fetch them a few messages ahead (a sole listener
        // straight away, otherwise the object, and its first listening component once it has arrived),
        // and further ahead the slot records that say who they are.
        if (i + 16 < batch.size()) {
            const Message& ahead = batch[i + 16];
            __builtin_prefetch(&hearing_[static_cast<size_t>(ahead.self)]);
            __builtin_prefetch(&proxies_[static_cast<size_t>(ahead.self)]);
            __builtin_prefetch(&proxies_[static_cast<size_t>(ahead.other)]);
        }
        if (i + 8 < batch.size()) {
            const Message& ahead = batch[i + 8];
            const Hearing& h = hearing_[static_cast<size_t>(ahead.self)];
            if (Component* sole = h.sole[static_cast<int>(ahead.kind)])
                __builtin_prefetch(sole);
            else
                __builtin_prefetch(proxies_[static_cast<size_t>(ahead.self)].object);
        }
        if (i + 4 < batch.size()) {
            const Message& ahead = batch[i + 4];
            const GameObject* go = proxies_[static_cast<size_t>(ahead.self)].object;
            if (go && !hearing_[static_cast<size_t>(ahead.self)].sole[static_cast<int>(ahead.kind)] &&
                go->messageHooks() && go->firstHearingComponent() < go->components().size())
                __builtin_prefetch(go->components()[go->firstHearingComponent()].get());
        }
        const Message& m = batch[i];
        auto valid = [&] {
            return StillRegistered(m.self, m.selfSerial) && StillRegistered(m.other, m.otherSerial);
        };
        if (!valid()) continue;
        const Hearing& hearing = HearingOf(m.self);
        if (!(hearing.hooks & HookBit(m.kind))) continue;
        if (Component* sole = hearing.sole[static_cast<int>(m.kind)]) {
            if (!sole->isDestroying() && Hears(*sole, m.kind)) Deliver(sole, m);
            continue;
        }
        Rigidbody* const body = proxies_[static_cast<size_t>(m.self)].body;
        const bool toBody = proxies_[static_cast<size_t>(m.self)].bodyElsewhere;
        for (int target = 0; target < (toBody ? 2 : 1); ++target) {
            bool starting = true;
            for (size_t k = 0;; ++k) {
                if (!valid()) break;
                const Proxy& self = proxies_[static_cast<size_t>(m.self)];
                if (target == 1 && self.body != body) break;  // the body went away
                GameObject* go = target == 0 ? self.object : body->gameObject();
                // The components before the first that may hear need no visit.
                if (std::exchange(starting, false)) k = go->firstHearingComponent();
                if (k >= go->components().size() || !(go->messageHooks() & HookBit(m.kind))) break;
                Component* comp = go->components()[k].get();
                if (comp->isDestroying() || !Hears(*comp, m.kind)) continue;
                Deliver(comp, m);
            }
        }
    }
    if (messages_.empty()) messages_.swap(batch);  // keep the capacity
    messages_.clear();
}

void PhysicsWorld::Deliver(Component* comp, const Message& m) {
    const Proxy& otherProxy = proxies_[static_cast<size_t>(m.other)];
    Collider* other = otherProxy.collider;
    switch (m.kind) {
        case MessageKind::Entered:
            World::Guard(comp, "OnTriggerEntered", [&] { comp->OnTriggerEntered(other); });
            break;
        case MessageKind::Left:
            World::Guard(comp, "OnTriggerLeft", [&] { comp->OnTriggerLeft(other); });
            break;
        case MessageKind::Collided: {
            Collision collision;
            collision.collider = other;
            collision.rigidbody = otherProxy.body;
            collision.gameObject = other->gameObject();
            collision.relativeVelocity = m.relativeVelocity;
            collision.contacts.push_back(m.contact);
            World::Guard(comp, "OnCollided", [&] { comp->OnCollided(collision); });
            break;
        }
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           LayerMask mask) {
    Vector3 d = direction.normalized();
    if (d == Vector3{} || !(maxDistance >= 0.0f)) return false;
    SyncProxies();
    float best = maxDistance;
    int bestSlot = -1;
    Vector3 bestNormal;
    for (size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        if (!p.collider || p.trigger || !mask.Contains(p.object->layer())) continue;
        if (!RayHitsBox(origin, d, boxes_[i], best)) continue;
        float t;
        Vector3 n;
        if (RaycastShape(shapes_[i], origin, d, best, &t, &n) && (bestSlot < 0 || t < best)) {
            best = t;
            bestSlot = static_cast<int>(i);
            bestNormal = n;
        }
    }
    if (bestSlot < 0) return false;
    if (hit) {
        hit->distance = best;
        hit->point = origin + d * best;
        hit->normal = bestNormal;
        hit->collider = proxies_[static_cast<size_t>(bestSlot)].collider;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    SyncProxies();
    Shape sphere;
    sphere.kind = ShapeKind::Round;
    sphere.a = sphere.b = center;
    sphere.radius = radius;
    std::vector<Collider*> out;
    for (size_t i = 0; i < proxies_.size(); ++i) {
        Collider* c = proxies_[i].collider;
        if (c && mask.Contains(c->gameObject()->layer()) && ComputeContact(sphere, shapes_[i]).depth >= 0.0f)
            out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------- static front

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask) {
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
