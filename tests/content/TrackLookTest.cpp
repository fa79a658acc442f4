/*
 * Builds tracks from hand-made layouts and checks them in two ways. The first test measures the
 * render meshes: the faces that look up must cover each piece once, at one height, in at least two
 * colours. The second casts rays at the ground along a tight bend and counts the holes. Both use
 * the spline that BuildTrack returns to turn fractions of the track into lengths or positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/RunnerLayers.h"
#include "content/TrackBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/Spline.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class TrackLookTest : public testing_support::WorldTest {
  protected:
    // Each piece's look, in the order the pieces were laid.
    std::vector<const Mesh*> Looks() {
        std::vector<const Mesh*> out;
        // A mesh counts only if its parent object is named Ground or Platform, so other names in
        // the builder would leave it out of this list. The raw pointers do not own the meshes.
        for (MeshFilter* filter : world().FindComponents<MeshFilter>()) {
            const Transform* holder = filter->transform()->parent();
            if (holder &&
                (holder->gameObject()->name() == "Ground" || holder->gameObject()->name() == "Platform"))
                out.push_back(filter->sharedMesh().get());
        }
        return out;
    }
};

struct Top {
    float area = 0.0f;
    // Inverted on purpose, so that the first vertex replaces both. If no face looks up they stay
    // this way and the height checks fail.
    float lowest = 1e9f, highest = -1e9f;
};

// The faces of `mesh` that look up: their area and height range.
Top TopOf(const Mesh& mesh) {
    Top top;
    // Comparing t + 2 with the size avoids size - 2, which is unsigned and would wrap on an empty
    // mesh.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[t]], b = mesh.vertices[mesh.indices[t + 1]],
                      c = mesh.vertices[mesh.indices[t + 2]];
        // The cross product is as long as twice the triangle's area, hence the half below.
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // Keeps faces tilted less than about 26 degrees from level, which drops the sides and the
        // underside.
        if (n.normalized().y < 0.9f) continue;
        top.area += n.magnitude() * 0.5f;
        for (const Vector3& p : {a, b, c}) {
            top.lowest = std::min(top.lowest, p.y);
            top.highest = std::max(top.highest, p.y);
        }
    }
    return top;
}

}  // namespace

TEST_F(TrackLookTest, EachPieceIsOneSeamlessStripedSurfaceAndOverlapsNeverShareAPlane) {
    content::TrackLayout layout;
    // 40 m straight, then a bend to the right.
    layout.points = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {8, 0, 55}, {20, 0, 62}};
    layout.pieces = {{content::TrackPiece::Kind::Ground, 0.0, 1.0, 8.0f, 0.0f},
                     {content::TrackPiece::Kind::Platform, 0.2, 0.4, 6.0f, 0.0f},
                     {content::TrackPiece::Kind::Platform, 0.6, 0.8, 6.0f, 0.5f}};
    GameObject* root = world().CreateGameObject("Level");
    const content::BuiltTrack track = content::BuildTrack(layout, root->transform());
    const auto looks = Looks();
    ASSERT_EQ(looks.size(), 3u) << "one mesh per piece, however many colliders it has";

    // The first platform has the same height 0 as the ground beneath it, so its look is expected
    // at kPieceLookLift; the one at 0.5 is already clear of the ground and gets no lift.
    const struct {
        size_t look;
        double from, to;
        float width, height;
    } expected[] = {
        {0, 0.0, 1.0, 8.0f, 0.0f}, {1, 0.2, 0.4, 6.0f, content::kPieceLookLift}, {2, 0.6, 0.8, 6.0f, 0.5f}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.look);
        const Top top = TopOf(*looks[e.look]);
        // Stripes meeting edge to edge cover the strip once: overlaps would add area, gaps take it away.
        const float length = track.spline->CalculateLength(e.from, e.to);
        // Width times centre-line length holds in the bend too, since the outer half gains the
        // area the inner half loses.
        EXPECT_NEAR(top.area, e.width * length, e.width * length * 0.01f);
        EXPECT_NEAR(top.lowest, e.height, 1e-3f);
        EXPECT_NEAR(top.highest, e.height, 1e-3f);
        // The stripes alternate two colours.
        std::set<std::tuple<float, float, float>> colours;
        for (const Color& c : looks[e.look]->colors) colours.insert({c.r, c.g, c.b});
        EXPECT_GE(colours.size(), 2u);
    }
}

TEST_F(TrackLookTest, TheGroundUnderATightBendLeavesNoGapAtItsEdges) {
    content::TrackLayout layout;
    // An S as tight as the levels bend: 11 m out either way within 30 m.
    layout.points = {{0, 0, 0},    {0, 0, 10},     {5.5f, 0, 15}, {11, 0, 20}, {0, 0, 25},
                     {-11, 0, 30}, {-5.5f, 0, 35}, {0, 0, 40},    {0, 0, 50}};
    layout.pieces = {{content::TrackPiece::Kind::Ground, 0.0, 1.0, 8.0f, 0.0f}};
    GameObject* root = world().CreateGameObject("Level");
    const content::BuiltTrack track = content::BuildTrack(layout, root->transform());
    Frames(1);
    const LayerMask ground = LayerMask::Of(content::kGroundLayer);
    int missed = 0;
    // Evaluate takes a fraction of the length, hence the division of d, which is in metres.
    for (float d = 0.5f; d < track.spline->length() - 0.5f; d += 0.1f) {
        const SplineSample s = track.spline->Evaluate(d / track.spline->length());
        for (float side : {-3.6f, -2.0f, 0.0f, 2.0f, 3.6f}) {
            // The ground is 8 wide, so its edges lie at 4 and the outermost rays start 0.4 inside
            // them. From 0.05 up, a ray of 0.5 finds ground down to 0.45 below the track line.
            const Vector3 above = s.position + s.right() * side + Vector3::up() * 0.05f;
            if (!Physics::Raycast(above, Vector3::down(), nullptr, 0.5f, ground)) ++missed;
        }
    }
    EXPECT_EQ(missed, 0) << "a runner at the edge of the bend would be in the air there";
}
