/*
 * Checks the geometry of a smooth curve through control points: length, evaluation by percent,
 * projection and travel. Percent measures distance along the curve, not control point index, and
 * the other operations build on that: Travel adds metres divided by length, and Project returns
 * the percent of the nearest point. Straight tracks give exact expected numbers, while a quarter
 * circle and a bending track cover real curvature. Degenerate splines with no length must still
 * give usable answers.
 */
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class SplineTest : public testing_support::WorldTest {
  protected:
    Spline* MakeSpline(std::vector<Vector3> points) {
        Spline* s = GameObject::Create("Track")->AddComponent<Spline>();
        s->SetPoints(std::move(points));
        return s;
    }
    // A quarter circle of the given radius in the ground plane, from (0,0,0) bending right toward +x.
    Spline* QuarterCircle(float radius, int points) {
        std::vector<Vector3> p;
        for (int i = 0; i < points; ++i) {
            // Angles run from 0 to 90 degrees inclusive, hence the division by points - 1; at
            // least two points are needed. The last point is (radius, 0, radius).
            float a = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(points - 1);
            p.push_back({radius - radius * std::cos(a), 0.0f, radius * std::sin(a)});
        }
        return MakeSpline(p);
    }
    Spline* Bendy() {
        return MakeSpline({{0, 0, 0}, {0, 0, 10}, {5, 1, 20}, {5, 0, 30}, {-4, 0, 38}, {-4, 2, 50}});
    }
};

TEST_F(SplineTest, LengthMatchesAnalyticValues) {
    EXPECT_NEAR(MakeSpline({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}})->length(), 10.0f, 1e-3f);
    // The offsets 3, 4 and 0 give a length of 5.
    EXPECT_NEAR(MakeSpline({{1, 2, 3}, {4, 6, 3}})->length(), 5.0f, 1e-4f);
    const float radius = 20.0f;
    // Ten points leave nine arcs of 10 degrees. Straight chords would come out about 0.13% short,
    // outside the 0.1% tolerance, so the length has to follow the curve.
    EXPECT_NEAR(QuarterCircle(radius, 10)->length(), kPi * radius * 0.5f, kPi * radius * 0.5f * 1e-3f);
}

TEST_F(SplineTest, FewerThanTwoPointsIsAPoint) {
    Spline* s = MakeSpline({{3, 0, 1}});
    // Length is exactly zero here, so percent has no distance to refer to; Project and Travel
    // settle on 0.
    EXPECT_EQ(s->length(), 0.0f);
    EXPECT_TRUE(Approximately(s->Evaluate(0.7).position, Vector3(3, 0, 1)));
    EXPECT_EQ(s->Project({9, 9, 9}), 0.0);
    EXPECT_EQ(s->Travel(0.0, 5.0f), 0.0);
    EXPECT_EQ(MakeSpline({})->Evaluate(0.5).position, Vector3());
}

TEST_F(SplineTest, PercentIsProportionalToDistance) {
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    EXPECT_TRUE(Approximately(s->EvaluatePosition(0.25), Vector3(0, 0, 2.5f), 1e-3f));
    Spline* b = Bendy();
    // Equal percent steps cover equal distances along a bending curve too.
    float first = Vector3::Distance(b->EvaluatePosition(0.30), b->EvaluatePosition(0.31));
    float second = Vector3::Distance(b->EvaluatePosition(0.80), b->EvaluatePosition(0.81));
    EXPECT_NEAR(first, second, first * 0.02f);
    EXPECT_NEAR(b->CalculateLength(0.2, 0.7), b->length() * 0.5f, 1e-3f);
}

TEST_F(SplineTest, ProjectingACurvePointGivesItsPercentBack) {
    Spline* s = Bendy();
    for (double p : {0.0, 0.03, 0.2, 0.37, 0.5, 0.61, 0.88, 0.999, 1.0}) {
        SCOPED_TRACE(p);
        Vector3 onCurve = s->EvaluatePosition(p);
        double projected = s->Project(onCurve);
        EXPECT_NEAR(projected, p, 1e-4);
        EXPECT_TRUE(Approximately(s->EvaluatePosition(projected), onCurve, 2e-3f));
    }
}

