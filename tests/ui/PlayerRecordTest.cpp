// The game manager's player record, as the panels use it: read on first use, written on pause and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ManagersFixture.h"
#include "engine/settings/App.h"
#include "save/PlayerData.h"
#include "save/Wallet.h"

namespace {

class PlayerRecordTest : public ui_testing::ManagersFixture {
  protected:
    std::filesystem::path File() { return engine::App::persistentDataPath() / "Data_PlayerData.json"; }
};

TEST_F(PlayerRecordTest, APauseWritesTheRecordOnlyOnceItWasRead) {
    world().SendAppPause(true);
    EXPECT_FALSE(std::filesystem::exists(File()));

    Orv::Wallet::Earn(ExchangeType::Coin, 250);
    EXPECT_EQ(Orv::Wallet::Balance(ExchangeType::Coin), 250);
    world().SendAppPause(false);
    EXPECT_FALSE(std::filesystem::exists(File()));
    world().SendAppQuit();
    std::stringstream text;
    text << std::ifstream(File()).rdbuf();
    EXPECT_NE(text.str().find("\"Coin\":250"), std::string::npos) << text.str();
}

}  // namespace
