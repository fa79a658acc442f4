/*
 * Builds the game's interface in code as one tree of objects and supplies the pool entry for the
 * flying coin image. BuildOrvUI creates the root inactive, sets up the canvas, runs one builder
 * per group of panels and activates the root last, so the components get their pointers and
 * listeners before they wake. The coin icon made with the top bar is handed on to the floating
 * panel, so the top bar has to come first. Build order is also drawing order: later panels cover
 * earlier ones.
 */
#include "content/OrvUIScene.h"

#include "content/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIEventSystem.h"
#include "save/IdleStatTable.h"
#include "ui/ButtonPunches.h"
#include "ui/CoinPanel.h"
#include "ui/CustomIdleUpgradeButton.h"
#include "ui/CustomPanels.h"
#include "ui/DebugPanel.h"
#include "ui/FloatingCollectablePanel.h"
#include "ui/FlowPanels.h"
#include "ui/InitializePanel.h"
#include "ui/LevelEarningsText.h"
#include "ui/LevelLabels.h"
#include "ui/LevelLoadErrorPanel.h"
#include "ui/LevelLoadingPanel.h"
#include "ui/OfflineIncomePanel.h"
#include "ui/OrvPanelList.h"
#include "ui/RestartButton.h"
#include "ui/ResultPanels.h"
#include "ui/TrackProgressBar.h"
#include "ui/TutorialHandMotion.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::ui;
using namespace Orv::UI;

const Color kDim{0, 0, 0, 0.6f};
const Color kGold = Color::Hex(0xFFC83D);
const Color kGreen = Color::Hex(0x3DBE5A);
const Color kRed = Color::Hex(0xE5533D);
const Color kBlue = Color::Hex(0x3D8BE5);
const Color kGrey = Color::Hex(0x4A4A58);
// Anchors are fractions of the parent with y pointing up. At uses the same point as anchor and
// pivot, so offsets from kTopRight are negative to move inwards, and offsets from kBottom measure
// to the bottom edge of the element.
const Vector2 kTopRight{1, 1}, kTopLeft{0, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
// The width of a loading knob at scale 1: a scale of 0.3 gives 360 units and a scale of 30 gives
// 36000.
constexpr float kKnobSize = 1200.0f;

// The panel component on a fresh group object (hidden), with its id.
template <class P>
P* Panel(const std::string& name, Transform* parent, const Place& place, const std::string& id) {
    // The false keeps the group inactive, so the id below is in place before the panel is first
    // shown. Several panels pass "None", so that id does not single one out.
    GameObject* go = Group(name, parent, place, false);
    P* panel = go->AddComponent<P>();
    panel->PanelID = id;
    return panel;
}

// Both BuildOrvUI and UiPools call this, in whichever order the boot code reaches them; the early
// return makes the second call do nothing.
void RegisterFloatingMoneyImage() {
    if (engine::TemplateRegistry::Find(kFloatingMoneyImageTemplate)) return;
    engine::TemplateRegistry::Register({kFloatingMoneyImageTemplate, [](GameObject& root) {
                                            auto* rt = root.AddComponent<engine::RectTransform>();
                                            // The same 90 x 90 as MoneyIcon in the top bar, so a
                                            // flying coin matches the icon it lands on.
                                            rt->SetSizeDelta({90, 90});
                                            AddImage(&root, "CoinIcon", kGold, false);
                                        }});
}

// Returns the icon's transform through moneyIcon because BuildFloatingPanel needs it later; both
// out parameters are set on every call.
void BuildTopBar(Transform* canvas, CoinPanel*& coinPanel, Transform*& moneyIcon) {
    // Anchored to both top corners, so the width of 0 is added to the canvas width: the bar spans
    // the screen and is 200 tall.
    GameObject* bar = Rect("TopBar", canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}});
    GameObject* level =
        Label("LevelText", bar->transform(), At(kTop, {0, -170}, {500, 90}), "Level 1", 64)->gameObject();
    level->AddComponent<LevelTextController>();

    // Two panels are nested here: the outer one carries the dim backing and starts hidden, the
    // inner one holds the balance. The inner one is made with Rect because it also needs a
    // CanvasGroup, so its id is set by hand.
    auto* coins = Panel<CustomCoinPanel>("CustomCoinPanel", bar->transform(),
                                         At(kTopRight, {-40, -50}, {330, 100}), "None");
    AddImage(coins->gameObject(), "CounterBar", kDim, false);
    GameObject* counter = Rect("CoinPanel", coins->transform(), Stretch());
    counter->AddComponent<engine::CanvasGroup>();
    coinPanel = counter->AddComponent<CoinPanel>();
    coinPanel->PanelID = "None";
    GameObject* icon = Rect("MoneyIcon", counter->transform(), At({0, 0.5f}, {10, 0}, {90, 90}));
    AddImage(icon, "CoinIcon", kGold, false);
    moneyIcon = icon->transform();
    // Stretched over the counter with 110 taken off the width and a shift of 50 to the right,
    // which leaves 105 free on the left and 5 on the right. The icon ends at 10 + 90 = 100, so the
    // number starts just clear of it.
    coinPanel->BalanceTextMesh = Label("BalanceText", counter->transform(),
                                       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-110, 0}}, "0", 56, kGold);
}

