/*
 * Checks the easing curves by sampling Evaluate and comparing the results with known numbers. A
 * table holds two reference values for each curve, and one test walks it, adding exact checks at
 * both ends. Two further tests look at shape between those samples: the dip of InBack and the
 * joins of OutBounce. The last one converts the enum to names and back.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;     // reference value at t = 0.5
    // The InOut rows share 0.5 at the midpoint, so the quarter value is what separates InOutQuad
    // (0.125) from InOutCubic (0.0625).
    float atQuarter;  // reference value at t = 0.25
};

// Values worked out by hand from the closed forms.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f, 0.25f},
    {Ease::InSine, 0.29289322f, 0.07612047f},
    {Ease::OutSine, 0.70710678f, 0.38268343f},
    {Ease::InOutSine, 0.5f, 0.14644661f},
    {Ease::InQuad, 0.25f, 0.0625f},
    {Ease::OutQuad, 0.75f, 0.4375f},
    {Ease::InOutQuad, 0.5f, 0.125f},
    {Ease::InCubic, 0.125f, 0.015625f},
    {Ease::OutCubic, 0.875f, 0.578125f},
    {Ease::InOutCubic, 0.5f, 0.0625f},
    {Ease::InQuart, 0.0625f, 0.00390625f},
    {Ease::OutQuart, 0.9375f, 0.68359375f},
    {Ease::InOutQuart, 0.5f, 0.03125f},
    {Ease::InQuint, 0.03125f, 0.0009765625f},
    {Ease::OutQuint, 0.96875f, 0.76269531f},
    {Ease::InOutQuint, 0.5f, 0.015625f},
    {Ease::InExpo, 0.03125f, 0.00552427f},
    {Ease::OutExpo, 0.96875f, 0.82322330f},
    {Ease::InOutExpo, 0.5f, 0.015625f},
    {Ease::InCirc, 0.13397460f, 0.03175416f},
    {Ease::OutCirc, 0.86602540f, 0.66143783f},
    {Ease::InOutCirc, 0.5f, 0.06698730f},
    {Ease::InElastic, -0.015625f, -0.00552427f},
    {Ease::OutElastic, 1.015625f, 0.91161165f},
    {Ease::InOutElastic, 0.5f, 0.01196944f},
    {Ease::InBack, -0.08769750f, -0.06413656f},
    {Ease::OutBack, 1.08769750f, 0.81740969f},
    {Ease::InOutBack, 0.5f, -0.09968184f},
    {Ease::InBounce, 0.234375f, 0.02734375f},
    {Ease::OutBounce, 0.765625f, 0.47265625f},
    {Ease::InOutBounce, 0.5f, 0.1171875f},
};

}  // namespace

TEST(EaseTest, EveryEaseMatchesItsReferenceValuesAndHitsBothEndsExactly) {
    // The loop below cannot notice a curve that has no row, so the count has to stop the test
    // first.
    ASSERT_EQ(std::size(kCases), static_cast<size_t>(engine::kEaseCount));
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        // Both ends are compared without tolerance: the bare InExpo form 2^(10t - 10) gives about
        // 0.00098 at t = 0 and would fail here.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
    }
}

TEST(EaseTest, InBackDipsToAboutMinusATenthNearPoint42) {
    float lowest = 1.0f, at = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float v = Evaluate(Ease::InBack, t);
        if (v < lowest) {
            lowest = v;
            at = t;
        }
    }
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    EXPECT_NEAR(at, 0.419f, 2e-3f);
}

TEST(EaseTest, OutBounceTouchesOneAtEachSegmentJoin) {
    for (float join : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f}) {
        SCOPED_TRACE(join);
        EXPECT_NEAR(Evaluate(Ease::OutBounce, join), 1.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(Ease::OutBounce, join - 1e-4f), Evaluate(Ease::OutBounce, join + 1e-4f), 1e-3f);
        // Past a join the curve must fall again: 0.03 after the first one it is near 0.92.
        EXPECT_LT(Evaluate(Ease::OutBounce, join + 0.03f), 1.0f);
    }
}

TEST(EaseTest, NamesRoundTripAndTheDefaultIsOutQuad) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        // An unknown name yields an empty optional, which never equals a value, so a missing name
        // fails here too.
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(e)), e);
    }
    EXPECT_FALSE(engine::EaseFromName("OutQuadd").has_value());
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}
