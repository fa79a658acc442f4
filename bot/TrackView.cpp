/*
 * Turns the running level into the plain numbers of a Sight. Collect finds the track objects once,
 * when the player is found, and gives each an anchor: its place on the spline and the track's
 * directions there. After that SeeGun reads the gun each time it is called, and SeeAhead, given
 * that gun, measures the things near it against their anchors and sorts them along the track.
 * SeeGun has to succeed first, as it fills the lists that SeeAhead walks.
 */
#include "bot/TrackView.h"

#include <algorithm>
#include <cmath>

#include "endgame/EndGameController.h"
#include "endgame/EndGameStart.h"
#include "endgame/MoneyInteraction.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "gun/Gun.h"
#include "gun/GunShooting.h"
#include "gun/Player.h"
#include "gun/ProjectileParts.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "runner/SplineCharacter.h"
#include "runner/SplineCharacterClampController.h"
#include "runner/SplineCharacterMovementController.h"
#include "track/GateBase.h"
#include "track/MachineController.h"
#include "track/MachineNoodleWall.h"
#include "track/MachineNoodleWallCollider.h"
#include "track/MachinePlatform.h"
#include "track/NoodleObstacle.h"

namespace bot {

using engine::Vector3;
using namespace Orv::SplineMovementSystem;

namespace {

constexpr double kLookAhead = 60.0;  // metres of track read each frame
constexpr double kBehind = 1.0;      // things this far behind the gun are past for good
constexpr float kHeadMargin = 0.1f;  // inside the reach of the head's sideways follow
constexpr double kDriftReach = 6.0;  // metres: the longest drift along the track, with room

// The type of gameObject() depends on T here, so the template keyword is needed for the call to
// parse.
template <class T>
const engine::Collider* ColliderOf(const T* component) {
    return component->gameObject()->template GetComponent<engine::BoxCollider>();
}

}  // namespace

// Searches the scene only while no player is held. False means that the player or one of the parts
// needed is missing, and gun is then left as it was.
bool TrackView::SeeGun(GunSight& gun) {
    if (!player_) {
        Player* player = engine::FindComponent<Player>();
        if (!player) return false;
        // Set before Collect, which reaches the runner through Steer and so through player_.
        player_ = player;
        Collect();
    }
    // ReadGun uses these without testing them, so this check has to come first.
    if (!spline_ || !steering_ || !character_ || !movement_) return false;
    ReadGun(gun);
    return true;
}

engine::Transform* TrackView::Steer() const {
    return player_ ? player_->transform() : nullptr;
}

engine::Transform* TrackView::Runner() const {
    engine::Transform* steer = Steer();
    return steer ? steer->parent() : nullptr;
}

bool TrackView::Controllable() const {
    return character_ && character_->IsControlable();
}

// Gathers the gun's parts and the level's objects. The player's transform is the part that steers
// sideways; its parent, the runner, follows the spline and carries the stats. The spline has to be
// set before the lists are filled, because every anchor is projected onto it.
void TrackView::Collect() {
    engine::Transform* steer = Steer();
    engine::GameObject* runner = Runner() ? Runner()->gameObject() : nullptr;
    if (!steer || !runner) return;
    auto* follower = runner->GetComponent<engine::SplineFollower>();
    spline_ = follower ? follower->spline() : nullptr;
    gunCollider_ = steer->gameObject()->GetComponent<engine::BoxCollider>();
    shooting_ = runner->GetComponent<GunShooting>();
    fireRate_ = runner->GetComponent<StatFireRate>();
    shootRange_ = runner->GetComponent<StatShootRange>();
    gunTier_ = runner->GetComponent<Gun>();
    character_ = runner->GetComponent<SplineCharacter>();
    movement_ = runner->GetComponent<SplineCharacterMovementController>();
    steering_ = steer->gameObject()->GetComponent<SplineCharacterClampController>();
    if (!spline_) return;

    // Anchored at the collider's centre where there is one, since that is what Place measures
    // later; otherwise at the object's own position.
    auto anchorOf = [this](const engine::Collider* c, engine::Component* fallback) {
        return AnchorAt(c ? c->bounds().center : fallback->transform()->position());
    };
    gates_.clear();
    for (GateBase* gate : engine::FindComponents<GateBase>())
        gates_.push_back(
            {gate, anchorOf(ColliderOf(gate), gate), dynamic_cast<GateFireRate*>(gate) != nullptr});
    bottles_.clear();
    for (NoodleObstacle* bottle : engine::FindComponents<NoodleObstacle>())
        bottles_.push_back({bottle, anchorOf(ColliderOf(bottle), bottle)});
    machines_.clear();
    walls_.clear();
    for (MachineController* machine : engine::FindComponents<MachineController>()) {
        machines_.push_back({machine, AnchorAt(machine->transform()->position())});
        for (const WallSettings& group : machine->WallsSettings)
            for (MachineNoodleWall* wall : group.Walls) {
                // Walls without a collider are dropped here because SeeAhead follows both pointers
                // unchecked.
                if (!wall || !wall->Collider || !wall->Collider->Collider) continue;
                // The index of the machine just added, used later to look up its score; machines_
                // must keep its order for it to hold.
                walls_.push_back(
                    {wall, AnchorAt(wall->Collider->Collider->bounds().center), machines_.size() - 1});
            }
    }
    money_.clear();
    for (MoneyInteraction* money : engine::FindComponents<MoneyInteraction>())
        money_.push_back({money, anchorOf(ColliderOf(money), money)});
    endGame_.clear();
    for (EndGameStart* start : engine::FindComponents<EndGameStart>())
        endGame_.push_back({start, AnchorAt(start->transform()->position())});
}

// Projects a point onto the spline and keeps the distance along it, the directions there and the
// offset to the right. A quarter of the way along a 200 m spline gives an along of 50. Without a
// spline only the position is set.
TrackView::Anchor TrackView::AnchorAt(Vector3 world) const {
    Anchor a;
    a.position = world;
    const engine::Spline* spline = spline_.get();
    if (!spline) return a;
    const double percent = spline->Project(world);
    const engine::SplineSample s = spline->Evaluate(percent);
    a.along = percent * spline->length();
    a.forward = s.forward;
    a.right = s.right();
    a.lateral = Vector3::Dot(world - s.position, a.right);
    return a;
}

// Treats the track as straight around the anchor, which spares a new projection for things that
// move: one anchored at 50 m that has moved 2 m forward is at 52. This holds only while the thing
// stays near its anchor.
double TrackView::Along(Vector3 world, const Anchor& anchor) const {
    return anchor.along + Vector3::Dot(world - anchor.position, anchor.forward);
}

// Measures the collider in the track's frame by projecting its world-aligned box onto the anchor's
// directions. With extents of 1 in x and 0.2 in z, a track whose right is +x gives a half width of
// 1; turned by 45 degrees it gives 0.71 * 1.2, about 0.85. Height is ignored. False when there is
// no collider.
bool TrackView::Place(const engine::Collider* collider, const Anchor& anchor, Thing& thing) const {
    if (!collider) return false;
    const engine::Bounds b = collider->bounds();
    const float lateral = anchor.lateral + Vector3::Dot(b.center - anchor.position, anchor.right);
    const float half = std::fabs(b.extents.x * anchor.right.x) + std::fabs(b.extents.z * anchor.right.z);
    thing.x0 = lateral - half;
    thing.x1 = lateral + half;
    thing.halfDepth = std::fabs(b.extents.x * anchor.forward.x) + std::fabs(b.extents.z * anchor.forward.z);
    thing.along = Along(b.center, anchor);
    return true;
}

void TrackView::ReadGun(GunSight& gun) const {
    const engine::Transform* runner = Runner();
    const auto* follower = runner->gameObject()->GetComponent<engine::SplineFollower>();
    gun.along = follower->percent() * spline_->length();
    gun.x = Steer()->localPosition().x;
    // What touches the things may sit off the runner's own point along the track.
    if (const engine::BoxCollider* box = gunCollider_.get()) {
        const engine::Bounds b = box->bounds();
        const Vector3 forward = runner->forward();
        // A box centred 0.5 m in front of the runner puts the gun 0.5 m further along.
        gun.along += Vector3::Dot(b.center - runner->position(), forward);
        gun.halfDepth = std::fabs(b.extents.x * forward.x) + std::fabs(b.extents.z * forward.z);
    }
    // A gun at a standstill reports the speed it will run at, so that times worked out before the
    // start are not based on zero.
    const float speed = movement_->currentSpeed();
    gun.speed = speed > 0.1f ? speed : movement_->MovementData().DefaultSpeed;
    // A stat that is missing or not above zero leaves the value already in gun, so the interval
    // and range never become zero here.
    if (fireRate_ && fireRate_->CurrentValue() > 0.0f) gun.fireInterval = fireRate_->CurrentValue();
    if (shootRange_ && shootRange_->CurrentValue() > 0.0f) gun.range = shootRange_->CurrentValue();
    gun.noodleSpeed = ProjectileFire::FORCE_POWER;
    gun.tier = gunTier_ ? gunTier_->currentGunIndex() : 0;
    if (const engine::BoxCollider* box = gunCollider_.get())
        gun.halfWidth = 0.5f * box->size().x * std::fabs(Steer()->lossyScale().x);
    // MovementWidth spans both sides: a width of 4 lets the gun steer 2 m either way.
    gun.maxX = 0.5f * steering_->MovementWidth();
    // Before the level starts the gun has not begun to shoot; it stops for good at the end game.
    gun.stillShooting = shooting_ && (shooting_->isShootingActive() || !character_->IsControlable());
    // Counts bottles not yet bumped whose anchors lie ahead of the gun, over the whole level and
    // not just the stretch in view.
    gun.bottlesAhead = 0;
    for (const Seen<NoodleObstacle>& b : bottles_)
        if (const NoodleObstacle* bottle = b.what.get())
            gun.bottlesAhead += !bottle->IsInvulnerable() && b.anchor.along > gun.along;
}

// The score each machine will have once the bottles on their way have arrived, in the order of
// machines_. The buffer is a member and is refilled by each call, so the returned reference shows
// the latest one.
const std::vector<int>& TrackView::MachineScoresSoon() {
    scoresSoon_.assign(machines_.size(), 0);
    for (size_t i = 0; i < machines_.size(); ++i)
        if (const MachineController* m = machines_[i].what.get()) scoresSoon_[i] = m->currentScore();
    // A bumped bottle on a moving platform rides to the first machine ahead of it.
    for (const Seen<NoodleObstacle>& b : bottles_) {
        const NoodleObstacle* bottle = b.what.get();
        // Bottles not yet bumped are left out, as they may never reach a machine.
        if (!bottle || !bottle->IsInvulnerable()) continue;
        const engine::Transform* parent = bottle->transform()->parent();
        const MachinePlatform* platform =
            parent ? parent->gameObject()->GetComponent<MachinePlatform>() : nullptr;
        if (!platform || !platform->isMoving()) continue;
        const double along = Along(bottle->transform()->position(), b.anchor);
        // Picks the nearest machine ahead: for a bottle at 40 m and machines at 30, 45 and 70, the
        // one at 45 gets its count.
        int next = -1;
        for (size_t i = 0; i < machines_.size(); ++i)
            if (machines_[i].what && machines_[i].anchor.along > along &&
                (next < 0 || machines_[i].anchor.along < machines_[static_cast<size_t>(next)].anchor.along))
                next = static_cast<int>(i);
        if (next >= 0) scoresSoon_[static_cast<size_t>(next)] += bottle->Value();
    }
    return scoresSoon_;
}

// Fills ahead with what can still be touched, kind by kind, then sorts it. Each loop first tests
// the stored anchor, which is cheap, then whether the object still counts, and lets keep decide on
// its present place.
void TrackView::SeeAhead(const GunSight& gun, std::vector<Thing>& ahead) {
    ahead.clear();
    // Room for every thing of the level at once, so that a busier stretch coming into view later in the
    // level does not grow it.
    ahead.reserve(gates_.size() + bottles_.size() + walls_.size() + money_.size() + endGame_.size());
    // For a gun at 100 m things from 99 to 160 m are kept, and near lets anchors from 93 to 166 m
    // through, so one that has drifted into view is not missed.
    const double from = gun.along - kBehind, to = gun.along + kLookAhead;
    auto keep = [&](Thing& t) {
        if (t.along >= from && t.along <= to) ahead.push_back(t);
    };
    // Nothing drifts further than this from where it stood when the level was found.
    auto near = [&](const Anchor& a) { return a.along >= from - kDriftReach && a.along <= to + kDriftReach; };
    for (const SeenGate& g : gates_) {
        if (!near(g.anchor)) continue;
        const GateBase* gate = g.what.get();
        Thing t;
        if (!gate || !Place(ColliderOf(gate), g.anchor, t)) continue;
        t.kind = Thing::Kind::Gate;
        t.fireRate = g.fireRate;
        t.value = gate->Value;
        keep(t);
    }
    for (const Seen<NoodleObstacle>& b : bottles_) {
        if (!near(b.anchor)) continue;
        const NoodleObstacle* bottle = b.what.get();
        Thing t;
        // A bumped bottle can no longer be touched; its count is added to a machine's score
        // instead.
        if (!bottle || bottle->IsInvulnerable() || !Place(ColliderOf(bottle), b.anchor, t)) continue;
        t.kind = Thing::Kind::Bottle;
        t.value = bottle->Value();
        keep(t);
    }
    // Worked out once, ahead of the loop, because several walls can share a machine.
    const std::vector<int>& scores = MachineScoresSoon();
    for (const SeenWall& w : walls_) {
        if (!near(w.anchor)) continue;
        const MachineNoodleWall* wall = w.what.get();
        Thing t;
        if (!wall || !wall->gameObject()->activeInHierarchy() ||
            !Place(wall->Collider->Collider, w.anchor, t))
            continue;
        t.kind = Thing::Kind::Wall;
        t.tier = wall->WallIndex;
        // Counts as open if it will be by the time the bottles arrive: a score of 20 with a bottle
        // of 15 riding in passes a wall that needs 30.
        t.open = wall->isOpen() || scores[w.machine] >= wall->WallScore;
        keep(t);
    }
    for (const Seen<MoneyInteraction>& m : money_) {
        if (!near(m.anchor)) continue;
        const MoneyInteraction* money = m.what.get();
        Thing t;
        if (!money || money->didCollected() || !Place(ColliderOf(money), m.anchor, t)) continue;
        t.kind = Thing::Kind::Money;
        keep(t);
    }
    for (const Seen<EndGameStart>& e : endGame_) {
        if (!e.what) continue;
        Thing t;
        t.kind = Thing::Kind::Head;
        t.along = Along(e.what->transform()->position(), e.anchor);
        // Touched when the gun's centre is within the head's reach.
        const float reach = EndGameController::kFollowLimit - kHeadMargin;
        // Drawn in by the gun's half width, because a gun overlaps a thing from that much further
        // out. With a reach of 2 and a half width of 0.4 the extent is -1.6 to 1.6, and the gun
        // overlaps it while its centre is between -2 and 2.
        t.x0 = -reach + gun.halfWidth;
        t.x1 = reach - gun.halfWidth;
        keep(t);
    }
    // The kinds were added one after another, and Sight promises the order along the track. Things
    // at the same distance may come out in any order.
    std::sort(ahead.begin(), ahead.end(), [](const Thing& a, const Thing& b) { return a.along < b.along; });
}

}  // namespace bot
