/*
 * Checks the small helpers for maths, random text, object removal, bounds, map lookup, shuffling
 * and a dictionary stored as two lists. Most are plain functions tested by fixed numbers. A few
 * depend on the running world: removal follows the playing flag, and the shuffle draws from the
 * world's random source, so seeding that source fixes its result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/Transform.h"
#include "save/IListExtensions.h"
#include "save/OrvUtilities.h"
#include "save/SerializableDictionary.h"
#include "support/TestWorld.h"

using engine::Vector3;
using Orv::Utilities::OrvUtilities;

namespace {

class UtilitiesTest : public testing_support::WorldTest {};

TEST_F(UtilitiesTest, RemapAndBezierClampTheirParameter) {
    EXPECT_FLOAT_EQ(OrvUtilities::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(OrvUtilities::Remap(20, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(OrvUtilities::Remap(-3, 0, 10, 100, 200), 100);
    Vector3 a{0, 0, 0}, b{1, 2, 0}, c{2, 0, 0};
    EXPECT_EQ(OrvUtilities::BezierCurve(a, b, c, 0), a);
    EXPECT_EQ(OrvUtilities::BezierCurve(a, b, c, 1), c);
    EXPECT_EQ(OrvUtilities::BezierCurve(a, b, c, 2), c);
    EXPECT_EQ(OrvUtilities::BezierCurve(a, b, c, 0.5f), (Vector3{1, 1, 0}));
}

TEST_F(UtilitiesTest, RandomStringUsesTheAlphabet) {
    EXPECT_EQ(OrvUtilities::RandomString(0), "");
    std::string s = OrvUtilities::RandomString(8);
    ASSERT_EQ(s.size(), 8u);
    for (char ch : s) EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) << ch;
}

TEST_F(UtilitiesTest, IsNullOrDestroyedAlwaysSaysTrueAndGivesTheType) {
    // Starts as a non-null type, so the null found after the call shows that the call itself
    // cleared it.
    const std::type_info* type = &typeid(int);
    EXPECT_TRUE(OrvUtilities::IsNullOrDestroyed(nullptr, type));
    EXPECT_EQ(type, nullptr);
    auto* t = world().CreateGameObject("A")->transform();
    EXPECT_TRUE(OrvUtilities::IsNullOrDestroyed(t, type));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type, typeid(engine::Transform));
}

TEST_F(UtilitiesTest, DestroyExtendedDefersOnlyWhilePlaying) {
    auto* a = world().CreateGameObject("A");
    // A Ref turns false once its object is destroyed, so it can be tested safely where the raw
    // pointer could not.
    engine::Ref<engine::GameObject> ra(a);
    engine::App::SetPlaying(true);
    OrvUtilities::DestroyExtended(a);
    EXPECT_TRUE(ra) << "destroyed at the end of the frame";
    Frames(1);
    EXPECT_FALSE(ra);
    // Outside play the object must be gone when the call returns, with no frame run in between.
    engine::App::SetPlaying(false);
    engine::Ref<engine::GameObject> rb(world().CreateGameObject("B"));
    OrvUtilities::DestroyExtended(rb.get());
    EXPECT_FALSE(rb);
}

TEST_F(UtilitiesTest, CornersAndBounds) {
    // Bounds take a centre and a full size, so this box runs from (0, 0, 0) to (2, 4, 6). The
    // corner index works like bits: 1 picks the far z, 2 the far y and 4 the far x. With false the
    // corners are relative to the centre.
    engine::Bounds box(Vector3{1, 2, 3}, Vector3{2, 4, 6});
    auto corners = OrvUtilities::GetCorners(box, true);
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(corners[1], (Vector3{0, 0, 6}));
    EXPECT_EQ(corners[2], (Vector3{0, 4, 0}));
    EXPECT_EQ(corners[4], (Vector3{2, 0, 0}));
    EXPECT_EQ(corners[7], (Vector3{2, 4, 6}));
    EXPECT_EQ(OrvUtilities::GetCorners(box, false)[0], (Vector3{-1, -2, -3}));

    auto* t = world().CreateGameObject("T")->transform();
    t->SetPosition({10, 0, 0});
    t->SetLocalScale({2, 2, 2});
    // TransformBounds measures corners from the object's own position and starts from a point box.
    engine::Bounds out =
        OrvUtilities::TransformBounds(*t, engine::Bounds(Vector3{0, 0, 0}, Vector3{1, 1, 1}));
    EXPECT_EQ(out.min(), (Vector3{-11, -1, -1}));
    EXPECT_EQ(out.max(), (Vector3{0, 1, 1}));
    engine::Bounds back =
        OrvUtilities::InverseTransformBounds(*t, engine::Bounds(Vector3{10, 0, 0}, Vector3{2, 2, 2}));
    // On x the box runs from 9 to 11; taking off the position 10 and dividing by the scale 2 gives
    // -0.5 to 0.5.
    EXPECT_EQ(back.min(), (Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(back.max(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(OrvUtilities::Times({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
}

// Both b and c hold 1, and the map's key order makes b the first match. A value that is not found
// gives a default-built key, here empty text, which looks the same as a real empty key.
TEST_F(UtilitiesTest, KeyByValueFindsTheFirstKeyOrTheDefault) {
    std::map<std::string, int> m{{"a", 2}, {"b", 1}, {"c", 1}};
    EXPECT_EQ(OrvUtilities::KeyByValue(m, 1), "b");
    EXPECT_EQ(OrvUtilities::KeyByValue(m, 9), "");
}

TEST_F(UtilitiesTest, ShuffleIsAPermutationFromTheSeededSource) {
    std::vector<int> small{5};
    Orv::Utilities::IListExtensions::Shuffle(small);
    EXPECT_EQ(small, std::vector<int>{5});

    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) items[static_cast<size_t>(i)] = i;
    world().random().Seed(11);
    auto first = items;
    Orv::Utilities::IListExtensions::Shuffle(first);
    // The first shuffle used up numbers from the source, so it needs the same seed again to repeat
    // the order.
    world().random().Seed(11);
    auto second = items;
    Orv::Utilities::IListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, items);
    // Sorting back to 0 to 19 proves that no item was lost or doubled.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items);
}

struct IntNames : Orv::Utilities::SerializableDictionary<int, std::string> {};

TEST_F(UtilitiesTest, SerializableDictionaryPairsItsLists) {
    IntNames d;
    d.map() = {{1, "one"}, {2, "two"}};
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.valueData, (std::vector<std::string>{"one", "two"}));
    // Lists of unequal length pair up to the shorter one, so key 5 is dropped. For the repeated
    // key 3 the later value wins, and the old entries 1 and 2 are gone because loading replaces
    // the map.
    d.keyData = {3, 3, 4, 5};
    d.valueData = {"a", "b", "c"};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.map(), (std::map<int, std::string>{{3, "b"}, {4, "c"}}));
}

}  // namespace
