/*
 * Checks the two sort orders of the draw queue and the runs built from them, where a run is a
 * stretch of neighbouring draws with one key. Draws are added, sorted and then turned into runs,
 * in that order, since runs index into the sorted list. The opaque sort gathers equal keys, while
 * the back-to-front sort puts distance before key and so may split one key over several runs.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawQueue.h"

using namespace engine;

namespace {
const DrawKey kCoin{1, 0, 0, 0}, kNoodle{2, 0, 0, 0}, kGlass{3, 0, 1, 1};
}

TEST(DrawQueueTest, OpaqueDrawsOfOneKeyBecomeOneRunWhateverTheirOrder) {
    DrawQueue q;
    for (uint32_t i = 0; i < 100; ++i) {
        q.Add({kCoin, i, static_cast<float>(100 - i)});
        q.Add({kNoodle, 1000 + i, static_cast<float>(i)});
    }
    q.Add({kGlass, 5000, 3.0f});
    q.SortForOpaque();
    const auto& runs = q.BuildRuns();
    ASSERT_EQ(runs.size(), 3u);
    uint32_t covered = 0;
    // The runs must tile the list without gap or overlap: 100 coins, 100 noodles and one glass
    // make 201 draws.
    for (const DrawRun& run : runs) {
        EXPECT_EQ(run.first, covered);
        for (uint32_t i = run.first; i < run.first + run.count; ++i) EXPECT_EQ(q.draws()[i].key, run.key);
        covered += run.count;
    }
    EXPECT_EQ(covered, 201u);
    EXPECT_EQ(runs[0].count, 100u);
    // Nearest first within a key.
    EXPECT_EQ(q.draws()[runs[0].first].instance, 99u);
}

TEST(DrawQueueTest, TransparentDrawsGoBackToFrontAndShareACallOnlyWithNeighbours) {
    struct Case {
        const char* what;
        std::vector<QueuedDraw> draws;
        std::vector<uint32_t> order;  // instances, as drawn
        size_t runs;
    } cases[] = {
        {"one key: one call", {{kGlass, 0, 5}, {kGlass, 1, 9}, {kGlass, 2, 7}}, {1, 2, 0}, 1},
        {"keys interleaved by distance",
         {{kGlass, 0, 9}, {kCoin, 1, 8}, {kGlass, 2, 7}, {kCoin, 3, 6}},
         {0, 1, 2, 3},
         4},
        {"a later sorting order draws last, however far",
         {{kGlass, 0, 1, 1}, {kGlass, 1, 5, 0}, {kCoin, 2, 50, 1}},
         {1, 2, 0},
         3},
        {"ties keep the order added", {{kCoin, 0, 4}, {kGlass, 1, 4}, {kCoin, 2, 4}}, {0, 1, 2}, 3},
    };
    // In the sorting-order case instance 1 is drawn first for its order of 0; of the two with
    // order 1, the one at distance 50 precedes the one at distance 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawQueue q;
        for (const QueuedDraw& d : c.draws) q.Add(d);
        q.SortBackToFront();
        EXPECT_EQ(q.BuildRuns().size(), c.runs);
        std::vector<uint32_t> order;
        for (const QueuedDraw& d : q.draws()) order.push_back(d.instance);
        EXPECT_EQ(order, c.order);
    }
}
