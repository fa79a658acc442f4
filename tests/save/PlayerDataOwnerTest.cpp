/*
 * Checks when PlayerDataOwner reads and writes the player's record, and which owner counts as the
 * current one. The record is loaded the first time PlayerData() is called, and only from then on
 * do a pause or a quit save it. The owner is no component, so a small holder passes the world's
 * app events on to it. Balances are checked both in memory and as the exact bytes on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "save/PlayerDataOwner.h"
#include "save/SaveLoadManager.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Stands in for GameManager: holds the record and forwards the app hooks, as GameManager does.
class RecordHolder : public engine::Component {
  public:
    Orv::PlayerDataOwner playerData;
    void OnAppPause(bool paused) override { playerData.OnAppPause(paused); }
    void OnAppQuit() override { playerData.OnAppQuit(); }
};

// Shows whether a pause still reaches other components after one of them has thrown.
class PauseCounter : public engine::Component {
  public:
    int pauses = 0;
    void OnAppPause(bool) override { ++pauses; }
};

class PlayerDataOwnerTest : public testing_support::WorldTest {
  protected:
    fs::path PlayerFile() const { return dataDir_.path() / "Data_PlayerData.json"; }
    RecordHolder* MakeHolder() {
        return world().CreateGameObject("GameManager")->AddComponent<RecordHolder>();
    }
};

// An owner that was never asked for its record has nothing to save. Writing anyway could replace a
// stored balance with the fresh record's 0.
TEST_F(PlayerDataOwnerTest, NothingIsWrittenUntilTheRecordWasRead) {
    RecordHolder* holder = MakeHolder();
    world().SendAppPause(true);
    world().SendAppQuit();
    EXPECT_FALSE(fs::exists(PlayerFile()));

    // This first access loads the record, and with no file it starts at 0 coins. The saves below
    // work because of it.
    EXPECT_EQ(holder->playerData.PlayerData().CurrencyData().at(ExchangeType::Coin), 0.0);
    holder->playerData.PlayerData().CurrencyData()[ExchangeType::Coin] += 250;
    world().SendAppPause(false);
    EXPECT_FALSE(fs::exists(PlayerFile())) << "resuming saves nothing";
    world().SendAppPause(true);
    EXPECT_EQ(*engine::io::ReadFile(PlayerFile()), R"({"CurrencyData":{"Coin":250.0}})");

    holder->playerData.PlayerData().CurrencyData()[ExchangeType::Coin] = 300;
    world().SendAppQuit();
    // A new world and holder start with an unread record, so the 300 can come only from the file
    // that the quit wrote.
    RestartWorld();
    EXPECT_EQ(MakeHolder()->playerData.PlayerData().CurrencyData().at(ExchangeType::Coin), 300.0);
}

// The loader reports a file holding null as no record at all, and the owner has to put a fresh one
// in its place, still with a Coin entry for at() to find.
TEST_F(PlayerDataOwnerTest, AFileHoldingNullGivesAFreshRecord) {
    ASSERT_TRUE(engine::io::WriteFileAtomic(PlayerFile(), "null").empty());
    RecordHolder* holder = MakeHolder();
    EXPECT_EQ(holder->playerData.PlayerData().CurrencyData().at(ExchangeType::Coin), 0.0);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(PlayerDataOwnerTest, AFailedSaveOnPauseIsLoggedAndTheGameGoesOn) {
    RecordHolder* holder = MakeHolder();
    auto* after = world().CreateGameObject("Later")->AddComponent<PauseCounter>();
    holder->playerData.PlayerData().CurrencyData()[ExchangeType::Coin] = 10;
    // Puts 10 on disk, so the failed save of 20 can be shown to leave the older file whole.
    holder->playerData.Save();
    holder->playerData.PlayerData().CurrencyData()[ExchangeType::Coin] = 20;

    fs::path tmp = PlayerFile();
    tmp += ".tmp-" + std::to_string(::getpid());
    // A folder under the temp file's name stops the atomic write from opening it. The name ends in
    // the process id, so it has to be built at run time.
    fs::create_directory(tmp);
    world().SendAppPause(true);

    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "Can not write file: " + PlayerFile().string() + "Error: "),
              1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "OnAppPause"), 1) << "reported by the callback guard";
    EXPECT_EQ(after->pauses, 1) << "other components still hear the pause";
    EXPECT_EQ(*engine::io::ReadFile(PlayerFile()), R"({"CurrencyData":{"Coin":10.0}})");
    Frames(2);

    fs::remove(tmp);
    // The failed save lost nothing in memory: once the temp name is free, the next pause writes
    // the 20.
    world().SendAppPause(true);
    EXPECT_EQ(*engine::io::ReadFile(PlayerFile()), R"({"CurrencyData":{"Coin":20.0}})");
}

// Owners register while they live, and destroying the newest brings the one before it back rather
// than leaving null. The first check needs no owner left over from an earlier test.
TEST_F(PlayerDataOwnerTest, CurrentIsTheNewestLiveOwner) {
    EXPECT_EQ(Orv::PlayerDataOwner::Current(), nullptr);
    {
        Orv::PlayerDataOwner a;
        EXPECT_EQ(Orv::PlayerDataOwner::Current(), &a);
        auto b = std::make_unique<Orv::PlayerDataOwner>();
        EXPECT_EQ(Orv::PlayerDataOwner::Current(), b.get());
        b.reset();
        EXPECT_EQ(Orv::PlayerDataOwner::Current(), &a);
    }
    EXPECT_EQ(Orv::PlayerDataOwner::Current(), nullptr);
}

}  // namespace