// The title and the drag hint are sibling panels with ids of their own, so one can be shown
// without the other.
void BuildStartScreen(Transform* canvas) {
    auto* start = Panel<GameStartPanel>("GameStartPanel", canvas, Stretch(), OrvPanelList::GameStartPanel);
    Label("TitleText", start->transform(), At(kTop, {0, -330}, {1000, 160}), "", 110)
        ->gameObject()
        ->AddComponent<GameTitleTextController>();
    // Under the title, clear of the gun, which stands in the lower half at every aspect.
    Label("TapToPlayText", start->transform(), At(kTop, {0, -540}, {900, 100}), "TAP TO PLAY", 72);

    // The hint sits between the upgrade buttons and the gun: a hand sliding along a drag path, its text
    // just above the buttons.
    auto* tutorial = Panel<TutorialPanel>("TutorialPanel", canvas, Stretch(), OrvPanelList::TutorialPanel);
    AddImage(Rect("DragPath", tutorial->transform(), At(kBottom, {0, 636}, {480, 12})), "RoundedBar",
             Color(1, 1, 1, 0.45f), false);
    // An empty pivot object that carries the motion, so the dot and the hand below it move as one.
    // Its centre is at 637 + 5 = 642, the same height as the middle of the path, 636 + 6.
    GameObject* hand = Rect("HandIcon", tutorial->transform(), At(kBottom, {0, 637}, {10, 10}));
    hand->AddComponent<TutorialHandMotion>();
    AddImage(Rect("TouchDot", hand->transform(), At(kCentre, {0, 0}, {56, 56})), "Dot", Color(1, 1, 1, 0.5f),
             false);
    // The picture is centred 68 below the dot and is 170 tall, so its top edge reaches 17 above
    // the dot's centre and the finger end overlaps the dot.
    AddImage(Rect("Hand", hand->transform(), At(kCentre, {14, -68}, {170, 170})), "TutorialHand",
             Color::white(), false);
    // The upgrade panel ends at 60 + 330 = 390, so the text starts 5 above it. Moving or growing
    // that panel means moving this hint as well.
    Label("HintText", tutorial->transform(), At(kBottom, {0, 395}, {900, 70}), "Drag to steer your gun", 52);
}

