/*
 * Verifies that the JSON-backed settings store keeps values across reopening, falls back to
 * defaults for unsuitable data, and survives corrupt files, failed writes and a killed process.
 * Tests write through one SettingsStore and read through another on the same path, so what is
 * compared has been through the disk. A set writes straight away, which the failed-write and kill
 * tests depend on. Captured log errors show whether a load found the file broken.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/random/Random.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "engine/settings/SettingsStore.h"
#include "support/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    // Declared after dir because its initializer uses dir; swapping the two would read an
    // unconstructed member.
    fs::path file = dir.path() / "settings.json";
    LogCapture log;
};

TEST_F(SettingsStoreTest, ValuesPersistAcrossAReopen) {
    {
        SettingsStore s(file);
        EXPECT_FALSE(s.HasKey("LastLevel"));
        EXPECT_EQ(s.GetInt("LastLevel"), 0);
        EXPECT_EQ(s.GetInt("FakeLevel", 1), 1);
        s.SetInt("LastLevel", 3);
        s.SetString("UserID", "abc");
        s.SetFloat("Volume", 0.25f);
        s.SetInt("Gone", 1);
        s.DeleteKey("Gone");
    }
    SettingsStore s(file);
    EXPECT_EQ(s.GetInt("LastLevel"), 3);
    EXPECT_EQ(s.GetString("UserID"), "abc");
    EXPECT_FLOAT_EQ(s.GetFloat("Volume"), 0.25f);
    EXPECT_FALSE(s.HasKey("Gone"));
    EXPECT_EQ(s.GetString("LastLevel", "none"), "none") << "a read of the wrong type gives the default";
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(SettingsStoreTest, StoredNumbersNoIntOrFloatHoldsReadAsTheDefault) {
    struct Case {
        const char* stored;
        int asInt;
        float asFloat;
    };
    // The rows sit on the edges of each type: 2147483647 is the largest int and one more yields
    // the default, while a float can still hold it approximately. 1e300 exceeds float's range, and
    // a quoted 7 is not converted.
    const Case cases[] = {
        {"2147483647", 2147483647, 2147483647.0f},
        {"-2147483648", -2147483648, -2147483648.0f},
        {"2147483648", -1, 2147483648.0f},
        {"-2147483649", -1, -2147483649.0f},
        {"18446744073709551615", -1, 18446744073709551615.0f},
        {"99999999999999999999999", -1, 1e23f},
        {"1e300", -1, -1.0f},
        {"-1e300", -1, -1.0f},
        {"3.5", -1, 3.5f},
        {"\"7\"", -1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::ofstream(file, std::ios::binary) << "{\"v\": " << c.stored << "}";
        SettingsStore s(file);
        EXPECT_EQ(s.GetInt("v", -1), c.asInt);
        EXPECT_EQ(s.GetFloat("v", -1.0f), c.asFloat);
    }
    EXPECT_EQ(log.errors(), 0);
}

TEST_F(SettingsStoreTest, ACorruptFileIsLoggedKeptAsideAndReadAsEmpty) {
    // In order: truncated JSON, valid JSON that is not an object, bytes that are not text, and an
    // empty file.
    for (const char* bad : {"{\"LastLevel\": 3", "[1, 2]", "\xff\xfe garbage", ""}) {
        std::ofstream(file, std::ios::binary) << bad;
        SettingsStore s(file);
        EXPECT_FALSE(s.HasKey("LastLevel")) << bad;
        EXPECT_EQ(log.Count(LogLevel::Error, "is unreadable"), 1) << bad;
        fs::path aside = file;
        aside += ".corrupt-1";
        ASSERT_TRUE(fs::exists(aside)) << bad;
        EXPECT_EQ(*io::ReadFile(aside), bad) << "the broken file is kept as it was";
        s.SetInt("LastLevel", 1);
        EXPECT_EQ(SettingsStore(file).GetInt("LastLevel"), 1);
        // Each pass expects the suffix .corrupt-1 and exactly one logged error, so the files and
        // the log are cleared here.
        fs::remove(aside);
        fs::remove(file);
        log.Clear();
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndKeepsTheValueInMemory) {
    // A regular file takes the folder's place, so nothing can be created beneath it.
    fs::path blocked = dir.path() / "not-a-folder";
    std::ofstream(blocked) << "x";
    SettingsStore s(blocked / "settings.json");
    s.SetInt("LastLevel", 2);
    EXPECT_EQ(s.GetInt("LastLevel"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "Settings could not be saved"), 1);
}

TEST_F(SettingsStoreTest, AProcessKilledWhileWritingLeavesAReadableStore) {
    // The fixed seed repeats the same sequence of delays, 2 to 30 ms, on each run.
    RandomSource rng(42);
    int lastSeen = -1;
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetSink(nullptr);
            SettingsStore s(file);
            // The child loops until it is killed and so never returns into the test framework.
            // Starting from the stored counter plus one keeps the value rising from round to
            // round.
            for (int i = s.GetInt("counter") + 1;; ++i) {
                s.SetInt("counter", i);
                // The payload changes length with each step, so the file's size keeps changing
                // too.
                s.SetString("payload", std::string(static_cast<size_t>(i % 4096), 'x'));
            }
        }
        usleep(static_cast<useconds_t>(rng.Range(2000, 30000)));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first ensures that it can no longer write when the store is opened.
        waitpid(child, &status, 0);

        SettingsStore s(file);
        EXPECT_EQ(log.errors(), 0) << "round " << round << ": the store must never be torn";
        // A child killed before its first write leaves no counter; -1 then still satisfies the
        // comparison with the initial lastSeen.
        int counter = s.GetInt("counter", -1);
        EXPECT_GE(counter, lastSeen) << "a later round never goes back";
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 0);
}

TEST(AppTest, PersistentFolderFollowsTheDataDirAndOpensItsSettings) {
    testing_support::TempDir dir;
    testing_support::ConfigureApp(dir.path());
    EXPECT_EQ(App::persistentDataPath(), dir.path());
    Settings::SetInt("LoginCount", 4);
    EXPECT_TRUE(fs::exists(dir.path() / "settings.json"));
    // Configuring again on the same folder makes the next read come from the saved file.
    testing_support::ConfigureApp(dir.path());
    EXPECT_EQ(Settings::GetInt("LoginCount"), 4);
    EXPECT_NE(App::companyName().find("Ostrel"), std::string::npos);
}

}  // namespace
