/*
 * Checks how the analytics, remote config and review managers react to game events, app pauses and
 * store answers. Fake SDK backends are put into the global service slots, so a test raises an
 * event or calls a manager and then reads what the backend recorded. The managers share state
 * through the settings: "FakeLevel" is the level stamped on reports and the one that decides
 * whether a review is asked for, while "UserID" and "LoginCount" carry over from one start to the
 * next. Review errors take the longest path, from the store's answer through the review routine to
 * a custom analytics event.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BootedManagers.h"
#include "core/FrameworkEventManager.h"
#include "engine/object/TypeName.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/SdkPump.h"
#include "engine/sdk/Social.h"
#include "engine/sdk/StoreReview.h"
#include "services/AnalitycsManager.h"
#include "services/RateUsManager.h"
#include "services/RemoteConfigManager.h"
#include "support/TestWorld.h"

using namespace engine::sdk;
using Call = RecordingAnalytics::Call;
using Orv::Core::RateUsManager;

namespace {

// Member order matters here: members are built as declared, so the boot managers and the fake
// backends exist before the scoped entries that receive them, and the scoped entries are destroyed
// first.
class AnalyticsManagersTest : public testing_support::WorldTest {
  protected:
    AnalyticsManagersTest()
        : managers_(world()),
          analytics_(std::make_shared<RecordingAnalytics>()),
          social_(std::make_shared<RecordingSocial>()),
          review_(std::make_shared<FakeReviewService>()),
          scopedAnalytics_(Analytics::slot(), analytics_),
          scopedSocial_(Social::slot(), social_),
          scopedReview_(StoreReview::slot(), review_) {}

    // Puts the component on a new object of its own named after the type. Tests reach that object
    // through gameObject() to switch a single manager off.
    template <class T>
    T* Add() {
        return world().CreateGameObject(engine::ShortTypeName<T>())->template AddComponent<T>();
    }

    BootedManagers managers_;
    std::shared_ptr<RecordingAnalytics> analytics_;
    std::shared_ptr<RecordingSocial> social_;
    std::shared_ptr<FakeReviewService> review_;
    ScopedService<AnalyticsBackend> scopedAnalytics_;
    ScopedService<SocialBackend> scopedSocial_;
    ScopedService<ReviewService> scopedReview_;
};

TEST_F(AnalyticsManagersTest, StartsAreCountedUnderOneInstallId) {
    Add<AnalitycsManager>();
    Frames(1);
    std::string id = engine::Settings::GetString("UserID");
    // The id has the 8-4-4-4-12 layout: 32 characters and 4 dashes make 36, with dashes at 8, 13,
    // 18 and 23. The assert stops the test before the indexing below could run past a shorter
    // string.
    ASSERT_EQ(id.size(), 36u);
    for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[dash], '-');
    EXPECT_EQ(engine::Settings::GetInt("LoginCount"), 1);

    // Settings outlive the world, so the manager added next sees the stored id and count as a
    // second start of the same install.
    RestartWorld();
    Add<AnalitycsManager>();
    Frames(1);
    EXPECT_EQ(engine::Settings::GetString("UserID"), id);
    EXPECT_EQ(engine::Settings::GetInt("LoginCount"), 2);
}

TEST_F(AnalyticsManagersTest, AStartCountAtTheIntLimitStaysThere) {
    engine::Settings::SetString("UserID", "someone");
    // Adding one to this value would overflow a signed int, so the count has to stop here instead
    // of wrapping to a negative number.
    engine::Settings::SetInt("LoginCount", std::numeric_limits<int>::max());
    Add<AnalitycsManager>();
    Frames(1);
    EXPECT_EQ(engine::Settings::GetInt("LoginCount"), std::numeric_limits<int>::max());
}

// The level label raises the displayed level on success; it subscribes after the analytics manager.
class LevelLabel {
  public:
    // An unset level reads as 1, so a first success stores 2.
    void OnSuccess() { engine::Settings::SetInt("FakeLevel", engine::Settings::GetInt("FakeLevel", 1) + 1); }
};

TEST_F(AnalyticsManagersTest, LevelReportsCarryTheDisplayedLevel) {
    auto* manager = Add<AnalitycsManager>();
    LevelLabel label;
    managers_.OnStageSuccess.AddListener([&] { label.OnSuccess(); });

    managers_.OnLevelStart.Raise();  // no "FakeLevel" yet: level 1
    // The level is read when an event is raised, so the fail and success reports below carry 3.
    // The success then lets the label store 4, and the next start carries 4. A label running
    // before the manager would make LevelCompleted report 4.
    engine::Settings::SetInt("FakeLevel", 3);
    managers_.OnStageFail.Raise();
    managers_.OnStageSuccess.Raise();
    managers_.OnLevelStart.Raise();
    // The first argument becomes the event's category and the other two become one name and value
    // pair; the current level is added as on the other reports.
    Orv::Core::EventManager::OnLogEvent.Raise("Shop", "Item", "Hat");
    EXPECT_EQ(analytics_->calls, (std::vector<Call>{{"LevelStarted", 1, {}, {}},
                                                    {"LevelFailed", 3, {}, {}},
                                                    {"LevelCompleted", 3, {}, {}},
                                                    {"LevelStarted", 4, {}, {}},
                                                    {"CustomEvent", 4, "Shop", {{"Item", "Hat"}}}}));

    manager->gameObject()->SetActive(false);
    managers_.OnLevelStart.Raise();
    Orv::Core::EventManager::OnLogEvent.Raise("Shop", "Item", "Hat");
    EXPECT_EQ(analytics_->calls.size(), 5u) << "a deactivated manager reports nothing";
}

// Going to the background reports nothing; coming back reports one activation, provided the social
// backend says it is initialized at that moment.
TEST_F(AnalyticsManagersTest, ResumingReportsAnActivationWhenTheSocialServiceIsReady) {
    Add<AnalitycsManager>();
    world().SendAppPause(true);
    EXPECT_EQ(social_->activations, 0);
    world().SendAppPause(false);
    EXPECT_EQ(social_->activations, 1);
    social_->initialized = false;
    world().SendAppPause(false);
    EXPECT_EQ(social_->activations, 1);
}

TEST_F(AnalyticsManagersTest, RemoteConfigArrivalIsAnnounced) {
    int updates = 0;
    // The event is static and outlives this test, while the lambda refers to a local counter. The
    // token is kept so that the listener can be removed before the counter goes out of scope.
    auto token = Orv::Core::EventManager::OnRemoteUpdated.AddListener([&] { ++updates; });
    auto* manager = Add<RemoteConfigManager>();
    EXPECT_TRUE(log_.Contains("Sub to Remote config"));
    // Adding the manager must leave an SdkPump system in the world.
    EXPECT_NE(world().FindSystem<SdkPump>(), nullptr);
    analytics_->DeliverRemoteConfig();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Info, "remote config load"), 1);

    // A delivery after deactivation still reaches the backend but is no longer announced, so the
    // counter stays at 1.
    manager->gameObject()->SetActive(false);
    analytics_->DeliverRemoteConfig();
    EXPECT_EQ(updates, 1);
    Orv::Core::EventManager::OnRemoteUpdated.RemoveListener(token);
}

TEST_F(AnalyticsManagersTest, ReviewIsAskedForOnlyAtTargetLevels) {
    auto* rate = Add<RateUsManager>();
    EXPECT_EQ(rate->RateUsLevelHolder.targetLevels, (std::vector<int>{4, 10, 15}));
    // Level 11 is past target 10 and short of 15, which shows that a level has to equal a target
    // and not merely have reached one.
    engine::Settings::SetInt("FakeLevel", 11);
    rate->Rate();
    EXPECT_EQ(review_->requests, 0);
    EXPECT_FALSE(log_.Contains("Review Shown"));
    engine::Settings::SetInt("FakeLevel", 10);
    // No frame is run before the checks: with the fake answering at once, request and launch both
    // finish inside this call.
    rate->Rate();
    EXPECT_TRUE(log_.Contains("Review Shown"));
    EXPECT_EQ(review_->requests, 1);
    EXPECT_EQ(review_->launches, 1);
}

TEST_F(AnalyticsManagersTest, ReviewErrorsBecomeAppReviewEvents) {
    Add<AnalitycsManager>();
    auto* rate = Add<RateUsManager>();
    engine::Settings::SetInt("FakeLevel", 4);
    // One scripted pair of store answers with the analytics calls and the number of launches it
    // must lead to. A failed request ends the routine before the launch, hence 0 launches; a
    // failed launch still counts as 1.
    struct Case {
        ReviewErrorCode request, launch;
        std::vector<Call> expected;
        int launches;
    };
    const Case cases[] = {
        {ReviewErrorCode::PlayStoreNotFound,
         ReviewErrorCode::NoError,
         {{"CustomEvent", 4, "App Review", {{"ReviewRequestError", "PlayStoreNotFound"}}}},
         0},
        {ReviewErrorCode::ErrorRequestingFlow,
         ReviewErrorCode::NoError,
         {{"CustomEvent", 4, "App Review", {{"ReviewRequestError", "ErrorRequestingFlow"}}}},
         0},
        {ReviewErrorCode::NoError,
         ReviewErrorCode::ErrorLaunchingFlow,
         {{"CustomEvent", 4, "App Review", {{"ReviewLaunchError", "ErrorLaunchingFlow"}}}},
         1},
        {ReviewErrorCode::NoError, ReviewErrorCode::NoError, {}, 1},
    };
    for (const Case& c : cases) {
        // Calls and launches add up across cases, so both are cleared to let each expectation
        // stand for one case alone.
        analytics_->calls.clear();
        review_->launches = 0;
        review_->requestResults = {c.request};
        review_->launchResults = {c.launch};
        rate->Rate();
        Frames(2);
        EXPECT_EQ(analytics_->calls, c.expected)
            << ReviewErrorName(c.request) << " " << ReviewErrorName(c.launch);
        EXPECT_EQ(review_->launches, c.launches);
    }
}

TEST_F(AnalyticsManagersTest, TheReviewRoutineWaitsForTheStore) {
    Add<AnalitycsManager>();
    auto* rate = Add<RateUsManager>();
    engine::Settings::SetInt("FakeLevel", 15);
    // The fake now holds its answers back until CompletePending is called, which lets the test
    // stop the routine at each of its two waits.
    review_->manualCompletion = true;
    review_->requestResults = {ReviewErrorCode::NoError};
    review_->launchResults = {ReviewErrorCode::ErrorLaunchingFlow};
    rate->Rate();
    Frames(3);
    EXPECT_EQ(review_->launches, 0) << "the request has not answered yet";
    // Answers the request. The routine notices on the next frame and starts the launch, whose own
    // answer is then pending, so no error is reported yet.
    review_->CompletePending();
    Frames(1);
    EXPECT_EQ(review_->launches, 1);
    EXPECT_TRUE(analytics_->calls.empty());
    // Answers the launch with the scripted error, which is reported one frame later.
    review_->CompletePending();
    Frames(1);
    ASSERT_EQ(analytics_->calls.size(), 1u);
    EXPECT_EQ(analytics_->calls[0].parameters[0].first, "ReviewLaunchError");
}

TEST_F(AnalyticsManagersTest, TheDesktopStoreFailsWithPlayStoreNotFound) {
    // Takes the slot over from the fixture's fake for this test. As a local it ends before the
    // fixture's own scoped entry does, so the two nest correctly.
    ScopedService<ReviewService> desktop(StoreReview::slot(), std::make_shared<DesktopReviewService>());
    Add<AnalitycsManager>();
    auto* rate = Add<RateUsManager>();
    engine::Settings::SetInt("FakeLevel", 10);
    rate->Rate();
    Frames(1);
    EXPECT_EQ(analytics_->calls,
              (std::vector<Call>{
                  {"CustomEvent", 10, "App Review", {{"ReviewRequestError", "PlayStoreNotFound"}}}}));
}

TEST_F(AnalyticsManagersTest, ReactivatingTheReviewManagerKeepsOneRateListener) {
    auto* rate = Add<RateUsManager>();
    // Switching off must drop the subscription and switching on must add it again. A listener left
    // behind would bring the count to 2 and ask for two reviews on one unload.
    rate->gameObject()->SetActive(false);
    rate->gameObject()->SetActive(true);
    EXPECT_EQ(managers_.OnSceneUnloading.listenerCount(), 1u);
    engine::Settings::SetInt("FakeLevel", 4);
    // Unloading a scene is what triggers the review request in play; level 4 is a target, so one
    // request follows.
    managers_.OnSceneUnloading.Raise();
    EXPECT_EQ(review_->requests, 1);
}

TEST_F(AnalyticsManagersTest, HolderLogsItselfAsJson) {
    Orv::Core::RateUsLevelHolder holder;
    holder.LogAsJson();
    // The match is exact, with no spaces, and shows the default targets in their stored order.
    EXPECT_TRUE(log_.Contains(R"({"targetLevels":[4,10,15]})"));
}

}  // namespace
