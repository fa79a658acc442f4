/*
 * Checks how a SplineItem is pinned to a track by a fraction of the track's length and an offset.
 * The tests give that pair with Initialize, shift it with Travel, or have it worked out from where
 * the item stands, and then compare the transform with the expected point. A straight track of 20
 * m keeps the fractions easy to follow, and a bent one tells world directions from track
 * directions.
 */
#include "runner/SplineItem.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/spline/Spline.h"
#include "support/TestWorld.h"

using namespace Orv::SplineMovementSystem;
using engine::Vector3;

namespace {

class SplineItemTest : public testing_support::WorldTest {
  protected:
    engine::Spline* Track(std::vector<Vector3> points) {
        auto* s = engine::GameObject::Create("Track")->AddComponent<engine::Spline>();
        s->SetPoints(std::move(points));
        return s;
    }
    SplineItem* Item() { return engine::GameObject::Create("Item")->AddComponent<SplineItem>(); }
};

TEST_F(SplineItemTest, InitializePinsByDistanceAndOffsetAndTravelClamps) {
    engine::Spline* track = Track({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    SplineItem* item = Item();
    // 5 m along a track of 20 m is the fraction 0.25.
    item->Initialize({1.5f, 0.5f}, 5.0f, track);
    EXPECT_NEAR(item->SplinePercent(), 0.25, 1e-6);
    EXPECT_EQ(item->SplineOffset(), Vector3(1.5f, 0.5f, 0));
    EXPECT_TRUE(engine::Approximately(item->transform()->position(), Vector3(1.5f, 0.5f, 5), 1e-3f));

    // 10 m is half of the track, so the fraction goes from 0.25 to 0.75.
    item->Travel(10.0f, true);
    EXPECT_NEAR(item->SplinePercent(), 0.75, 1e-6);
    item->Travel(100.0f, true);
    EXPECT_EQ(item->SplinePercent(), 1.0);
    EXPECT_TRUE(engine::Approximately(item->transform()->position(), Vector3(1.5f, 0.5f, 20), 1e-3f));
    // With false the item travels backwards. 100 m is five times the track, so the fraction stops
    // at 0 and does not turn negative.
    item->Travel(100.0f, false);
    EXPECT_EQ(item->SplinePercent(), 0.0);
    // The percent is held at single precision.
    item->SetPercent(0.1);
    // 0.1 has no exact binary form and differs between float and double, so an exact comparison
    // with the double 0.1 would fail.
    EXPECT_EQ(item->SplinePercent(), static_cast<double>(0.1f));
}

TEST_F(SplineItemTest, OffsetKeepsItsWorldDirectionWhereTheTrackTurns) {
    // The track runs along +z, then turns 90 degrees to run along +x.
    engine::Spline* track = Track({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 30}, {20, 0, 30}, {30, 0, 30}});
    SplineItem* item = Item();
    // 5 m before the end lies on the last straight, past the bend. The length is asked from the
    // spline because the curve does not give a round number.
    item->Initialize({2.0f, 0.0f}, track->length() - 5.0f, track);
    engine::SplineSample sample = track->Evaluate(item->SplinePercent());
    EXPECT_TRUE(engine::Approximately(sample.forward, Vector3::right(), 1e-2f));
    // Sideways in world x is now along the track: the item stands ahead of its point, not beside it.
    Vector3 fromPoint = item->transform()->position() - sample.position;
    EXPECT_NEAR(Vector3::Dot(fromPoint, sample.forward), 2.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(fromPoint, sample.right()), 0.0f, 1e-3f);
    // Unlike the offset, the rotation does turn with the track.
    EXPECT_TRUE(
        engine::Approximately(item->transform()->rotation() * Vector3::forward(), sample.forward, 1e-3f));
}

TEST_F(SplineItemTest, SetOffsetAndSetupDeriveFromWhereTheItemStands) {
    engine::Spline* track = Track({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    SplineItem* onTrack = Item();
    onTrack->transform()->SetPosition({0, 0, 8});
    // TrackSpline was not set, so the track has to be found in the world. Standing at z = 8 of 20
    // then gives the fraction 0.4.
    onTrack->FindTrackAndSetup();
    EXPECT_EQ(onTrack->TrackSpline, track);
    EXPECT_TRUE(engine::Approximately(onTrack->SplineOffset(), Vector3::zero(), 1e-4f));
    EXPECT_NEAR(onTrack->SplinePercent(), 0.4, 1e-4);

    SplineItem* beside = Item();
    beside->TrackSpline = track;
    beside->transform()->SetPosition({3, 1, 0});
    // The nearest point of the track is its start at the origin, so the whole of (3, 1, 0) becomes
    // the offset and the item does not shift.
    beside->SetOffset();
    EXPECT_TRUE(engine::Approximately(beside->SplineOffset(), Vector3(3, 1, 0), 1e-4f));
    EXPECT_TRUE(engine::Approximately(beside->transform()->position(), Vector3(3, 1, 0), 1e-3f));

    SplineItem* none = Item();
    none->transform()->SetPosition({5, 5, 5});
    // Setup does not go looking for the track that exists in the world. With none assigned, the
    // item stays where it is.
    none->Setup();
    EXPECT_EQ(none->transform()->position(), Vector3(5, 5, 5));
}

}  // namespace
