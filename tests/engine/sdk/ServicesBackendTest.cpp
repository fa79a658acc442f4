#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/SdkPump.h"
#include "engine/sdk/Social.h"
#include "engine/sdk/StoreReview.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using namespace engine::sdk;

namespace {

class DesktopAnalyticsTest : public testing_support::WorldTest {
  protected:
    fs::path LogPath() const { return dataDir_.path() / "analytics.jsonl"; }
};

TEST_F(DesktopAnalyticsTest, AppendsOneObjectALine) {
    DesktopAnalytics analytics(dataDir_.path());
    analytics.LevelStarted(3);
    analytics.LevelCompleted(3);
    analytics.LevelFailed(4);
    AnalyticsParameters p;
    p.AddString("ReviewRequestError", "PlayStoreNotFound");
    analytics.CustomEvent("App Review", 4, p);

    // The comparison is on the raw text, so key order, the absence of spaces and the final newline
    // are all part of the format.
    EXPECT_EQ(*engine::io::ReadFile(LogPath()),
              "{\"event\":\"LevelStarted\",\"level\":3}\n"
              "{\"event\":\"LevelCompleted\",\"level\":3}\n"
              "{\"event\":\"LevelFailed\",\"level\":4}\n"
              "{\"event\":\"CustomEvent\",\"level\":4,\"name\":\"App Review\","
              "\"parameters\":{\"ReviewRequestError\":\"PlayStoreNotFound\"}}\n");
    auto records = ReadAnalyticsLog(LogPath());
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3]["parameters"]["ReviewRequestError"], "PlayStoreNotFound");
}

TEST_F(DesktopAnalyticsTest, ATornLastLineIsSkippedAndTheNextRecordStartsAfreshLine) {
    // The second record has no closing brace or newline, as if the process had died partway
    // through writing it. The temporary stream closes at the end of the statement, so the text is
    // on disk before the read.
    std::ofstream(LogPath()) << "{\"event\":\"LevelStarted\",\"level\":1}\n{\"event\":\"LevelCompl";
    EXPECT_EQ(ReadAnalyticsLog(LogPath()).size(), 1u);
    EXPECT_EQ(log_.lines().size(), 0u) << "a torn tail is expected after a crash";

    DesktopAnalytics analytics(dataDir_.path());
    analytics.LevelCompleted(1);
    auto records = ReadAnalyticsLog(LogPath());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["event"], "LevelCompleted");
    // The log now holds three lines: a good one, the torn one and the new one. Only an unfinished
    // last line is skipped silently.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "line 2 skipped"), 1)
        << "the old tail is now a middle line";
}

TEST_F(DesktopAnalyticsTest, RemoteConfigIsAnnouncedOnAFrameAfterStart) {
    std::ofstream(dataDir_.path() / "remote_config.json") << R"({"idleDelay": 30})";
    auto analytics = std::make_shared<DesktopAnalytics>(dataDir_.path());
    ScopedService<AnalyticsBackend> scoped(Analytics::slot(), analytics);
    int loaded = 0;
    analytics->RemoteConfigLoaded().AddListener([&] { ++loaded; });
    // Called for its effect: with the pump in the world, stepping frames delivers the
    // announcement.
    world().GetSystem<SdkPump>();
    EXPECT_EQ(loaded, 0);
    Frames(1);
    EXPECT_EQ(loaded, 1);
    Frames(3);
    EXPECT_EQ(loaded, 1) << "announced once";
    EXPECT_EQ(analytics->remoteConfig()["idleDelay"], 30);
}

TEST_F(DesktopAnalyticsTest, ABadOrMissingRemoteConfigIsNeverAnnounced) {
    for (const char* text : {"", "{broken", "[1]"}) {
        // The empty text stands for a missing file and must come first, because later passes leave
        // a file behind. Only the two malformed files log a warning, hence the count of 2 below.
        if (*text) std::ofstream(dataDir_.path() / "remote_config.json") << text;
        DesktopAnalytics analytics(dataDir_.path());
        int loaded = 0;
        analytics.RemoteConfigLoaded().AddListener([&] { ++loaded; });
        analytics.Poll();
        EXPECT_EQ(loaded, 0) << text;
    }
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "remote_config.json"), 2);
}

TEST(StoreReviewTest, TheDesktopHasNoStore) {
    // The service is a temporary that is gone after this statement, so the manager has to work
    // without it.
    auto manager = DesktopReviewService().CreateReviewManager();
    auto request = manager->RequestReviewFlow();
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), ReviewErrorCode::PlayStoreNotFound);
    EXPECT_EQ(ReviewErrorName(request.error()), "PlayStoreNotFound");
    EXPECT_EQ(ReviewErrorName(ReviewErrorCode::ErrorLaunchingFlow), "ErrorLaunchingFlow");
}

TEST(SocialTest, DesktopIsInitialisedAndCountsActivations) {
    DesktopSocial social;
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    social.ActivateApp();
    EXPECT_EQ(social.activations(), 2);
}

}  // namespace