void BuildUpgradeButtons(Transform* canvas) {
    auto* panel = Panel<CustomIdleUpgradePanel>("CustomIdleUpgradePanel", canvas,
                                                {{0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 330}}, "None");
    // The rows below point into this table, so it has to stay alive until the loop is done.
    const Orv::IncrimantalIdleSystem::IdleStatTable stats = Orv::IncrimantalIdleSystem::LoadIdleStats();
    struct Row {
        const char* name;
        const Orv::IncrimantalIdleSystem::IdleStat* stat;
        float x;
        Color color;
    };
    // Buttons 300 wide at a spacing of 330 leave gaps of 30 and span -480 to 480, which fits the
    // 1080 reference width with 60 to spare on each side.
    const Row rows[] = {{"IncomeButton", &stats.Income, -330, kGreen},
                        {"FireRateButton", &stats.FireRate, 0, kBlue},
                        {"ShootRangeButton", &stats.ShootRange, 330, kRed}};
    for (const Row& row : rows) {
        auto* button = MakeButton(row.name, panel->transform(), At(kBottom, {row.x, 0}, {300, 320}),
                                  "UpgradeButton", row.color, "");
        GameObject* go = button->gameObject();
        auto* upgrade = go->AddComponent<CustomIdleUpgradeButton>();
        upgrade->idleStat = *row.stat;
        // The event component is chosen by the address of the stat, not by its contents, so stats
        // with equal values are still told apart. The last branch takes whatever is left: a fourth
        // row would get UpgradeShootRange unless it had a branch of its own.
        if (row.stat == &stats.Income)
            upgrade->IdleStatGlobalEvent = go->AddComponent<UpgradeIncome>();
        else if (row.stat == &stats.FireRate)
            upgrade->IdleStatGlobalEvent = go->AddComponent<UpgradeFireRate>();
        else
            upgrade->IdleStatGlobalEvent = go->AddComponent<UpgradeShootRange>();
        // The three texts start empty and are reached through the component's pointers. Measured
        // from the bottom of the 320 button they take 230 to 300, 125 to 215 and 20 to 90, so they
        // do not overlap.
        upgrade->StatIDText = Label("StatIDText", go->transform(), At(kTop, {0, -20}, {280, 70}), "", 44);
        upgrade->StatLevelText =
            Label("StatLevelText", go->transform(), At(kCentre, {0, 10}, {280, 90}), "", 72);
        upgrade->StatCostText =
            Label("StatCostText", go->transform(), At(kBottom, {0, 20}, {280, 70}), "", 48, kGold);
        auto* punch = go->AddComponent<CustomButtonPunch>();
        punch->PunchScale = {1, 1, 1};
        punch->PunchStrength = 0.1f;
        punch->PunchDuration = 0.3f;
    }
}

void BuildInGame(Transform* canvas) {
    auto* inGame = Panel<InGamePanel>("InGamePanel", canvas, Stretch(), OrvPanelList::InGamePanel);
    // The button is itself a RestartButton, so no click listener is added here, unlike the next,
    // retry and collect buttons.
    auto* restart =
        MakeButton<RestartButton>("RestartButton", inGame->transform(), At(kTopLeft, {40, -50}, {130, 130}),
                                  "RestartButton", Color::white(), "");
    restart->gameObject()->AddComponent<ButtonPunch>();

    // Fits between the level label, which ends 170 + 90 = 260 below the top, and the play time,
    // which starts at 308: the bar takes 272 to 292.
    GameObject* bar = Rect("TrackProgress", inGame->transform(), At(kTop, {0, -272}, {600, 20}));
    AddImage(bar, "RoundedBar", kDim, false);
    engine::Image* fill =
        AddImage(Rect("TrackProgressFill", bar->transform(), Stretch()), "RoundedBar", kGold, false);
    // A filled image shows only a share of itself, so progress can change without resizing the
    // stretched rect.
    fill->SetType(engine::Image::Type::Filled);
    bar->AddComponent<TrackProgressBar>()->Fill = fill;

    auto* custom = Panel<CustomInGamePanel>("CustomInGamePanel", canvas, Stretch(), "None");
    Label("PlayTimeText", custom->transform(), At(kTop, {0, -308}, {400, 60}), "Not Started", 40)
        ->gameObject()
        ->AddComponent<LevelTimeCounter>();
}

