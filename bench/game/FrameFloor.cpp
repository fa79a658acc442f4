/*
 * Performs the counted work of a game frame as plain loops over flat arrays. The constructor fills
 * the arrays with repeatable numbers, and Run then takes the counts of a FrameWork and makes one
 * pass per kind of work. Passes feed each other through shared arrays: positions and scales become
 * matrices, matrices become boxes, and boxes are sorted along z for the queries. State carries
 * over between frames, and checksum folds the results into one number.
 */
#include "FrameFloor.h"

#include <algorithm>
#include <cmath>

namespace bench_game {

namespace {

constexpr float kTrackLength = 350.0f;  // metres, as long as a level's track
constexpr float kPi = 3.14159265f;

// Every curve runs from 0 at t = 0 to 1 at t = 1. Kind 1 gives 0.75 at t = 0.5, while the default
// overshoots, giving about 1.09 there before settling back.
float Eased(std::uint8_t kind, float t) {
    switch (kind) {
        case 0:
            return t;
        case 1:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case 2:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        default: {
            const float c1 = 1.70158f, c3 = c1 + 1.0f, u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
}

// A deterministic spread of numbers in [0, 1).
float Spread(int i) {
    // The unsigned product wraps at 32 bits and the shift keeps its top 24, which a float holds
    // exactly, so the quotient cannot round up to 1. Spread(0) is 0 and Spread(1) is about 0.618.
    return static_cast<float>((static_cast<unsigned>(i) * 2654435761u) >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

FrameFloor::FrameFloor(int objects, int colliders, int tweens) {
    // At least one object, tween and collider is made even for zero or negative counts, so the
    // modulos and wrapped indices below have a nonzero divisor.
    const auto n = static_cast<size_t>(std::max(objects, 1));
    px_.resize(n), py_.resize(n), pz_.resize(n), vx_.resize(n), vz_.resize(n), timer_.resize(n);
    qx_.assign(n, 0.0f), qy_.assign(n, 0.0f), qz_.assign(n, 0.0f), qw_.assign(n, 1.0f),
        scale_.assign(n, 1.0f);
    // A root holds -1 and any other object the index just before it: 4 is a root, 5 hangs from 4,
    // 6 from 5 and 7 from 6. A parent thus has the lower index, and Poses can use its matrix when
    // objects are taken in rising order.
    parent_.resize(n);
    matrix_.assign(n * 16, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const int k = static_cast<int>(i);
        px_[i] = (Spread(k) - 0.5f) * 6.0f;
        py_[i] = Spread(k + 7) * 2.0f;
        pz_[i] = Spread(k + 13) * kTrackLength;
        vz_[i] = Spread(k + 3) * 7.0f;
        const float half = Spread(k + 5) * kPi * 0.5f;
        // Sine and cosine of the half angle make a unit quaternion about y, for a yaw from 0 up to
        // half a turn.
        qy_[i] = std::sin(half), qw_[i] = std::cos(half);
        // Objects stand in small trees, as a gate's or a bottle's parts do.
        parent_[i] = i % 4 == 0 ? -1 : static_cast<int>(i - 1);
    }
    const auto m = static_cast<size_t>(std::max(tweens, 1));
    elapsed_.resize(m), duration_.resize(m), from_.resize(m * 3), to_.resize(m * 3), ease_.resize(m);
    tweenTarget_.resize(m);
    for (size_t i = 0; i < m; ++i) {
        const int k = static_cast<int>(i);
        // Durations lie between 0.2 and 1.7 s, never zero, because Tweens divides by them.
        duration_[i] = 0.2f + Spread(k) * 1.5f;
        ease_[i] = static_cast<std::uint8_t>(i % 4);
        tweenTarget_[i] = static_cast<int>(i % n);
        for (int a = 0; a < 3; ++a)
            from_[i * 3 + a] = Spread(k + a), to_[i * 3 + a] = 1.0f + Spread(k + a + 9);
    }
    const auto c = static_cast<size_t>(std::max(colliders, 1));
    colliderObject_.resize(c), half_.resize(c * 3), lo_.resize(c * 3), hi_.resize(c * 3);
    sortedLoZ_.resize(c), sortedSlot_.resize(c);
    for (size_t i = 0; i < c; ++i) {
        colliderObject_[i] = static_cast<int>((i * 7) % n);
        for (int a = 0; a < 3; ++a) half_[i * 3 + a] = 0.3f + Spread(static_cast<int>(i) + a);
        sortedSlot_[i] = static_cast<int>(i);
    }
    // The order matters: boxes are computed from the matrices, and the sort compares the boxes'
    // lower z.
    Poses(static_cast<int>(n));
    Proxies(static_cast<int>(c));
    std::sort(sortedSlot_.begin(), sortedSlot_.end(),
              [&](int a, int b) { return lo_[a * 3 + 2] < lo_[b * 3 + 2]; });
    for (size_t i = 0; i < c; ++i) sortedLoZ_[i] = lo_[static_cast<size_t>(sortedSlot_[i]) * 3 + 2];
    // Each collider paired with its neighbours along the track.
    for (size_t i = 0; i + 1 < c; ++i) {
        pairA_.push_back(sortedSlot_[i]);
        pairB_.push_back(sortedSlot_[i + 1]);
    }
    // A single collider has no neighbour, so it is paired with itself to keep the pair list from
    // being empty.
    if (pairA_.empty()) pairA_.push_back(0), pairB_.push_back(0);
    overlapped_.assign(pairA_.size(), 0);
}

void FrameFloor::Run(const FrameWork& w, float dt) {
    // Two fixed steps in a 1/60 s frame give 1/120 s each; with no fixed step the whole dt is
    // used, avoiding a division by zero.
    const float fixedDt = w.fixedSteps > 0 ? dt / static_cast<float>(w.fixedSteps) : dt;
    Updates(w.componentCalls, fixedDt);
    // Poses runs last, so these boxes come from matrices left by earlier frames or by the
    // constructor.
    Proxies(w.proxiesRead);
    for (int s = 0; s < w.fixedSteps; ++s) Sweep();
    Pairs(w.pairsTested);
    Queries(w.raycasts, w.overlapQueries, w.queryCandidates);
    Tweens(w.tweens, dt);
    Poses(w.worldPoses);
}

void FrameFloor::Updates(int calls, float dt) {
    const size_t n = px_.size();
    for (int k = 0; k < calls; ++k) {
        const size_t i = Next(updateAt_, n);
        vx_[i] += (px_[i] > 0.0f ? -1.0f : 1.0f) * dt;
        px_[i] += vx_[i] * dt;
        pz_[i] += vz_[i] * dt;
        timer_[i] += dt;
        // Subtracting one second rather than zeroing keeps the remainder, so the sideways flip
        // holds its rhythm.
        if (timer_[i] > 1.0f) timer_[i] -= 1.0f, vx_[i] = -vx_[i];
    }
}

void FrameFloor::Tweens(int count, float dt) {
    const size_t m = elapsed_.size();
    for (int k = 0; k < count; ++k) {
        const size_t i = Next(tweenAt_, m);
        elapsed_[i] += dt;
        float t = elapsed_[i] / duration_[i];
        // A finished tween writes its end value this time and starts over on its next turn, so the
        // number of live tweens never drops.
        if (t >= 1.0f) t = 1.0f, elapsed_[i] = 0.0f;
        const float e = Eased(ease_[i], t);
        const auto target = static_cast<size_t>(tweenTarget_[i]);
        px_[target] = from_[i * 3] + (to_[i * 3] - from_[i * 3]) * e;
        py_[target] = from_[i * 3 + 1] + (to_[i * 3 + 1] - from_[i * 3 + 1]) * e;
        scale_[target] = from_[i * 3 + 2] + (to_[i * 3 + 2] - from_[i * 3 + 2]) * e;
    }
}

void FrameFloor::Poses(int count) {
    const size_t n = px_.size();
    for (int k = 0; k < count; ++k) {
        const size_t i = Next(poseAt_, n);
        const float x = qx_[i], y = qy_[i], z = qz_[i], w = qw_[i], s = scale_[i];
        // Column-major: three rotation columns times the uniform scale, then the translation in
        // elements 12 to 14, where Proxies reads the box centre.
        float local[16] = {(1 - 2 * (y * y + z * z)) * s,
                           (2 * (x * y + z * w)) * s,
                           (2 * (x * z - y * w)) * s,
                           0,
                           (2 * (x * y - z * w)) * s,
                           (1 - 2 * (x * x + z * z)) * s,
                           (2 * (y * z + x * w)) * s,
                           0,
                           (2 * (x * z + y * w)) * s,
                           (2 * (y * z - x * w)) * s,
                           (1 - 2 * (x * x + y * y)) * s,
                           0,
                           px_[i],
                           py_[i],
                           pz_[i],
                           1};
        float* out = &matrix_[i * 16];
        if (parent_[i] < 0) {
            std::copy(local, local + 16, out);
            continue;
        }
        const float* p = &matrix_[static_cast<size_t>(parent_[i]) * 16];
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                out[col * 4 + row] = p[row] * local[col * 4] + p[4 + row] * local[col * 4 + 1] +
                                     p[8 + row] * local[col * 4 + 2] + p[12 + row] * local[col * 4 + 3];
    }
}

void FrameFloor::Proxies(int count) {
    const size_t c = colliderObject_.size();
    for (int k = 0; k < count; ++k) {
        const size_t i = Next(proxyAt_, c);
        const float* m = &matrix_[static_cast<size_t>(colliderObject_[i]) * 16];
        for (int a = 0; a < 3; ++a) {
            // Absolute values give the axis-aligned box around a turned one: a unit half-extent
            // cube yawed 45 degrees reaches 0.707 + 0.707 = 1.414 along x.
            const float extent = std::abs(m[a]) * half_[i * 3] + std::abs(m[4 + a]) * half_[i * 3 + 1] +
                                 std::abs(m[8 + a]) * half_[i * 3 + 2];
            lo_[i * 3 + a] = m[12 + a] - extent;
            hi_[i * 3 + a] = m[12 + a] + extent;
        }
    }
}

void FrameFloor::Sweep() {
    const size_t c = sortedSlot_.size();
    // Refreshes the keys in last sweep's order, then sorts by insertion, which is near linear
    // while few boxes have passed each other. Keys and slots must move together, since Queries
    // searches the one and reads the other.
    for (size_t i = 0; i < c; ++i) sortedLoZ_[i] = lo_[static_cast<size_t>(sortedSlot_[i]) * 3 + 2];
    for (size_t i = 1; i < c; ++i) {
        const float z = sortedLoZ_[i];
        const int slot = sortedSlot_[i];
        size_t j = i;
        for (; j > 0 && sortedLoZ_[j - 1] > z; --j) {
            sortedLoZ_[j] = sortedLoZ_[j - 1];
            sortedSlot_[j] = sortedSlot_[j - 1];
        }
        sortedLoZ_[j] = z;
        sortedSlot_[j] = slot;
    }
}

void FrameFloor::Pairs(int count) {
    const size_t n = pairA_.size();
    for (int k = 0; k < count; ++k) {
        const size_t i = Next(pairAt_, n);
        const auto a = static_cast<size_t>(pairA_[i]) * 3, b = static_cast<size_t>(pairB_[i]) * 3;
        const bool overlap = lo_[a] <= hi_[b] && hi_[a] >= lo_[b] && lo_[a + 1] <= hi_[b + 1] &&
                             hi_[a + 1] >= lo_[b + 1] && lo_[a + 2] <= hi_[b + 2] && hi_[a + 2] >= lo_[b + 2];
        // Counts pairs that began or ceased to overlap since their last test, not the overlaps
        // themselves.
        changes_ += overlap != (overlapped_[i] != 0);
        overlapped_[i] = overlap;
    }
}

void FrameFloor::Queries(int rays, int overlaps, int candidates) {
    const int queries = rays + overlaps;
    if (queries == 0) return;
    const size_t c = sortedSlot_.size();
    const size_t n = px_.size();
    for (int q = 0; q < queries; ++q) {
        const size_t from = Next(queryAt_, n);
        const float ox = px_[from], oy = py_[from] + 0.5f, oz = pz_[from];
        // Shares the candidates out, the first queries taking the remainder: 10 over 4 queries
        // gives 3, 3, 2 and 2.
        const int tests = candidates / queries + (q < candidates % queries ? 1 : 0);
        // Starts at the first box whose lower z is no more than 1 m behind the origin. The search
        // may return c, so the index below wraps round.
        size_t at = static_cast<size_t>(std::lower_bound(sortedLoZ_.begin(), sortedLoZ_.end(), oz - 1.0f) -
                                        sortedLoZ_.begin());
        // For a ray this is its reach, and a miss adds the full 30; an overlap query takes 0.001
        // off per box touched, so its hits show in the sum too.
        float best = 30.0f;
        for (int t = 0; t < tests; ++t, ++at) {
            const size_t b = static_cast<size_t>(sortedSlot_[at % c]) * 3;
            if (q < rays) {
                // A ray along +z: slab test on z, inside the box across.
                if (ox < lo_[b] || ox > hi_[b] || oy < lo_[b + 1] || oy > hi_[b + 1]) continue;
                const float enter = lo_[b + 2] - oz;
                // An origin already inside the box gives a negative entry distance, which is
                // clamped to 0.
                if (hi_[b + 2] >= oz && enter < best) best = std::max(enter, 0.0f);
            } else {
                const float r = 0.5f;
                if (ox - r <= hi_[b] && ox + r >= lo_[b] && oy - r <= hi_[b + 1] && oy + r >= lo_[b + 1] &&
                    oz - r <= hi_[b + 2] && oz + r >= lo_[b + 2])
                    best -= 0.001f;
            }
        }
        nearest_ += best;
    }
}

// Element 12 is each matrix's x translation. The upper bounds are not summed, but they still count
// through the pair and query results.
double FrameFloor::checksum() const {
    double sum = static_cast<double>(changes_) + nearest_;
    for (size_t i = 0; i < px_.size(); ++i)
        sum += px_[i] + py_[i] + pz_[i] + scale_[i] + matrix_[i * 16 + 12];
    for (float v : lo_) sum += v;
    return sum;
}

}  // namespace bench_game
