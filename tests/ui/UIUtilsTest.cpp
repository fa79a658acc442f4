/*
 * Checks the helpers that place a UI rect from a preset or reset it. Each test makes fresh rects
 * in the test world, calls a helper and reads the anchors, pivot, offsets or scale back from the
 * rect itself.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "support/TestWorld.h"
#include "ui/UIUtils.h"

using namespace Orv::UI;
using engine::Vector2;

namespace {

class UIUtilsTest : public testing_support::WorldTest {
  protected:
    engine::RectTransform* NewRect() { return engine::RectOf(engine::CreateUIObject("Rect")); }
};

TEST_F(UIUtilsTest, AnchorPresetsSetBothCornersAndUnknownOnesChangeNothing) {
    struct Case {
        int preset;
        Vector2 min, max;
    };
    // Each row is a preset number with its expected minimum and maximum anchor. Presets 0 to 8 put
    // both on one point, 10 to 15 stretch along one axis, and 16 stretches along both.
    const Case cases[] = {{0, {0, 1}, {0, 1}},
                          {1, {0.5f, 1}, {0.5f, 1}},
                          {2, {1, 1}, {1, 1}},
                          {3, {0, 0.5f}, {0, 0.5f}},
                          {4, {0.5f, 0.5f}, {0.5f, 0.5f}},
                          {5, {1, 0.5f}, {1, 0.5f}},
                          {6, {0, 0}, {0, 0}},
                          {7, {0.5f, 0}, {0.5f, 0}},
                          {8, {1, 0}, {1, 0}},
                          {10, {0, 0}, {0, 1}},
                          {11, {1, 0}, {1, 1}},
                          {12, {0.5f, 0}, {0.5f, 1}},
                          {13, {0, 1}, {1, 1}},
                          {14, {0, 0.5f}, {1, 0.5f}},
                          {15, {0, 0}, {1, 0}},
                          {16, {0, 0}, {1, 1}}};
    for (const Case& c : cases) {
        engine::RectTransform* r = NewRect();
        EXPECT_EQ(UIUtils::SetAnchor(r, static_cast<AnchorPresets>(c.preset)), r);
        EXPECT_EQ(r->anchorMin(), c.min) << c.preset;
        EXPECT_EQ(r->anchorMax(), c.max) << c.preset;
    }
    // 9 is the gap in the table, and 17 and -1 lie just outside it. A new rect has both anchors at
    // the centre, so finding them there means nothing was written.
    for (int untouched : {9, 17, -1}) {
        engine::RectTransform* r = NewRect();
        UIUtils::SetAnchor(r, static_cast<AnchorPresets>(untouched));
        EXPECT_EQ(r->anchorMin(), (Vector2{0.5f, 0.5f})) << untouched;
        EXPECT_EQ(r->anchorMax(), (Vector2{0.5f, 0.5f})) << untouched;
    }
}

TEST_F(UIUtilsTest, PivotPresetsAndReset) {
    engine::RectTransform* r = NewRect();
    UIUtils::SetPivot(r, PivotPresets::BottomRight);
    EXPECT_EQ(r->pivot(), (Vector2{1, 0}));
    // The pivot is already off its centre, so this also shows that an unknown preset does not put
    // back a default.
    UIUtils::SetPivot(r, static_cast<PivotPresets>(9));
    EXPECT_EQ(r->pivot(), (Vector2{1, 0}));

    engine::RectTransform* parent = NewRect();
    r->SetParent(parent, false);
    UIUtils::SetAnchor(r, AnchorPresets::StretchAll);
    // Offsets and scale are moved off their defaults so that the reset has something to undo. With
    // the anchors on the parent's corners, zero offsets make the rect exactly the parent's size.
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-5, -5});
    r->SetLocalScale({2, 2, 2});
    UIUtils::ResetRectTransform(r);
    EXPECT_EQ(r->offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(r->offsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(r->rect().size(), parent->rect().size());
    EXPECT_EQ(r->localScale(), engine::Vector3::one());
}

}  // namespace