void BuildFloatingPanel(Transform* canvas, Transform* moneyIcon) {
    // Made with Rect and not with Panel, so it gets no panel id and is not hidden here.
    GameObject* go = Rect("FloatingCollectablePanel", canvas, Stretch());
    auto* panel =
        go->AddComponent<Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectablePanel>();
    // On the coin icon: its centre sits 40 + 330 - 10 - 45 units left of the top-right corner, 50 + 50 down.
    GameObject* target =
        Rect("MoneyMoveTarget", go->transform(), {kTopRight, kTopRight, kCentre, {-315, -100}, {10, 10}});
    // The target has fixed offsets of its own and does not follow the icon: moving the coin panel
    // or resizing its icon in BuildTopBar means changing the numbers above too.
    panel->CollectableImageMoveTarget = target->transform();
    panel->MoneyImage = moneyIcon;
}

void BuildResults(Transform* canvas) {
    auto* block = Panel<BlockInputPanel>("BlockInputPanel", canvas, Stretch(), OrvPanelList::BlockInputPanel);
    // Fully transparent, but the last argument makes it catch presses, so it blocks what lies
    // beneath without being seen. The result panels are built after it and lie above it, which
    // keeps their buttons usable.
    AddImage(block->gameObject(), "", Color::clear(), true);

    auto* success = Panel<SuccessPanel>("SuccessPanel", canvas, Stretch(), "None");
    // The dim layer covers the screen and catches presses, so a tap beside the button does not
    // reach the panels underneath.
    AddImage(success->gameObject(), "", kDim, true);
    Label("TitleText", success->transform(), At(kCentre, {0, 300}, {1000, 160}), "LEVEL COMPLETE", 100,
          kGold);
    Label("EarnedCaption", success->transform(), At(kCentre, {0, 120}, {600, 70}), "EARNED", 52);
    Label("EarnedText", success->transform(), At(kCentre, {0, 10}, {800, 140}), "+0", 110, kGold)
        ->gameObject()
        ->AddComponent<LevelEarningsText>();
    auto* next = MakeButton("NextButton", success->transform(), At(kCentre, {0, -350}, {520, 170}),
                            "ButtonGreen", kGreen, "NEXT");
    // The listener holds a plain pointer to the panel. The button is a child of that panel, which
    // ties their lifetimes together; a button placed elsewhere would lose that.
    next->onClick.AddListener([success] { success->NextButton(); });
    next->gameObject()->AddComponent<ButtonPunch>();

    auto* fail = Panel<FailPanel>("FailPanel", canvas, Stretch(), "None");
    AddImage(fail->gameObject(), "", kDim, true);
    Label("TitleText", fail->transform(), At(kCentre, {0, 300}, {1000, 160}), "LEVEL FAILED", 100, kRed);
    auto* retry = MakeButton("RetryButton", fail->transform(), At(kCentre, {0, -350}, {520, 170}),
                             "ButtonRed", kRed, "RETRY");
    retry->onClick.AddListener([fail] { fail->RetryButton(); });
    retry->gameObject()->AddComponent<ButtonPunch>();
}

void BuildOfflineIncome(Transform* canvas) {
    auto* panel = Panel<Orv::OfflineIncomeSystemSamples::OfflineIncomePanel>("OfflineIncomePanel", canvas,
                                                                             Stretch(), "None");
    // Covers the whole canvas and catches presses, so the rest of the interface cannot be used
    // behind the window while this panel is open.
    AddImage(panel->gameObject(), "", kDim, true);
    GameObject* window = Rect("Window", panel->transform(), At(kCentre, {0, 0}, {900, 820}));
    AddImage(window, "WindowPanel", kGrey, true);
    Label("TitleText", window->transform(), At(kTop, {0, -60}, {860, 110}), "WHILE YOU WERE AWAY", 64);
    AddImage(Rect("MoneyIcon", window->transform(), At(kCentre, {-180, 60}, {140, 140})), "CoinIcon", kGold,
             false);
    panel->IncomeTextMesh =
        Label("IncomeText", window->transform(), At(kCentre, {90, 60}, {420, 140}), "0", 96, kGold);
    auto* collect = MakeButton("CollectButton", window->transform(), At(kBottom, {0, 70}, {520, 170}),
                               "ButtonGreen", kGreen, "COLLECT");
    // The amount itself is not passed along: the panel is only told that the button was pressed.
    collect->onClick.AddListener([panel] { panel->Collect(); });
    collect->gameObject()->AddComponent<ButtonPunch>();
}

