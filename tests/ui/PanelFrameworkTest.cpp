/*
 * Checks the panel base classes apart from the game: immediate show and hide, two kinds of fade,
 * slide and scale animations, and the registry of panels by id. MakePanel builds a panel in a
 * chosen canvas-group state, and ExpectGroup compares alpha and both input flags after a call or
 * after some simulated time. The two fade bases differ in a way the tests pin down: one keeps a
 * showing flag and ignores repeated requests, the other starts a new fade on every request.
 * Interrupted fades are the main concern, since a stale completion would change the flags of a
 * panel that has moved on.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "support/TestWorld.h"
#include "ui/FadePanelBase.h"
#include "ui/OrvPanelList.h"
#include "ui/SampleFadePanelBase.h"
#include "ui/UIPanelAnimations.h"

using namespace Orv::UI;

namespace {

// A fade ends by calling the virtual ShowPanel or HidePanel, so these counters tell how many fades
// reached their end, along with any direct calls.
class TestFadePanel : public FadePanelBase {
  public:
    int shows = 0, hides = 0;
    void ShowPanel() override {
        ++shows;
        FadePanelBase::ShowPanel();
    }
    void HidePanel() override {
        ++hides;
        FadePanelBase::HidePanel();
    }
};

class TestSamplePanel : public Orv::OfflineIncomeSystemSamples::FadePanelBase {};

class PanelFrameworkTest : public testing_support::WorldTest {
  protected:
    // The slide test changes the screen size, which is shared state, so the usual size is put back
    // for later tests.
    ~PanelFrameworkTest() override { engine::Screen::Set(1080, 1920, 440); }

    // A panel on a fresh object whose canvas group starts in the given state.
    template <class P, class... Animation>
    P* MakePanel(const std::string& id, float alpha, bool interactable, bool blocks) {
        // Everything is added while the object is inactive. The optional animation components go
        // on before the panel, so they are present when the panel is activated.
        engine::GameObject* go = engine::GameObject::CreateInactive("Panel");
        auto* group = go->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(alpha);
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(blocks);
        (go->AddComponent<Animation>(), ...);
        P* panel = go->AddComponent<P>();
        // The registry files a panel under its id on activation, so the id has to be set first.
        panel->PanelID = id;
        go->SetActive(true);
        return panel;
    }
    static engine::CanvasGroup* Group(engine::Component* c) { return c->GetComponent<engine::CanvasGroup>(); }
    static void ExpectGroup(engine::Component* c, float alpha, bool interactable, bool blocks) {
        engine::CanvasGroup* g = Group(c);
        EXPECT_NEAR(g->alpha(), alpha, 1e-3f);
        EXPECT_EQ(g->interactable(), interactable);
        EXPECT_EQ(g->blocksRaycasts(), blocks);
    }
};

TEST_F(PanelFrameworkTest, ImmediateShowHideAndToggleReadTheAlphaAlone) {
    OrvPanel* faint = MakePanel<OrvPanel>("None", 0.01f, false, false);
    faint->ShowPanel();
    ExpectGroup(faint, 0.01f, false, false);  // partly visible counts as shown
    faint->TogglePanel();
    ExpectGroup(faint, 0, false, false);

    OrvPanel* stale = MakePanel<OrvPanel>("None", 0, true, true);
    stale->HidePanel();
    ExpectGroup(stale, 0, true, true);  // alpha 0 counts as hidden, whatever the flags say
    // Toggle decides by alpha too: at 0 it shows the panel and at 1 it hides it, this time
    // clearing the stale flags.
    stale->TogglePanel();
    ExpectGroup(stale, 1, true, true);
    stale->TogglePanel();
    ExpectGroup(stale, 0, false, false);
}

TEST_F(PanelFrameworkTest, FadeRacesKillTheRunningFadeAndItsCompletion) {
    auto* panel = MakePanel<TestFadePanel>("None", 0, false, false);
    panel->ShowPanelAnimated();
    Seconds(0.25f);
    panel->ShowPanelAnimated();  // already showing: no second fade
    Seconds(0.1f);
    // The first fade has run 0.35 of its 0.5 s, giving 0.7. Had the second call restarted it from
    // 0.5, the alpha would be 0.6 and fall outside the tolerance.
    EXPECT_NEAR(Group(panel)->alpha(), 0.7f, 0.05f);
    EXPECT_FALSE(Group(panel)->interactable());  // usable only when the fade in ends

    panel->HidePanelAnimated();
    // The fade out starts from the alpha reached, about 0.7, and still takes the full 0.5 s, so
    // halfway it stands near 0.35.
    const float reached = Group(panel)->alpha();
    Seconds(0.25f);
    EXPECT_NEAR(Group(panel)->alpha(), reached * 0.5f, 0.05f);
    Seconds(0.3f);
    ExpectGroup(panel, 0, false, false);
    EXPECT_EQ(panel->shows, 0);  // the killed fade in never completed
    EXPECT_EQ(panel->hides, 1);
    EXPECT_FALSE(panel->IsPanelShowing());

    panel->ShowPanelAnimated();
    Seconds(0.55f);
    ExpectGroup(panel, 1, true, true);
    EXPECT_EQ(panel->shows, 1);
    // A fade out stays interactive until its end.
    panel->HidePanelAnimated();
    Seconds(0.25f);
    EXPECT_TRUE(Group(panel)->interactable());
}

TEST_F(PanelFrameworkTest, HideAnimatedOnAPanelNeverShownDoesNothing) {
    auto* panel = MakePanel<TestFadePanel>("None", 0.6f, true, true);
    // The panel is visible at 0.6 but was never shown through its own methods, so its showing flag
    // is false and the animated hide returns without starting a fade.
    panel->HidePanelAnimated();
    Seconds(0.6f);
    ExpectGroup(panel, 0.6f, true, true);
    EXPECT_EQ(panel->hides, 0);
    // The immediate operations keep the flag in step and ignore the alpha.
    panel->ShowPanel();
    EXPECT_TRUE(panel->IsPanelShowing());
    panel->HidePanel();
    EXPECT_FALSE(panel->IsPanelShowing());
    ExpectGroup(panel, 0, false, false);
}

TEST_F(PanelFrameworkTest, SampleFadeSetsTheFlagsOnlyAtTheEndAndRepeatsEveryRequest) {
    auto* panel = MakePanel<TestSamplePanel>("None", 0, false, false);
    panel->ShowPanelAnimated();
    Seconds(0.25f);
    ExpectGroup(panel, 0.5f, false, false);
    panel->ShowPanelAnimated();  // no flag: fades again from where it is
    Seconds(0.3f);
    // The repeated request starts a full 0.5 s fade from 0.5, so 0.3 s later the alpha is about
    // 0.8. The first fade would have been finished by now.
    EXPECT_LT(Group(panel)->alpha(), 1.0f);
    Seconds(0.25f);
    ExpectGroup(panel, 1, true, true);
    panel->HidePanelAnimated();
    Seconds(0.25f);
    // Halfway through the fade out the flags are still set; they are cleared only on completion.
    ExpectGroup(panel, 0.5f, true, true);
    panel->ShowPanelAnimated();  // kills the fade out: its completion never clears the flags
    Seconds(0.6f);
    ExpectGroup(panel, 1, true, true);
}

TEST_F(PanelFrameworkTest, SlideTargetsUseWholeHalfWidthsAndTheFullWidthVertically) {
    struct Case {
        int width;
        bool vertical;
        int direction;
        float moved;
    };
    // The half width is an integer division: 1081 / 2 moves the panel by 540, not 540.5. Vertical
    // slides also use the width, here 1081, and not the height of 1920.
    const Case cases[] = {
        {1081, false, -1, -540}, {1080, false, 1, 540}, {1081, true, 1, 1081}, {1081, true, -1, -1081}};
    for (const Case& c : cases) {
        engine::Screen::Set(c.width, 1920, 440);
        OrvPanel* panel = c.vertical
                              ? MakePanel<OrvPanel, VerticalSlidePanelAnimation>("None", 1, true, true)
                              : MakePanel<OrvPanel, HorizontalSlideUIPanelAnimation>("None", 1, true, true);
        // The direction is set after activation, which works because it is read when a slide
        // starts.
        if (c.vertical)
            panel->GetComponent<VerticalSlidePanelAnimation>()->direction =
                static_cast<VerticalSlidePanelAnimation::Direction>(c.direction);
        else
            panel->GetComponent<HorizontalSlideUIPanelAnimation>()->direction =
                static_cast<HorizontalSlideUIPanelAnimation::Direction>(c.direction);
        // Starting away from the origin shows that the slide out is relative: with -540 the x goes
        // from 7 to -533, and with 1081 the y goes from 3 to 1084.
        panel->transform()->SetLocalPosition({7, 3, 0});
        panel->HidePanel();
        Seconds(0.5f);
        panel->ShowPanel();  // alpha still 1 during the slide out: ignored
        // Together with the 0.5 s before, this passes the one-second slide, whose end hides the
        // canvas group. Had the show in between been accepted, the panel would not end up hidden.
        Seconds(0.55f);
        const engine::Vector3 p = panel->transform()->localPosition();
        EXPECT_FLOAT_EQ(c.vertical ? p.y : p.x, (c.vertical ? 3 : 7) + c.moved) << c.width;
        ExpectGroup(panel, 0, false, false);

        panel->ShowPanel();  // visible and interactive at once, then slides home
        ExpectGroup(panel, 1, true, true);
        Seconds(1.05f);
        // Home is position 0 on the sliding axis, not the 7 or 3 the panel started from.
        EXPECT_NEAR(
            c.vertical ? panel->transform()->localPosition().y : panel->transform()->localPosition().x, 0,
            1e-4f);
    }
}

TEST_F(PanelFrameworkTest, ScaleAnimationGrowsFromNothingAndShrinksAway) {
    OrvPanel* panel = MakePanel<OrvPanel, ScaleUIPanelAnimation>("None", 0, false, false);
    panel->ShowPanel();
    ExpectGroup(panel, 1, true, true);
    // The group is visible and usable at once, but the scale is set to zero in the same call, so
    // the panel does not flash at full size before growing.
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::zero());
    Seconds(1.05f);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::one());
    panel->HidePanel();
    Seconds(0.5f);
    // The alpha stays at 1 while the panel shrinks; hiding the group earlier would make the
    // animation invisible.
    EXPECT_EQ(Group(panel)->alpha(), 1.0f);
    Seconds(0.55f);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::zero());
    ExpectGroup(panel, 0, false, false);
}

TEST_F(PanelFrameworkTest, AnimationsAnswerThePanelEventsWhileActive) {
    OrvPanel* panel = MakePanel<OrvPanel, ScaleUIPanelAnimation>("None", 0, false, false);
    // Raising the event directly, without ShowPanel, proves that the animation listens to it by
    // itself.
    panel->OnPanelShown.Raise();
    ExpectGroup(panel, 1, true, true);
    panel->GetComponent<ScaleUIPanelAnimation>()->SetEnabled(false);
    panel->OnPanelHide.Raise();
    // Longer than the one-second shrink, so an animation that still listened while disabled would
    // have hidden the panel by now.
    Seconds(1.1f);
    ExpectGroup(panel, 1, true, true);
}

TEST_F(PanelFrameworkTest, TheRegistryKeepsTheLastPanelOfAnIdAndHandsOutFreshIdLists) {
    OrvPanel* first = MakePanel<OrvPanel>(OrvPanelList::DebugPanel, 0, false, false);
    EXPECT_EQ(OrvPanelList::OrvPanels()[OrvPanelList::DebugPanel].get(), first);
    OrvPanel* second = MakePanel<OrvPanel>(OrvPanelList::DebugPanel, 0, false, false);
    EXPECT_EQ(OrvPanelList::OrvPanels()[OrvPanelList::DebugPanel].get(), second);
    // The entry becomes empty when its panel is destroyed; it does not fall back to the first
    // panel, which still exists.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_FALSE(OrvPanelList::OrvPanels()[OrvPanelList::DebugPanel]);

    std::vector<std::string> ids = OrvPanelList::PanelIDs();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.front(), "None");
    EXPECT_EQ(ids[1], "JoysticPanel");
    EXPECT_EQ(ids.back(), "AchivementPanel");
    // The caller owns its copy, so adding to it must not lengthen the list handed out next.
    ids.push_back("Extra");
    EXPECT_EQ(OrvPanelList::PanelIDs().size(), 12u);
}

TEST_F(PanelFrameworkTest, FadeTweenIdsAreTheInstanceIdAndSuffix) {
    auto* panel = MakePanel<TestFadePanel>("None", 0, false, false);
    panel->ShowPanelAnimated();
    // The instance id in front keeps the fades of two panels apart, so killing one by its id
    // leaves the other running.
    EXPECT_TRUE(engine::Tween::IsTweening(std::to_string(panel->GetInstanceID()) + "FadeTweenID"));
}

}  // namespace
