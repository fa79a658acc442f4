/*
 * Checks the arithmetic that turns anchors, pivots, offsets and canvas scale into rects, and the
 * way changes spread through nested rects. Most tests build a canvas with a scaler, refresh it,
 * hang rects below it and compare world rects, which on an overlay canvas are in screen pixels,
 * with numbers worked out by hand. Later changes to the screen or to a parent take effect when a
 * frame runs. Other tests cover the scale factor on its own, mapping between screen and canvas
 * points, and the combined state of nested canvas groups.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupState.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class UiLayoutTest : public testing_support::WorldTest {
  protected:
    UiLayoutTest() { Screen::Set(1080, 1920, 440); }
    // The screen size is global and some tests change it, so it is put back for whatever test runs
    // next in the same process.
    ~UiLayoutTest() override { Screen::Set(1080, 1920, 440); }

    // The canvas is returned without a refresh, so a test can first change the scaler or the
    // screen; its size and scale should be relied on only after Refresh or a frame.
    Canvas* MakeCanvas() {
        GameObject* go = CreateUIObject("Canvas");
        go->AddComponent<CanvasScaler>();
        return go->AddComponent<Canvas>();
    }
    // Position and size are in canvas units, which equal pixels only while the scale factor is 1.
    RectTransform* Child(Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos,
                         Vector2 size) {
        RectTransform* rt = RectOf(CreateUIObject("Child", parent));
        rt->SetAnchors(aMin, aMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
};

void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(UiLayoutTest, RectTransformReplacesTheTransformAndKeepsTheHierarchy) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Go", parent->transform());
    GameObject* child = GameObject::Create("Child", go->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    // Adding the component swaps the object's transform for a new one. The parent's child slot,
    // the child's parent link and the local position must all carry over, and code has to fetch
    // transform() again afterwards.
    RectTransform* rt = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(rt->parent(), parent->transform());
    EXPECT_EQ(child->transform()->parent(), rt);
    EXPECT_EQ(parent->transform()->GetChild(0), rt);
    EXPECT_EQ(rt->localPosition(), (Vector3{1, 2, 3}));
}

TEST_F(UiLayoutTest, AnchorsPivotAndOffsetsPlaceRectsInTheCanvas) {
    Canvas* canvas = MakeCanvas();
    canvas->Refresh();
    Transform* root = canvas->transform();
    ExpectRect(canvas->rectTransform()->worldRect(), 0, 0, 1080, 1920);

    struct Case {
        Vector2 aMin, aMax, pivot, pos, size;
        Rect world;
    };
    // In the first case the anchor is the screen centre (540, 960), and half of 200 x 100 is taken
    // off to reach (440, 910). In the second the top left corner lies at (20, 1920 - 30), so the
    // bottom is 1890 - 50 = 1840. With stretched anchors the size is added to the parent's: 1080 -
    // 40 = 1040 wide.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 1840, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1020, 10, 50, 50}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Child(root, c.aMin, c.aMax, c.pivot, c.pos, c.size);
        ExpectRect(rt->worldRect(), c.world.x, c.world.y, c.world.width, c.world.height);
        // Reading the position back must give the value that was set, whatever the anchors and
        // pivot.
        EXPECT_NEAR(rt->anchoredPosition().x, c.pos.x, 1e-3f);
        EXPECT_NEAR(rt->anchoredPosition().y, c.pos.y, 1e-3f);
    }

    // Offsets move the edges: a stretched rect inset by 10 left and 30 top.
    RectTransform* rt = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt->SetOffsetMin({10, 0});
    rt->SetOffsetMax({0, -30});
    // The width is 1080 - 10 and the height 1920 - 30; the two edges whose offsets stay zero do
    // not move.
    ExpectRect(rt->worldRect(), 10, 0, 1070, 1890);
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 0}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{0, -30}));
}

TEST_F(UiLayoutTest, ScalerMatchesWidthHeightOrBetween) {
    CanvasScaler s;
    struct Case {
        Vector2 screen;
        float match;
        float factor;
    };
    // Match 0 uses the width ratio and match 1 the height ratio, against 1080 x 1920. Between them
    // the blend is geometric: for 2160 x 1920 the ratios are 2 and 1, and halfway gives the square
    // root of 2, not 1.5.
    const Case cases[] = {
        {{1080, 1920}, 0, 1},
        {{540, 960}, 0, 0.5f},
        {{1920, 1080}, 0, 1920.0f / 1080},
        {{1920, 1080}, 1, 0.5625f},
        {{2160, 1920}, 0.5f, 1.41421356f},
    };
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFactorFor(c.screen), c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    // Expand takes the smaller ratio, 1080 / 1920, and ignores the match value. That is still 0.5
    // from the last case and would give 1 here.
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_NEAR(s.ScaleFactorFor({1920, 1080}), 0.5625f, 1e-4f);
    // With a constant pixel size the set factor is returned as it is, whatever the screen.
    s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    s.scaleFactor = 2;
    EXPECT_EQ(s.ScaleFactorFor({1920, 1080}), 2);
}

TEST_F(UiLayoutTest, ResizingTheScreenKeepsAnchoredPositionsButNotTweenedOffsets) {
    Canvas* canvas = MakeCanvas();
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;  // landscape keeps the 1920 units of height
    canvas->Refresh();
    RectTransform* top = Child(canvas->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {600, 200});
    // Moving the local position also moves the anchored one, so the 25 units must survive the
    // resize below as anchored x.
    top->SetLocalPosition(top->localPosition() + Vector3{25, 0, 0});  // a slide moved it

    Screen::Set(1920, 1080, 96);
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5625f, 1e-4f);
    // The height stays 1920 units, so the wider screen shows up as more width: 1920 / 0.5625 is
    // about 3413 units.
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1920 / 0.5625f, 1e-2f);
    EXPECT_NEAR(top->anchoredPosition().x, 25, 1e-3f);
    EXPECT_NEAR(top->anchoredPosition().y, -100, 1e-3f);
    // In pixels: the top edge sits 100 units (56.25 px) below the screen's top.
    EXPECT_NEAR(top->worldRect().max().y, 1080 - 56.25f, 1e-2f);
}

TEST_F(UiLayoutTest, AChangedRectLaysOutEveryRectThatDependsOnIt) {
    Canvas* canvas = MakeCanvas();
    canvas->Refresh();
    RectTransform* panel = Child(canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* box = Child(panel, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 200});
    RectTransform* pinned = Child(box, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    // Checks both the stored anchored position and the resulting world edges, since a rect can
    // keep the first while its place on screen is stale. The scale factor is read at each call
    // because it changes with the screen.
    auto expectPinned = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(pinned->anchoredPosition().x, -10, 1e-3f);
        EXPECT_NEAR(pinned->anchoredPosition().y, -10, 1e-3f);
        const float inset = 10 * canvas->scaleFactor();  // pixels
        EXPECT_NEAR(pinned->worldRect().max().x, box->worldRect().max().x - inset, 1e-2f);
        EXPECT_NEAR(pinned->worldRect().max().y, box->worldRect().max().y - inset, 1e-2f);
    };
    Frames(1);

    // Only the parent's size changes here, not the screen, so the layout has to start from this
    // rect.
    box->SetSizeDelta({400, 300});
    Frames(1);
    expectPinned("a fixed-size rect resized by code");

    // The change has to pass through three levels: the stretched panel follows the canvas, the box
    // follows the panel's corner, and the pinned rect follows the box.
    Screen::Set(1920, 1080, 96);
    Frames(1);
    EXPECT_NEAR(box->worldRect().max().x, 1920 - 20 * canvas->scaleFactor(), 1e-2f) << "through the panel";
    EXPECT_NEAR(box->worldRect().max().y, 1080 - 20 * canvas->scaleFactor(), 1e-2f);
    expectPinned("the screen turned");

    // Placed by its local position alone, a frame before its parent changes: it keeps that place.
    RectTransform* late = RectOf(CreateUIObject("Late", box));
    late->SetLocalPosition({5, -5, 0});
    const Vector2 placed = late->anchoredPosition();
    Frames(1);
    // Pivot and size change together before one frame. The pinned checks compare with the box's
    // own edges, so they hold wherever the box ends up.
    box->SetPivot({0, 0});
    box->SetSizeDelta({600, 100});
    Frames(1);
    EXPECT_NEAR(late->anchoredPosition().x, placed.x, 1e-3f);
    EXPECT_NEAR(late->anchoredPosition().y, placed.y, 1e-3f);
    expectPinned("pivot and size changed");
}

TEST_F(UiLayoutTest, ReparentingKeepsTheWorldPositionWithoutAShiftLater) {
    Canvas* canvas = MakeCanvas();
    canvas->Refresh();
    RectTransform* a = Child(canvas->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {10, 10});
    RectTransform* target = Child(canvas->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {10, 10});
    a->SetParent(target, true);
    // Frames run so that a later layout would show a stale anchored position: reusing (100, 100)
    // from the target's lower left corner (975, 1815) would put the rect at (1075, 1915).
    Frames(2);
    EXPECT_NEAR(a->position().x, 100, 1e-3f);
    EXPECT_NEAR(a->position().y, 100, 1e-3f);
}

TEST_F(UiLayoutTest, ScreenPointsMapOntoOverlayAndCameraCanvases) {
    Canvas* overlay = MakeCanvas();
    Screen::Set(540, 960, 96);
    overlay->Refresh();
    Vector3 w = RectTransformUtility::ScreenToCanvasWorld(*overlay, {270, 480});
    EXPECT_NEAR(w.x, 270, 1e-3f);
    EXPECT_NEAR(w.y, 480, 1e-3f);
    Vector2 local;
    // Local points count from the centre of the canvas in units. At this size the scale is 0.5, so
    // the top right corner is (540 - 270) / 0.5 = 540 across and (960 - 480) / 0.5 = 960 up.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(overlay->rectTransform(), {540, 960},
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 540, 1e-2f);  // half of 1080 reference units
    EXPECT_NEAR(local.y, 960, 1e-2f);

    GameObject* camGo = GameObject::Create("Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition({0, 5, -10});
    Canvas* camCanvas = MakeCanvas();
    camCanvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    camCanvas->SetWorldCamera(cam);
    // The camera stands at z = -10 and looks along +z, so a distance of 10 puts the canvas plane
    // at z = 0.
    camCanvas->SetPlaneDistance(10);
    camCanvas->Refresh();
    // The screen centre lies on the camera axis; a corner maps back onto the same screen point.
    Vector3 centre = RectTransformUtility::ScreenToCanvasWorld(*camCanvas, {270, 480});
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, 5, 1e-3f);
    EXPECT_NEAR(centre.z, 0, 1e-3f);
    Vector3 corner = RectTransformUtility::ScreenToCanvasWorld(*camCanvas, {0, 0});
    Vector2 back = RectTransformUtility::WorldToScreenPoint(cam, corner);
    EXPECT_NEAR(back.x, 0, 1e-2f);
    EXPECT_NEAR(back.y, 0, 1e-2f);
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(camCanvas->rectTransform(), {10, 10}, cam));
}

TEST_F(UiLayoutTest, NestedCanvasGroupsCombine) {
    GameObject* outer = CreateUIObject("Outer");
    GameObject* inner = CreateUIObject("Inner", outer->transform());
    GameObject* leaf = CreateUIObject("Leaf", inner->transform());
    CanvasGroup* og = outer->AddComponent<CanvasGroup>();
    CanvasGroup* ig = inner->AddComponent<CanvasGroup>();
    og->SetAlpha(0.5f);
    ig->SetAlpha(0.5f);
    ig->SetInteractable(false);
    // Alphas multiply (0.5 x 0.5), while a single group that is not interactable is enough to
    // switch the leaf off.
    CanvasGroupState s = EffectiveCanvasGroupState(leaf->transform());
    EXPECT_FLOAT_EQ(s.alpha, 0.25f);
    EXPECT_FALSE(s.interactable);
    EXPECT_TRUE(s.blocksRaycasts);

    og->SetBlocksRaycasts(false);
    EXPECT_FALSE(EffectiveCanvasGroupState(leaf->transform()).blocksRaycasts);
    // The walk up now stops at the inner group, so the outer alpha and its refusal to block no
    // longer count.
    ig->SetIgnoreParentGroups(true);
    s = EffectiveCanvasGroupState(leaf->transform());
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_TRUE(s.blocksRaycasts);
    // A disabled group loses its ignore flag too, which lets the outer group's setting through
    // again.
    ig->SetEnabled(false);
    EXPECT_FALSE(EffectiveCanvasGroupState(leaf->transform()).blocksRaycasts);
}

}  // namespace