void BuildDebug(Transform* canvas) {
    auto* debug = Panel<DebugPanel>("DebugPanel", canvas, Stretch(), OrvPanelList::DebugPanel);
    // A band across the full width, 760 tall. The outer rows of buttons reach 255 + 65 = 320 from
    // the centre, which leaves a margin of 60 above and below. Presses outside the band are not
    // caught by it.
    AddImage(Rect("Background", debug->transform(), {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 760}}),
             "", kDim, true);
    struct Entry {
        const char* name;
        const char* text;
        Vector2 position;
        // A plain function pointer: the lambdas in the table capture nothing and get the panel as
        // an argument, so they convert to it.
        void (*press)(DebugPanel*);
    };
    const Entry entries[] = {
        // A grid of three columns 330 apart and rows 170 apart; every button is 300 x 130.
        {"TimeScaleDownButton", "-", {-330, 255}, [](DebugPanel* p) { p->DecreaseTimeScale(); }},
        {"TimeScaleUpButton", "+", {330, 255}, [](DebugPanel* p) { p->IncreaseTimeScale(); }},
        {"ResetTimeButton", "x1", {0, 85}, [](DebugPanel* p) { p->ResetTime(); }},
        {"PreviousLevelButton", "PREV", {-330, -85}, [](DebugPanel* p) { p->LoadPreviousLevel(); }},
        {"RestartLevelButton", "RESTART", {0, -85}, [](DebugPanel* p) { p->RestartLevel(); }},
        {"NextLevelButton", "NEXT", {330, -85}, [](DebugPanel* p) { p->LoadNextLevel(); }},
        {"FailButton", "FAIL", {-330, -255}, [](DebugPanel* p) { p->CompilateStage(false); }},
        {"CompleteButton", "COMPLETE", {330, -255}, [](DebugPanel* p) { p->CompilateStage(true); }},
    };
    for (const Entry& e : entries) {
        auto* button = MakeButton(e.name, debug->transform(), At(kCentre, e.position, {300, 130}),
                                  "ButtonGrey", kGrey, e.text);
        // The function pointer is captured by value because the entries are local and gone when
        // this function returns; a reference to e would dangle by the time of a click.
        button->onClick.AddListener([debug, press = e.press] { press(debug); });
    }
    // Takes the middle place of the top row, which the table leaves free between the minus and
    // plus buttons.
    debug->TimeScaleText =
        Label("TimeScaleText", debug->transform(), At(kCentre, {0, 255}, {300, 130}), "1", 72);
}

void BuildLoading(Transform* canvas) {
    auto* loading =
        Panel<LevelLoadingPanel>("LevelLoadingPanel", canvas, Stretch(), OrvPanelList::LevelLoadingPanel);
    // Knobs big enough that the small step (0.3) is a ball the player sees rise, and the full one (30)
    // covers the tallest canvas.
    const Vector2 knob{kKnobSize, kKnobSize};
    GameObject* cutout = Rect("CutoutKnob", loading->transform(), At(kCentre, {0, 0}, knob));
    AddImage(cutout, "CircleCutout", Color::white(), false);
    // At scale zero the cutout shows nothing until its scale is changed.
    cutout->transform()->SetLocalScale(engine::Vector3::zero());
    GameObject* black =
        Rect("BlackKnob", loading->transform(), At(kCentre, {0, LevelLoadingPanel::kKnobStartY}, knob));
    // The curtain never catches presses: the block-input and logo panels cover the level change.
    AddImage(black, "Circle", Color::black(), false);
    loading->BlackKnob = black->transform();
    loading->CutoutKnob = cutout->transform();
}

