/*
 * Checks how UI hits and clicks are resolved: which graphics lie under a screen point and in what
 * order, when canvas groups let a point through, and which press and release pairs reach a button.
 * The fixture puts one event system and one canvas in the test world, and the tests fill the
 * canvas with boxes at known pixels. They then query points directly, or play a scripted input
 * while frames run. Clicks on the boxes' buttons gather in one list, so its content and order show
 * what was clicked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class UiEventSystemTest : public testing_support::WorldTest {
  protected:
    // No CanvasScaler is added, so one canvas unit is one pixel and rects and query points can use
    // the same numbers.
    UiEventSystemTest() {
        Screen::Set(1080, 1920, 440);
        events_ = GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
        canvas_ = CreateUIObject("Canvas")->AddComponent<Canvas>();
        canvas_->Refresh();
    }

    // An image at a rect of the canvas (pixels), optionally a button.
    GameObject* Box(Transform* parent, Rect r, bool button) {
        GameObject* go = CreateUIObject("Box", parent);
        RectTransform* rt = RectOf(go);
        // With anchors and pivot at the parent's lower left corner, the anchored position is the
        // box's own lower left corner and the size delta is its full size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.position());
        // The Image is the graphic that a raycast reports, so a box counts as UI with or without a
        // button.
        go->AddComponent<Image>();
        if (button) {
            auto* b = go->AddComponent<Button>();
            b->onClick.AddListener([this, go] { clicks_.push_back(go); });
        }
        return go;
    }

    // Stretched over the whole canvas but without a graphic, so only boxes placed inside it can be
    // hit.
    GameObject* FullPanel() {
        GameObject* panel = CreateUIObject("Panel", canvas_->transform());
        RectOf(panel)->SetAnchors({0, 0}, {1, 1});
        RectOf(panel)->SetSizeDelta({0, 0});
        RectOf(panel)->SetAnchoredPosition({0, 0});
        return panel;
    }

    // The script is installed while still empty; a test adds its events through the returned
    // pointer before it runs frames.
    std::shared_ptr<ScriptedInput> Script() {
        auto s = std::make_shared<ScriptedInput>();
        world().input().SetSource(s);
        return s;
    }

    UIEventSystem* events_;
    Canvas* canvas_;
    std::vector<GameObject*> clicks_;
};

TEST_F(UiEventSystemTest, TopmostHitFirstAcrossSiblingsAndCanvases) {
    GameObject* back = Box(canvas_->transform(), {0, 0, 500, 500}, false);
    GameObject* front = Box(canvas_->transform(), {100, 100, 100, 100}, false);
    // The point lies in both boxes (0 to 500 and 100 to 200), and the sibling created later comes
    // first.
    auto hits = events_->RaycastAll({150, 150});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic->gameObject(), front);
    EXPECT_EQ(hits[1].graphic->gameObject(), back);

    Canvas* above = CreateUIObject("Above")->AddComponent<Canvas>();
    // The higher sorting order puts everything on this canvas ahead of the fixture's canvas,
    // whatever the order within either.
    above->SetSortingOrder(5);
    above->Refresh();
    GameObject* top = Box(above->transform(), {0, 0, 200, 200}, false);
    EXPECT_EQ(events_->RaycastAll({150, 150})[0].graphic->gameObject(), top);

    // A graphic that is no raycast target drops out of the hits, so the next one below moves up to
    // first place.
    top->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(events_->RaycastAll({150, 150})[0].graphic->gameObject(), front);
    EXPECT_TRUE(events_->IsOverUI({400, 400}));
    EXPECT_FALSE(events_->IsOverUI({600, 600}));
}

TEST_F(UiEventSystemTest, ChildrenAreHitBeforeTheirParentsAndTheirParentsBeforeLaterSiblings) {
    GameObject* parent = Box(canvas_->transform(), {0, 0, 400, 400}, false);
    GameObject* child = Box(parent->transform(), {0, 0, 200, 200}, false);
    GameObject* grandchild = Box(child->transform(), {0, 0, 100, 100}, false);
    GameObject* later = Box(canvas_->transform(), {0, 0, 50, 50}, false);
    std::vector<GameObject*> order;
    for (const UIRaycastResult& hit : events_->RaycastAll({20, 20}))
        order.push_back(hit.graphic->gameObject());
    // This is the reverse of a depth-first walk: parent, child, grandchild, later becomes later,
    // grandchild, child, parent. The later sibling therefore comes before the whole earlier
    // subtree.
    EXPECT_EQ(order, (std::vector<GameObject*>{later, grandchild, child, parent}));
}

TEST_F(UiEventSystemTest, AGroupThatIgnoresItsParentsBlocksUnderAFadedPanel) {
    GameObject* panel = FullPanel();
    panel->AddComponent<CanvasGroup>()->SetAlpha(0);
    GameObject* inner = CreateUIObject("Inner", panel->transform());
    RectOf(inner)->SetAnchors({0, 0}, {1, 1});
    RectOf(inner)->SetSizeDelta({0, 0});
    RectOf(inner)->SetAnchoredPosition({0, 0});
    // Cuts the inner group off from the panel's zero alpha, so its box still blocks at (10, 10),
    // while the box directly under the panel at (510, 510) does not.
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Box(inner->transform(), {0, 0, 100, 100}, false);
    Box(panel->transform(), {500, 500, 100, 100}, false);
    EXPECT_TRUE(events_->IsOverUI({10, 10}));
    EXPECT_FALSE(events_->IsOverUI({510, 510}));
    inner->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(events_->IsOverUI({10, 10}));
}

TEST_F(UiEventSystemTest, CanvasGroupsDecideWhatBlocks) {
    GameObject* panel = FullPanel();
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Box(panel->transform(), {0, 0, 300, 300}, false);
    EXPECT_TRUE(EventSystem::IsScreenPointOverUI({10, 10}));

    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::IsScreenPointOverUI({10, 10}));
    group->SetBlocksRaycasts(true);
    // Zero alpha alone lets points through, even with blocking switched on; an alpha of 0.01 is
    // already enough to block again.
    group->SetAlpha(0);
    EXPECT_FALSE(EventSystem::IsScreenPointOverUI({10, 10}));
    group->SetAlpha(0.01f);
    EXPECT_TRUE(EventSystem::IsScreenPointOverUI({10, 10}));
    panel->SetActive(false);
    EXPECT_FALSE(EventSystem::IsScreenPointOverUI({10, 10}));
}

TEST_F(UiEventSystemTest, PointerQueryFollowsTheMouseAndEachFinger) {
    Box(canvas_->transform(), {0, 0, 300, 300}, false);
    auto s = Script();
    // The mouse is queried as pointer -1 and fingers by their own ids: the mouse and finger 4 are
    // inside the 300 pixel box, finger 3 is outside, and finger 7 never went down.
    s->MoveTo(0, {100, 100}, 0).FingerDown(0, 3, {900, 900}).FingerDown(0, 4, {50, 50});
    Frames(1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(4));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));

    // The mouse has not moved off the box; with the event system inactive the static query has
    // nothing to answer it and reports false.
    events_->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(-1));
}

TEST_F(UiEventSystemTest, AClickNeedsPressAndReleaseOverTheSameButton) {
    GameObject* a = Box(canvas_->transform(), {0, 0, 200, 200}, true);
    GameObject* b = Box(canvas_->transform(), {400, 0, 200, 200}, true);
    auto s = Script();
    s->Press(0.1, {50, 50}).Release(0.2);                             // click on a
    s->Press(0.3, {50, 50}).MoveTo(0.35, {450, 50}, 0).Release(0.4);  // press a, release over b: nothing
    s->Press(0.5, {50, 50}).MoveTo(0.55, {450, 50}, 0).MoveTo(0.6, {60, 60}, 0).Release(0.7);  // back over a
    s->Press(0.8, {800, 800}).MoveTo(0.85, {450, 50}, 0).Release(0.9);  // press on nothing
    s->FingerDown(1.0, 2, {450, 60}).FingerUp(1.1, 2);                  // a tap on b
    // Runs past the last scripted event at 1.1 s, so that every release has been handled before
    // the list is checked.
    Seconds(1.3f);
    EXPECT_EQ(clicks_, (std::vector<GameObject*>{a, a, b}));
    EXPECT_FALSE(a->GetComponent<Button>()->isPressed());
}

TEST_F(UiEventSystemTest, NonInteractableButtonsAndGroupsSwallowClicks) {
    GameObject* panel = FullPanel();
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    GameObject* a = Box(panel->transform(), {0, 0, 200, 200}, true);
    Button* button = a->GetComponent<Button>();
    group->SetInteractable(false);
    // Presses the button directly, without a pointer, so the refusal must come from the button and
    // its group rather than from the raycast.
    button->Press();
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(button->currentTint(), button->colors.disabledColor);
    // Still over UI: a non-interactable button keeps blocking touches meant for the game.
    EXPECT_TRUE(events_->IsOverUI({10, 10}));
    group->SetInteractable(true);
    button->SetInteractable(false);
    button->Press();
    EXPECT_TRUE(clicks_.empty());
    button->SetInteractable(true);
    button->Press();
    // Exactly one click: the two refused presses were dropped, not kept until the button became
    // interactable.
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(UiEventSystemTest, AButtonDestroyedByItsOwnClickIsNotTouchedAgain) {
    GameObject* a = Box(canvas_->transform(), {0, 0, 200, 200}, true);
    a->GetComponent<Button>()->onClick.AddListener([a] { Object::DestroyImmediate(a); });
    auto s = Script();
    // The first click is logged and destroys the button; the second press lands on the same spot,
    // finds no button there and must add nothing.
    s->Press(0.05, {50, 50}).Release(0.1).Press(0.15, {50, 50}).Release(0.2);
    Seconds(0.3f);
    EXPECT_EQ(clicks_.size(), 1u);
}

}  // namespace
