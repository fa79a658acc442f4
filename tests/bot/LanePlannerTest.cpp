// Where the planner steers, in situations set up by hand: the track 4 m wide, the gun at its middle, 10 m
// ahead of it whatever is asked about.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/LanePlanner.h"

namespace {

using bot::Sight;
using bot::Thing;

// The x given is the gate's middle. Gates at -1.2 and 1.2 cover -2.1 to -0.3 and 0.3 to 2.1, which
// leaves a gap of 0.6 m: narrower than the gun, yet a gun centred at 0.12 has its left edge at
// -0.28 and clears the left gate.
Thing Gate(double along, float x, bool fireRate, int value) {
    Thing t;
    t.kind = Thing::Kind::Gate;
    t.along = along;
    t.halfDepth = 0.2f;
    t.x0 = x - 0.9f;
    t.x1 = x + 0.9f;
    t.fireRate = fireRate;
    t.value = value;
    return t;
}

Thing Bottle(double along, float x, int value = 0) {
    Thing t;
    t.kind = Thing::Kind::Bottle;
    t.along = along;
    t.halfDepth = 0.45f;
    t.x0 = x - 0.45f;
    t.x1 = x + 0.45f;
    t.value = value;
    return t;
}

// Takes its two edges instead of a middle, so that a wall over half the track reads as 0 to 2.
Thing Wall(double along, float x0, float x1, int tier, bool open) {
    Thing t;
    t.kind = Thing::Kind::Wall;
    t.along = along;
    t.halfDepth = 0.15f;
    t.x0 = x0;
    t.x1 = x1;
    t.tier = tier;
    t.open = open;
    return t;
}

Thing Money(double along, float x) {
    Thing t;
    t.kind = Thing::Kind::Money;
    t.along = along;
    t.halfDepth = 0.25f;
    t.x0 = x - 0.4f;
    t.x1 = x + 0.4f;
    return t;
}

struct Stats {
    float fireInterval = 0.6f;
    float range = 1.2f;
    int tier = 0;
};

struct Situation {
    const char* what;
    float lo, hi;  // where the target must lie: the gun 0.8 m wide touches what it should and nothing else
    std::vector<Thing> ahead;
    // Rows that name no gun get the slow, short-ranged default of tier 0.
    Stats gun = {};
};

std::vector<Situation> Situations() {
    const Stats quick{0.3f, 1.8f};
    // clang-format off
    return {
        {"the better of two gates, clear of the other", -2.0f, -0.3f,
         {Gate(10, -1.2f, true, 6), Gate(10, 1.2f, true, -6)}},
        {"a negative gate in reach, shot up past the other", -2.0f, -0.3f,
         {Gate(14, -1.2f, true, -3), Gate(14, 1.2f, false, 2)}, quick},
        {"the same gates too near to shoot up: the other one", 0.12f, 2.0f,
         {Gate(1.5, -1.2f, true, -3), Gate(1.5, 1.2f, false, 2)}, quick},
        {"a bottle: lined up to fill it on the way in, then bumped", 0.75f, 1.65f, {Bottle(12, 1.2f)}},
        {"money off the middle", -2.0f, -0.4f, {Money(8, -1.2f), Money(8.7, -1.2f), Money(9.3, -1.2f)}},
        {"an open wall on one half, nothing on the other", -0.4f, 2.0f, {Wall(10, 0.0f, 2.0f, 1, true)}},
        {"an open wall below the gun's tier is kept clear of", 0.4f, 2.0f, {Wall(10, -2.0f, 0.0f, 0, true)},
         {0.35f, 1.5f, 3}},
    };
    // clang-format on
}

// Carries over only what a situation varies. The gun's place stays as Sight sets it, and the
// bottle count is the same for all situations.
Sight SightOf(const Situation& s) {
    Sight sight;
    sight.gun.fireInterval = s.gun.fireInterval;
    sight.gun.range = s.gun.range;
    sight.gun.tier = s.gun.tier;
    sight.gun.bottlesAhead = 3;
    sight.ahead = s.ahead;
    return sight;
}

TEST(LanePlannerTest, HeadsWhereTheThingsAheadAreWorthTheMost) {
    for (const Situation& s : Situations()) {
        SCOPED_TRACE(s.what);
        const bot::Plan plan = bot::PlanLanes(SightOf(s));
        // A fatal check: with nothing planned the target means nothing, and the remaining
        // situations are not run either.
        ASSERT_TRUE(plan.anything);
        EXPECT_GE(plan.targetX, s.lo);
        EXPECT_LE(plan.targetX, s.hi);
    }
}

TEST(LanePlannerTest, AThingAlreadyPassedOrBeyondTheHorizonIsNotPlannedFor) {
    Sight sight;
    sight.gun.along = 50.0;
    // One lies 1.5 m behind the gun, the other 31 m ahead of it, on opposite sides.
    sight.ahead = {Money(48.5, -1.2f), Money(50.0 + 31.0, 1.2f)};
    EXPECT_FALSE(bot::PlanLanes(sight).anything);
    sight.ahead.push_back(Money(50.5, 1.2f));
    const bot::Plan plan = bot::PlanLanes(sight);
    // The money covers 0.8 to 1.6 and the gun reaches 0.4 to each side, so any target above 0.4
    // touches it.
    EXPECT_GT(plan.targetX, 0.4f) << "still touching distance: stepping over now takes it";
}

// The planner the bot keeps reuses its buffers: whatever it planned before, busier or lighter, leaves no
// trace in the next plan.
TEST(LanePlannerTest, AReusedPlannerPlansAsAFreshOne) {
    std::vector<Sight> sights;
    for (const Situation& s : Situations()) sights.push_back(SightOf(s));
    Sight busy = sights.front();
    for (int i = 1; i <= 6; ++i) {
        // Odd steps put the bottle right and the money left, even steps the other way round, so
        // the busy sight pulls to both sides all along its length.
        busy.ahead.push_back(Bottle(10.0 + 2.0 * i, i % 2 ? 1.2f : -1.2f, i));
        busy.ahead.push_back(Money(10.5 + 2.0 * i, i % 2 ? -1.2f : 1.2f));
    }
    // Placed among the lighter sights, so the reused planner goes from few things to many and
    // back; the last sight has nothing ahead at all.
    sights.insert(sights.begin() + 2, busy);
    sights.push_back(Sight{});
    bot::LanePlanner planner;
    for (int round = 0; round < 2; ++round) {
        for (const Sight& sight : sights) {
            const bot::Plan fresh = bot::PlanLanes(sight), reused = planner.PlanLanes(sight);
            EXPECT_EQ(reused.anything, fresh.anything);
            // Compared exactly, without a tolerance: the same sight must give the same floats.
            EXPECT_EQ(reused.targetX, fresh.targetX);
            EXPECT_EQ(reused.worth, fresh.worth);
        }
        // The second round runs backwards, so that each sight follows a different one than before.
        std::reverse(sights.begin(), sights.end());
    }
}

}  // namespace