TEST_F(SplineTest, ProjectFindsTheNearestPointWithinTheRange) {
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    // The sideways and vertical offsets do not matter on a straight track: z = 7 of 20 gives 0.35.
    // Points beyond either end clamp to it.
    EXPECT_NEAR(s->Project({3, 1, 7}), 0.35, 1e-4);
    EXPECT_NEAR(s->Project({0, 0, -5}), 0.0, 1e-9);
    EXPECT_NEAR(s->Project({0, 0, 25}), 1.0, 1e-9);
    // Limited to a range, the answer is the range end nearest the point.
    EXPECT_NEAR(s->Project({0, 0, 7}, 0.5, 1.0), 0.5, 1e-6);
    EXPECT_NEAR(s->Project({0, 0, 7}, 0.0, 0.2), 0.2, 1e-6);
    EXPECT_NEAR(s->Project({0, 0, 13}, 0.5, 1.0), 0.65, 1e-4);
}

TEST_F(SplineTest, ProjectSearchesPastNearerLegsOutsideTheRange) {
    // A hairpin: out along +z, back along +x = 4. A point beside the return leg, searched only on the
    // outward half, lands on the outward leg.
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 20}, {2, 0, 24}, {4, 0, 20}, {4, 0, 0}});
    // The point is 0.5 from the return leg and 3.5 from the outward one, so an unlimited search
    // picks the return leg.
    Vector3 nearReturn{3.5f, 0, 10};
    double anywhere = s->Project(nearReturn);
    EXPECT_GT(anywhere, 0.6);
    EXPECT_GT(s->EvaluatePosition(anywhere).x, 3.0f);
    // The track is about 49 m long, so 0.4 stops just short of z = 20. Merely clamping the
    // unlimited answer into the range would land there, not abreast of the point at z = 10.
    double outward = s->Project(nearReturn, 0.0, 0.4);
    EXPECT_NEAR(s->EvaluatePosition(outward).z, 10.0f, 0.5f);
    EXPECT_LT(s->EvaluatePosition(outward).x, 1.0f);
}

TEST_F(SplineTest, TravelMovesByDistanceAndClampsAtBothEnds) {
    Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 20}});
    // 5 m of 20 m is 0.25, added or subtracted by direction.
    EXPECT_NEAR(s->Travel(0.5, 5.0f), 0.75, 1e-6);
    EXPECT_NEAR(s->Travel(0.5, 5.0f, SplineDirection::Backward), 0.25, 1e-6);
    // Clamped results are compared exactly, so reaching an end gives precisely 1.0 or 0.0.
    EXPECT_EQ(s->Travel(0.9, 100.0f), 1.0);
    EXPECT_EQ(s->Travel(0.1, 100.0f, SplineDirection::Backward), 0.0);
    EXPECT_EQ(s->Travel(1.0, 1.0f), 1.0);
    EXPECT_EQ(s->Travel(0.0, 1.0f, SplineDirection::Backward), 0.0);
}

TEST_F(SplineTest, SampleRotationFacesAlongTheTrack) {
    Spline* s = Bendy();
    for (double p : {0.0, 0.15, 0.42, 0.7, 1.0}) {
        SCOPED_TRACE(p);
        SplineSample sample = s->Evaluate(p);
        // The expected heading comes from two nearby curve points; clamping makes it a one-sided
        // difference at the ends, where p has no neighbour beyond.
        double a = std::max(0.0, p - 1e-3), b = std::min(1.0, p + 1e-3);
        Vector3 along = (s->EvaluatePosition(b) - s->EvaluatePosition(a)).normalized();
        EXPECT_TRUE(Approximately(sample.rotation * Vector3::forward(), along, 1e-2f));
        EXPECT_TRUE(Approximately(sample.forward, along, 1e-2f));
        EXPECT_TRUE(Approximately(sample.rotation * Vector3::up(), sample.up, 1e-3f));
        // Up may tilt with the slope but must stay close to vertical, so the frame does not roll
        // over in bends.
        EXPECT_GT(sample.up.y, 0.9f);
        EXPECT_NEAR(Vector3::Dot(sample.up, sample.forward), 0.0f, 1e-4f);
    }
    // A quarter circle ends facing +x.
    EXPECT_TRUE(Approximately(QuarterCircle(10, 12)->Evaluate(1.0).forward, Vector3::right(), 2e-2f));
}

}  // namespace
