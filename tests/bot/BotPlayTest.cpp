// The bot playing the real game in this process, through the input alone, on short levels of the test's
// own (support/LevelFolder.h): it plays each to its success screen and presses next, moves on past a level
// that cannot be loaded, plays a seed the same way twice, steers to clearly more coins than holding the
// gun in the middle, and collects offline income once before it spends on upgrades.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "bot/Bot.h"
#include "bot/LevelRecorder.h"
#include "content/Scenes.h"
#include "core/PlayerPrefKeys.h"
#include "engine/io/AtomicFile.h"
#include "engine/sdk/LocalClock.h"
#include "engine/settings/App.h"
#include "engine/ui/Screen.h"
#include "support/LevelFolder.h"
#include "support/TestWorld.h"

namespace {

using bot::LevelReport;
using testing_support::LevelFolder;
using testing_support::ShortLevel;

class BotPlayTest : public testing_support::WorldTest {
  protected:
    ~BotPlayTest() override { recorder_.reset(); }

    // A fresh game in `dataDir` (the test's own folder when empty), the bot at the controls.
    void Start(const LevelFolder& folder, bot::BotOptions options,
               const std::filesystem::path& dataDir = {}) {
        recorder_.reset();
        reports_.clear();
        const std::filesystem::path data = dataDir.empty() ? dataDir_.path() : dataDir;
        testing_support::ConfigureApp(data);
        folder.Use(data);
        RestartWorld();
        engine::Screen::Set(1080, 1920, 400.0f);
        bot_ = std::make_shared<bot::Bot>(options);
        world().input().SetSource(bot_);
        content::RegisterBuildList(world());
        world().scenes().LoadSceneAsync(content::kBootScene);
        Frames(1);
        recorder_ =
            std::make_unique<bot::LevelRecorder>([this](const LevelReport& r) { reports_.push_back(r); });
    }
    // Plays until `levels` levels have closed (false after `seconds` of game time without).
    bool Play(int levels, float seconds = 120.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && static_cast<int>(reports_.size()) < levels;
             ++i) {
            Frames(1);
            recorder_->EndFrame();
        }
        return static_cast<int>(reports_.size()) >= levels;
    }
    LevelReport PlayOneLevel(bot::BotOptions options, const std::filesystem::path& dataDir) {
        Start(oneLevel_, options, dataDir);
        EXPECT_TRUE(Play(1));
        return reports_.empty() ? LevelReport{} : reports_.front();
    }

    const LevelFolder oneLevel_{{{"Level1", ShortLevel("Level1")}}};
    std::shared_ptr<bot::Bot> bot_;
    std::unique_ptr<bot::LevelRecorder> recorder_;
    std::vector<LevelReport> reports_;
};

TEST_F(BotPlayTest, PlaysEachLevelThroughTheInputAndMovesOnPastOneThatCannotLoad) {
    const LevelFolder folder({{"Level1", ShortLevel("Level1")},
                              {"Level2", std::string(R"({ "name": "Level2", "version": 1 )")},
                              {"Level3", ShortLevel("Level3")}});
    Start(folder, {bot::Steering::Steer, false, 1});
    ASSERT_TRUE(Play(3)) << reports_.size() << " level(s) closed";

    EXPECT_EQ(reports_[0].scene, "Level1");
    EXPECT_TRUE(reports_[0].success);
    EXPECT_EQ(reports_[1].scene, "Level2");
    EXPECT_FALSE(reports_[1].success);
    EXPECT_NE(reports_[1].error.find("Level2.json"), std::string::npos) << reports_[1].error;
    EXPECT_EQ(reports_[2].scene, "Level3");
    EXPECT_TRUE(reports_[2].success);
    EXPECT_EQ(reports_[2].level, 2) << "the number counts the levels played";
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 0), 3)
        << "next pressed on the last level";
    EXPECT_GE(bot_->taps(), 4) << "a start and a next a level";

    // Every line carries its keys, and the balances follow from one another.
    double balance = 0.0;
    for (const LevelReport& r : reports_) {
        const nlohmann::json line = nlohmann::json::parse(bot::ToJsonLine(r));
        for (const char* key :
             {"index", "level", "scene", "seconds", "result", "gates", "bottles", "machines", "tier", "eaten",
              "k", "coins", "fireInterval", "range", "balance"})
            EXPECT_TRUE(line.contains(key)) << key;
        EXPECT_NEAR(r.balance, balance + r.collected - r.spent + r.coins, 1e-6);
        balance = r.balance;
    }
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "Level2.json"), 1);
    EXPECT_EQ(log_.errors(), 1) << "the bad level's only";
}

TEST_F(BotPlayTest, SteeringEarnsClearlyMoreThanHoldingStraightAndASeedPlaysTheSameGameTwice) {
    testing_support::TempDir first, second, third;
    const LevelReport steered = PlayOneLevel({bot::Steering::Steer, false, 5}, first.path());
    const LevelReport again = PlayOneLevel({bot::Steering::Steer, false, 5}, second.path());
    const LevelReport straight = PlayOneLevel({bot::Steering::Straight, false, 5}, third.path());

    EXPECT_EQ(bot::ToJsonLine(steered), bot::ToJsonLine(again));
    ASSERT_TRUE(steered.success && straight.success);
    EXPECT_GE(steered.coins, straight.coins + 4) << "most of the money row off the middle";
    // Through the +10 gate alone (shot up on the way in), where holding straight takes both.
    ASSERT_EQ(steered.gates.size(), 1u);
    EXPECT_GT(steered.gates[0].value, 10);
    EXPECT_EQ(straight.gates.size(), 2u);
    EXPECT_EQ(steered.bottles.size(), 3u) << "both bottles off the middle and the one in it";
    EXPECT_EQ(straight.bottles.size(), 1u);
    EXPECT_EQ(steered.tier, 1) << "the wall the two bottles opened";
    EXPECT_EQ(straight.tier, 0);
}

TEST_F(BotPlayTest, CollectsTheOfflineIncomeOnceAndSpendsOnlyOnUpgrades) {
    auto clock =
        std::make_shared<engine::sdk::FakeClock>(engine::sdk::MakeLocalDateTime(2026, 12, 22, 21, 0, 0));
    engine::sdk::ScopedService<engine::sdk::Clock> scoped(engine::sdk::LocalClock::slot(), clock);
    // Away for ten hours: 6000 coins.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
                    dataDir_.path() / "Data_OfflineIncomeData.json",
                    R"({"LogoutDate":"12/22/2026 11:00:00","LogoutDateUtc":"2026-12-22T11:00:00Z"})")
                    .empty());
    Start(oneLevel_, {bot::Steering::Steer, true, 2});
    ASSERT_TRUE(Play(1));
    const LevelReport& r = reports_.front();
    EXPECT_EQ(r.collected, 6000.0);
    EXPECT_GT(r.spent, 0.0);
    EXPECT_LT(r.spent, 6000.0);
    EXPECT_NEAR(r.balance, r.collected - r.spent + r.coins, 1e-6);
    EXPECT_EQ(recorder_->ledger().unexplained(), 0.0);
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
