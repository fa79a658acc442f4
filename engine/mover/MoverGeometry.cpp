/*
 * Answers ray and box queries against a cached copy of the colliders without a rigid body. Both
 * queries go through ForEachNear, which first brings the cache up to date with Refresh, then
 * visits candidates from the wide list and from the grid cells under the query box. Refresh picks
 * the cheapest sufficient work: a full rescan, a reread of shapes with new bins if bounds changed,
 * or nothing. The cells and the wide list hold indices into entries_, so they have to be rebuilt
 * whenever entries_ is.
 */
#include "engine/mover/MoverGeometry.h"

#include <cmath>

#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

int CellOf(float v) {
    // Floor keeps cells equally wide across zero: -0.5 / 4 falls in cell -1, where a plain cast
    // would put it in cell 0 along with +0.5.
    return static_cast<int>(std::floor(v / MoverGeometry::kCellSize));
}

bool Usable(const Collider* c, LayerMask mask) {
    return c && c->isActiveAndEnabled() && !c->isTrigger() && mask.Contains(c->gameObject()->layer());
}

}  // namespace

void MoverGeometry::Refresh() {
    // Comparing the destroyed count as well catches one object destroyed and another created,
    // which leaves the object count unchanged.
    if (!scanned_ || world_.objects().size() != seenObjects_ || Object::destroyedCount() != seenDestroyed_) {
        Rescan();
        return;
    }
    const long long frame = world_.time().frameCount();
    const double fixedTime = world_.time().fixedTime();
    // Shapes are read once per pair of frame and fixed time; further queries at the same moment
    // reuse them.
    if (frame == seenFrame_ && fixedTime == seenFixedTime_) return;
    seenFrame_ = frame;
    seenFixedTime_ = fixedTime;
    bool moved = false;
    for (Entry& e : entries_) {
        Collider* c = e.collider.get();
        if (!c) continue;
        e.shape = c->WorldShape();
        Vector3 lo, hi;
        e.shape.ComputeBounds(lo, hi);
        if (!(lo == e.lo) || !(hi == e.hi)) {
            e.lo = lo;
            e.hi = hi;
            moved = true;
        }
    }
    if (moved) Rebin();
}

void MoverGeometry::Rescan() {
    scanned_ = true;
    seenObjects_ = world_.objects().size();
    seenDestroyed_ = Object::destroyedCount();
    seenFrame_ = world_.time().frameCount();
    seenFixedTime_ = world_.time().fixedTime();
    entries_.clear();
    for (Collider* c : world_.FindComponents<Collider>(true)) {
        if (c->isDestroying() || c->GetComponentInParent<Rigidbody>()) continue;
        Entry e;
        e.collider = c;
        e.shape = c->WorldShape();
        e.shape.ComputeBounds(e.lo, e.hi);
        entries_.push_back(std::move(e));
    }
    Rebin();
}

void MoverGeometry::Rebin() {
    cells_.clear();
    wide_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const int x0 = CellOf(e.lo.x), x1 = CellOf(e.hi.x), z0 = CellOf(e.lo.z), z1 = CellOf(e.hi.z);
        const long long cells = (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(z1) - z0 + 1);
        // A collider from 0 to 64 on both axes covers cells 0 to 16, so 17 x 17 = 289 cells, and
        // goes to the wide list rather than into 289 bins.
        if (!std::isfinite(e.lo.x + e.hi.x + e.lo.z + e.hi.z) || cells > kMaxCellsPerEntry || cells <= 0) {
            wide_.push_back(static_cast<int>(i));
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) cells_[CellKey(x, z)].push_back(static_cast<int>(i));
    }
}

template <class F>
void MoverGeometry::ForEachNear(Vector3 lo, Vector3 hi, LayerMask mask, F&& visit) {
    Refresh();
    ++stamp_;
    auto consider = [&](int index) {
        Entry& e = entries_[static_cast<size_t>(index)];
        // An entry lies in each cell it covers, so a query over several cells meets it repeatedly;
        // the stamp lets it through once.
        if (e.stamp == stamp_) return;
        e.stamp = stamp_;
        if (e.lo.x > hi.x || e.hi.x < lo.x || e.lo.y > hi.y || e.hi.y < lo.y || e.lo.z > hi.z ||
            e.hi.z < lo.z)
            return;
        if (Usable(e.collider.get(), mask)) visit(e);
    };
    for (int index : wide_) consider(index);
    const int x0 = CellOf(lo.x), x1 = CellOf(hi.x), z0 = CellOf(lo.z), z1 = CellOf(hi.z);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            auto it = cells_.find(CellKey(x, z));
            if (it == cells_.end()) continue;
            for (int index : it->second) consider(index);
        }
    }
}

bool MoverGeometry::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                            RaycastHit* hit) {
    const Vector3 d = direction.normalized();
    // The length must be finite because the cells to walk come from a box around the whole
    // segment. Written as a negation, the range test also turns away NaN.
    if (d == Vector3{} || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return false;
    const Vector3 end = origin + d * maxDistance;
    float best = maxDistance;
    const Entry* bestEntry = nullptr;
    Vector3 bestNormal;
    ForEachNear(Vector3::Min(origin, end), Vector3::Max(origin, end), mask, [&](const Entry& e) {
        float t;
        Vector3 n;
        // Passing the best distance so far as the limit lets nearer hits cut short later tests; on
        // equal distances the first entry found stays.
        if (RaycastShape(e.shape, origin, d, best, &t, &n) && (!bestEntry || t < best)) {
            best = t;
            bestEntry = &e;
            bestNormal = n;
        }
    });
    if (!bestEntry) return false;
    if (hit) {
        hit->distance = best;
        hit->point = origin + d * best;
        hit->normal = bestNormal;
        hit->collider = bestEntry->collider.get();
    }
    return true;
}

const std::vector<const MoverGeometry::Entry*>& MoverGeometry::Overlapping(Vector3 lo, Vector3 hi,
                                                                           LayerMask mask) {
    // The list is a shared member and points into entries_, so the next query overwrites it and a
    // rescan leaves its pointers dangling.
    found_.clear();
    ForEachNear(lo, hi, mask, [&](const Entry& e) { found_.push_back(&e); });
    return found_;
}

}  // namespace engine