void BuildInitialize(Transform* canvas) {
    auto* init = Panel<InitializePanel>("InitializePanel", canvas, Stretch(), OrvPanelList::InitializePanel);
    AddImage(init->gameObject(), "", Color::white(), true);
    struct Logo {
        const char* name;
        const char* company;
        const char* sprite;
        Color color;
        // A pointer to a member of InitializePanel, so each row of the table names the field that
        // receives its panel.
        engine::Ref<OrvPanel> InitializePanel::*slot;
    };
    const Logo logos[] = {
        {"OstrelPanel", "OSTREL GAMES", "OstrelLogo", Color::Hex(0x1E2A44), &InitializePanel::OstrelPanel},
        {"MorvicPanel", "MORVIC", "MorvicLogo", Color::Hex(0x44201E), &InitializePanel::MorvicPanel},
        {"SundralPanel", "SUNDRAL", "SundralLogo", Color::Hex(0x44401E), &InitializePanel::SundralPanel}};
    for (const Logo& logo : logos) {
        // Each logo screen is hidden on its own inside the hidden parent, so showing the parent
        // brings up just the white background until a screen is activated.
        auto* panel = Panel<OrvPanel>(logo.name, init->transform(), Stretch(), "None");
        AddImage(panel->gameObject(), "", logo.color, true);
        AddImage(Rect("Logo", panel->transform(), At(kCentre, {0, 120}, {420, 420})), logo.sprite,
                 Color::white(), false);
        Label("CompanyText", panel->transform(), At(kCentre, {0, -220}, {1000, 140}), logo.company, 96);
        init->*logo.slot = panel;
    }
}

// Above everything else, the curtain and the logo included: a level that fails at boot is seen too.
void BuildLoadError(Transform* canvas) {
    auto* panel =
        Panel<LevelLoadErrorPanel>("LevelLoadErrorPanel", canvas, At(kCentre, {0, 0}, {1000, 300}), "None");
    // Does not catch presses, so the message leaves whatever lies beneath it usable.
    AddImage(panel->gameObject(), "WindowPanel", kRed, false);
    panel->TitleText = Label("TitleText", panel->transform(), At(kTop, {0, -80}, {960, 100}), "", 60);
    panel->DetailText = Label("DetailText", panel->transform(), At(kBottom, {0, 80}, {960, 120}), "", 30);
}

}  // namespace

engine::GameObject* BuildOrvUI() {
    RegisterFloatingMoneyImage();
    GameObject* root = GameObject::CreateInactive("OrvUI");
    GameObject::Create("EventSystem", root->transform())->AddComponent<engine::UIEventSystem>();

    GameObject* canvasGo = engine::CreateUIObject("Canvas", root->transform());
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    // Expand takes the smaller of the two ratios. A 1080 x 2400 screen gives min(1, 1.25) = 1 and
    // a canvas of 1080 x 2400; a 1920 x 1080 window gives 0.5625 and a canvas about 3413 wide and
    // 1920 tall.
    scaler->referenceResolution = {1080, 1920};
    // Expand: the whole reference rect fits every screen; tall phones and landscape windows get extra room.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // Added after the scaler has its settings, so that this first refresh already works with them.
    canvasGo->AddComponent<engine::Canvas>()->Refresh();
    Transform* canvas = canvasGo->transform();

    CoinPanel* coinPanel = nullptr;
    Transform* moneyIcon = nullptr;
    BuildTopBar(canvas, coinPanel, moneyIcon);
    BuildStartScreen(canvas);
    BuildUpgradeButtons(canvas);
    BuildInGame(canvas);
    BuildFloatingPanel(canvas, moneyIcon);
    BuildResults(canvas);
    BuildOfflineIncome(canvas);
    BuildDebug(canvas);
    BuildLoading(canvas);
    BuildInitialize(canvas);
    BuildLoadError(canvas);

    // Wakes the tree only now that every builder has run; panels that were hidden one by one stay
    // hidden.
    root->SetActive(true);
    return root;
}

std::vector<Orv::SourceObjects> UiPools() {
    RegisterFloatingMoneyImage();
    Orv::SourceObjects images;
    images.ID = Orv::CollectableSystem::FloatingCollectableSystem::FloatingCollectablePanel::IMAGE_POOL_ID;
    // Find cannot come back empty here, since the template was registered at the top of this
    // function.
    images.SourcePrefab = engine::TemplateRegistry::Find(kFloatingMoneyImageTemplate);
    images.MinNumberOfObject = 10;
    return {images};
}

}  // namespace content
