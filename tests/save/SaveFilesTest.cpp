/*
 * Checks the save files on disk: their paths, their exact JSON text, and what loading does with
 * missing, odd or damaged files. SaveLoadManager turns a record into text and replaces the file
 * through a temp file and a rename, so a failed or killed save leaves the former content. Loading
 * has three outcomes: a record, no record for JSON null, and the caller's default when the file is
 * missing or unreadable. An unreadable file is also renamed, so that a later save cannot overwrite
 * it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/AtomicFile.h"
#include "save/OfflineIncomeData.h"
#include "save/PlayerData.h"
#include "save/SaveLoadManager.h"
#include "save/SavedFileNameHolder.h"
#include "support/TestWorld.h"

using Orv::PathPrefixes;
using Orv::SaveLoadManager;
using Orv::Utilities::PlayerData;

namespace fs = std::filesystem;

namespace {

class SaveFilesTest : public testing_support::WorldTest {
  protected:
    fs::path PlayerFile() const { return dataDir_.path() / "Data_PlayerData.json"; }
    // Writes in binary mode and past SaveLoadManager, so damaged content reaches the disk byte for
    // byte.
    void WriteRaw(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    // A missing file gives a marker text, so a comparison fails with a readable message instead of
    // reading an empty optional.
    std::string ReadRaw(const fs::path& p) { return engine::io::ReadFile(p).value_or("<missing>"); }
    std::optional<PlayerData> LoadPlayer() {
        return SaveLoadManager::LoadPDP<PlayerData>(Orv::SavedFileNameHolder::PlayerData, PlayerData(),
                                                    PathPrefixes::PersistentDataPath);
    }
    void SavePlayer(double coins) {
        PlayerData data;
        data.CurrencyData()[ExchangeType::Coin] = coins;
        SaveLoadManager::SavePDP(data, Orv::SavedFileNameHolder::PlayerData,
                                 PathPrefixes::PersistentDataPath);
    }
};

TEST_F(SaveFilesTest, PathsJoinFolderPrefixNameAndExtension) {
    EXPECT_EQ(SaveLoadManager::GetPath(PathPrefixes::PersistentDataPath), dataDir_.path().string());
    // A value outside the enum falls back to the persistent data folder.
    EXPECT_EQ(SaveLoadManager::GetPath(static_cast<PathPrefixes>(7)), dataDir_.path().string());
    EXPECT_EQ(SaveLoadManager::GetPath(PathPrefixes::DataPath), engine::App::dataPath().string());
    EXPECT_EQ(SaveLoadManager::GetPath(PathPrefixes::GameFolder),
              engine::App::dataPath().string() + "/[Game]/Data/");
    SavePlayer(1);
    EXPECT_TRUE(fs::exists(PlayerFile()));
}

TEST_F(SaveFilesTest, RecordsAreWrittenCompactlyWithMemberAndCurrencyNames) {
    SavePlayer(250);
    EXPECT_EQ(ReadRaw(PlayerFile()), R"({"CurrencyData":{"Coin":250.0}})");
    auto loaded = LoadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurrencyData().at(ExchangeType::Coin), 250.0);

    // The sum is 0.30000000000000004 as a double, so writing it with fewer digits would load a
    // different number.
    SavePlayer(0.1 + 0.2);  // round-trip form keeps every bit
    EXPECT_EQ(LoadPlayer()->CurrencyData().at(ExchangeType::Coin), 0.1 + 0.2);

    Orv::OfflineIncomeSystem::OfflineIncomeData offline;
    offline.SetLogoutDate("12/22/2026 21:05:00");
    SaveLoadManager::SavePDP(offline, "OfflineIncomeData", PathPrefixes::PersistentDataPath);
    // The stamp was never set, and its member is still written, as empty text.
    EXPECT_EQ(ReadRaw(dataDir_.path() / "Data_OfflineIncomeData.json"),
              R"({"LogoutDate":"12/22/2026 21:05:00","LogoutDateUtc":""})");
    EXPECT_EQ(log_.errors(), 0);
}

// A missing file is the normal state before the first save, so it logs nothing at all, and loading
// does not create it.
TEST_F(SaveFilesTest, MissingFileGivesTheDefaultSilently) {
    auto loaded = LoadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurrencyData().at(ExchangeType::Coin), 0.0);
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_FALSE(fs::exists(PlayerFile()));
}

TEST_F(SaveFilesTest, ReadableOddFilesKeepTheFreshRecordsBalances) {
    struct Case {
        const char* name;
        std::string bytes;
        bool record;  // false: JSON null, no record
        double coins;
    };
    // A balance that the text leaves out keeps the 0 of a fresh record. The last row is 2^53, the
    // largest balance accepted; up to there a double holds each whole number exactly.
    const Case cases[] = {
        {"empty object", "{}", true, 0},
        {"no Coin member", R"({"CurrencyData":{}})", true, 0},
        {"null", "null", false, 0},
        {"byte-order mark before the text", "\xEF\xBB\xBF{\"CurrencyData\":{\"Coin\":7.0}}", true, 7},
        {"unknown members are ignored", R"({"CurrencyData":{"Coin":3},"Skin":1})", true, 3},
        {"the largest balance kept", R"({"CurrencyData":{"Coin":9007199254740992}})", true,
         PlayerData::kMaxBalance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        WriteRaw(PlayerFile(), c.bytes);
        auto loaded = LoadPlayer();
        EXPECT_EQ(loaded.has_value(), c.record);
        if (loaded) {
            EXPECT_EQ(loaded->CurrencyData().at(ExchangeType::Coin), c.coins);
        }
        EXPECT_EQ(log_.errors(), 0);
        // Loading is read-only for these files, including null: nothing is renamed or rewritten.
        EXPECT_EQ(ReadRaw(PlayerFile()), c.bytes) << "a readable file stays where it is";
    }
}

TEST_F(SaveFilesTest, UnreadableFilesAreLoggedKeptAsideAndGiveTheDefault) {
    // The garbage row passes its length, 11, because it starts with a zero byte that would
    // otherwise end the string at once. The balance of 9007199254740994 is the next double above
    // 2^53, so it tests the limit as closely as possible.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", R"({"CurrencyData":{"Coin":25)"},
        {"garbage bytes", std::string("\x00\xff\xfe\x80garbage", 11)},
        {"empty file", ""},
        {"byte-order mark only", "\xEF\xBB\xBF"},
        {"balances not an object", R"({"CurrencyData":"lots"})"},
        {"balance as text", R"({"CurrencyData":{"Coin":"250"}})"},
        {"balance null", R"({"CurrencyData":{"Coin":null}})"},
        {"unknown currency", R"({"CurrencyData":{"Gem":5}})"},
        {"balance below 0", R"({"CurrencyData":{"Coin":-0.5}})"},
        {"balance beyond what the game can pay", R"({"CurrencyData":{"Coin":9007199254740994}})"},
        {"balance beyond a double", R"({"CurrencyData":{"Coin":1e400}})"},
        {"array", "[1,2]"},
        {"number", "42"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        log_.Clear();
        // An empty folder for each case keeps the number in the renamed file's name at 1.
        fs::remove_all(dataDir_.path());
        fs::create_directories(dataDir_.path());
        WriteRaw(PlayerFile(), bytes);

        auto loaded = LoadPlayer();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->CurrencyData().at(ExchangeType::Coin), 0.0);
        // ASSERT rather than EXPECT, since front() on an empty list of lines is undefined.
        ASSERT_EQ(log_.errors(), 1);
        EXPECT_EQ(log_.lines().front().message.rfind(
                      "Save file not found in " + PlayerFile().string() + "Error: ", 0),
                  0u)
            << log_.lines().front().message;

        // The player's bytes survive the next save.
        fs::path aside = PlayerFile();
        aside += ".corrupt-1";
        EXPECT_FALSE(fs::exists(PlayerFile()));
        EXPECT_EQ(ReadRaw(aside), bytes);
        // A new save creates a fresh file under the normal name, and the set-aside copy must not
        // change.
        SavePlayer(5);
        EXPECT_EQ(ReadRaw(aside), bytes);
        EXPECT_EQ(LoadPlayer()->CurrencyData().at(ExchangeType::Coin), 5.0);
    }
}

TEST_F(SaveFilesTest, AFailedWriteThrowsThePathAndLeavesTheOldFile) {
    SavePlayer(40);
    // Block the temp file the atomic write needs (root ignores permissions, a folder does not).
    fs::path tmp = PlayerFile();
    tmp += ".tmp-" + std::to_string(::getpid());
    fs::create_directory(tmp);
    // The message has to carry the full path, because the caller's log shows little more than this
    // text. The old balance of 40 is read back after the failure.
    try {
        SavePlayer(99);
        FAIL() << "the write should fail";
    } catch (const Orv::SaveWriteError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Can not write file: " + PlayerFile().string() + "Error: ", 0),
                  0u)
            << e.what();
    }
    EXPECT_EQ(ReadRaw(PlayerFile()), R"({"CurrencyData":{"Coin":40.0}})");
}

// A child process saves without pause and is killed at a random moment, 30 times over. Whatever
// step the kill interrupts, the file must load without an error, which holds because the rename
// swaps in a finished file in one step.
TEST_F(SaveFilesTest, AKilledSaverAlwaysLeavesAValidFile) {
    // The fixed seed repeats the same series of delays, though where in a save each kill lands
    // still varies.
    engine::RandomSource random(77);
    for (int round = 0; round < 30; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end of its own. If a save throws, the child leaves through _exit, so
            // it never returns into the test runner or runs the parent's cleanup a second time.
            for (int i = 1;; ++i) {
                try {
                    SavePlayer(i);
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        ::usleep(static_cast<useconds_t>(random.Range(200, 15000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Only a child ended by the signal counts. One that left with status 3 had a failed save,
        // and the round would prove nothing about being killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped on its own, status " << status;

        if (!fs::exists(PlayerFile())) continue;  // killed before its first rename
        log_.Clear();
        auto loaded = LoadPlayer();
        ASSERT_EQ(log_.errors(), 0) << "round " << round << ": " << ReadRaw(PlayerFile());
        ASSERT_TRUE(loaded);
        // The child counts up from 1, so a balance of 0 would mean that the default was loaded in
        // place of a saved record.
        EXPECT_GE(loaded->CurrencyData().at(ExchangeType::Coin), 1.0);
    }
}

}  // namespace
