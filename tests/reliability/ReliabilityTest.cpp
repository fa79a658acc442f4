// The real game as a process: killed at random moments of a run that keeps saving, on a full disk, in a
// read-only folder, beside a second instance and asked to quit by signals. Each ends with every data
// file readable and the coins as they were saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "GameProcess.h"
#include "engine/io/JsonText.h"
#include "engine/random/Random.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Culture.h"
#include "engine/settings/Log.h"
#include "save/OfflineIncomeData.h"
#include "save/PlayerData.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using reliability::Exit;
using reliability::GameProcess;
using reliability::ReadAll;

namespace {

constexpr double kCoins = 1234.0;

// A run that saves all the time: the app goes to the background and back every 0.25 s of game time
// (a few milliseconds of real time), and the press starts the first level.
const std::vector<std::string> kSavingRun = {"--seconds", "100000", "--pause-every", "0.25", "--press-at", "3.5"};

std::vector<std::string> With(std::vector<std::string> args, const fs::path& data) {
    args.push_back("--data-dir");
    args.push_back(data.string());
    return args;
}

struct FolderState {
    double coins = -1;  // -1: no player file
    int tempFiles = 0;
    int loginCount = 0;
};

// Reads every data file of the folder as the game would, failing the test on anything unreadable.
FolderState CheckFolder(const fs::path& folder) {
    FolderState state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << "the game found " << name << " unreadable";
        if (name.find(".tmp-") != std::string::npos) ++state.tempFiles;
    }
    auto parse = [](const fs::path& file) {
        try {
            return engine::io::ParseJson(ReadAll(file), file.string());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return nlohmann::json();
        }
    };
    if (fs::exists(folder / "Data_PlayerData.json")) {
        Orv::Utilities::PlayerData player;
        EXPECT_NO_THROW(parse(folder / "Data_PlayerData.json").get_to(player));
        state.coins = player.CurrencyData()[ExchangeType::Coin];
    }
    if (fs::exists(folder / "Data_OfflineIncomeData.json")) {
        Orv::OfflineIncomeSystem::OfflineIncomeData offline;
        EXPECT_NO_THROW(parse(folder / "Data_OfflineIncomeData.json").get_to(offline));
        EXPECT_TRUE(engine::sdk::Culture::ParseUtcStamp(offline.LogoutDateUtc())) << offline.LogoutDateUtc();
    }
    if (fs::exists(folder / "settings.json")) {
        nlohmann::json settings = parse(folder / "settings.json");
        EXPECT_TRUE(settings.is_object());
        state.loginCount = settings.value("LoginCount", 0);
    }
    engine::LogCapture log;
    engine::sdk::ReadAnalyticsLog(folder / "analytics.jsonl");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "only a torn last line may be skipped";
    return state;
}

class ReliabilityTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(data_); }
    void SeedCoins(const fs::path& folder, double coins) {
        std::ofstream(folder / "Data_PlayerData.json") << R"({"CurrencyData":{"Coin":)" << coins << "}}";
    }
    // Waits until the running game has counted its start in the settings, its last write at start-up.
    void WaitForStartUpSaves(const fs::path& folder) {
        for (int i = 0; i < 2000 && ReadAll(folder / "settings.json").find("LoginCount") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_NE(ReadAll(folder / "settings.json").find("LoginCount"), std::string::npos);
    }
    std::string Log() const { return ReadAll(log_); }

    testing_support::TempDir dir_;
    fs::path data_ = dir_.path() / "data";
    fs::path log_ = dir_.path() / "game.log";
};

TEST_F(ReliabilityTest, KilledAtRandomMomentsOfASavingRunEveryFileStaysReadableAndNoCoinIsLost) {
    // ./test runs a few dozen; scripts/kill-loop.sh runs a thousand.
    const char* runsText = std::getenv("NOODLE_KILL_RUNS");
    const int runs = runsText ? std::atoi(runsText) : 30;
    SeedCoins(data_, kCoins);
    engine::RandomSource random(2026);
    int lastLogins = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        {
            GameProcess game(With(kSavingRun, data_), log_);
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(10, 700)));
            game.Signal(SIGKILL);
            Exit end = game.Wait();
            ASSERT_FALSE(end.exited) << "the run ended before the kill\n" << Log();
        }
        FolderState state = CheckFolder(data_);
        ASSERT_EQ(state.coins, kCoins);
        EXPECT_LE(state.tempFiles, 1) << "temp files of killed saves are swept by the next start";
        EXPECT_GE(state.loginCount, lastLogins);
        lastLogins = state.loginCount;
        if (HasFailure()) break;
    }
    // A clean run after all that still plays and saves.
    GameProcess game(With({"--seconds", "8", "--pause-every", "1"}, data_), log_);
    EXPECT_EQ(game.Wait().code, 0) << Log();
    FolderState state = CheckFolder(data_);
    EXPECT_EQ(state.coins, kCoins);
    EXPECT_EQ(state.tempFiles, 0);
}

TEST_F(ReliabilityTest, QuitSignalsEndAHeadlessRunAsClosingTheWindowDoes) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(data_);
        fs::create_directories(data_);
        SeedCoins(data_, kCoins);
        GameProcess game(With({"--seconds", "100000"}, data_), log_);
        WaitForStartUpSaves(data_);
        ASSERT_FALSE(fs::exists(data_ / "Data_OfflineIncomeData.json")) << "nothing pauses this run";
        game.Signal(signal);
        Exit end = game.Wait(std::chrono::seconds(20));
        EXPECT_TRUE(end.exited) << Log();
        EXPECT_EQ(end.code, 0) << Log();
        EXPECT_TRUE(fs::exists(data_ / "Data_OfflineIncomeData.json")) << "the quit save wrote the logout time";
        EXPECT_EQ(CheckFolder(data_).coins, kCoins);
    }
}

TEST_F(ReliabilityTest, ASecondInstanceOnTheSameFolderSaysSoAndTouchesNothing) {
    SeedCoins(data_, kCoins);
    GameProcess first(With({"--seconds", "100000"}, data_), log_);
    WaitForStartUpSaves(data_);
    // Stale temp files appear only when a process dies mid-save; make some the first one must not sweep.
    std::ofstream(data_ / "settings.json.tmp-999999") << "{";
    auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(data_))
            files[entry.path().filename().string()] = ReadAll(entry.path());
        return files;
    };
    const auto before = snapshot();

    const fs::path secondLog = dir_.path() / "second.log";
    GameProcess second(With({"--seconds", "5"}, data_), secondLog);
    Exit end = second.Wait();
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 3);
    EXPECT_NE(ReadAll(secondLog).find("is in use by another instance"), std::string::npos) << ReadAll(secondLog);
    EXPECT_EQ(snapshot(), before) << "the second instance wrote nothing";

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().code, 0) << Log();
    // The next instance has the folder to itself and sweeps what killed saves left.
    GameProcess third(With({"--seconds", "1"}, data_), log_);
    EXPECT_EQ(third.Wait().code, 0) << Log();
    EXPECT_FALSE(fs::exists(data_ / "settings.json.tmp-999999"));
    EXPECT_EQ(CheckFolder(data_).coins, kCoins);
}

// A small memory file system of our own, so a test can fill it or make it read-only. Needs root.
class SmallDisk {
  public:
    explicit SmallDisk(const fs::path& at) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool MakeReadOnly() {
        return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k") == 0;
    }
    // Fills what is left with a file of its own.
    void Fill() {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) filler.flush();
    }

  private:
    fs::path at_;
    bool mounted_ = false;
};

TEST_F(ReliabilityTest, AFullDiskOrAReadOnlyFolderFailsTheSavesAndKeepsTheFilesAndCoins) {
    for (const char* kind : {"full disk", "read-only folder"}) {
        SCOPED_TRACE(kind);
        const fs::path folder = dir_.path() / (std::string("disk-") + (kind[0] == 'f' ? "full" : "ro"));
        SmallDisk disk(folder);
        if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a small tmpfs";
        SeedCoins(folder, kCoins);
        {
            // A first run writes every file the game keeps.
            GameProcess game(With({"--seconds", "8", "--pause-every", "1", "--press-at", "3.5"}, folder), log_);
            ASSERT_EQ(game.Wait().code, 0) << Log();
        }
        std::map<std::string, std::string> before;
        for (const char* name : {"Data_PlayerData.json", "Data_OfflineIncomeData.json", "settings.json"})
            before[name] = ReadAll(folder / name);
        if (kind[0] == 'f')
            disk.Fill();
        else
            ASSERT_TRUE(disk.MakeReadOnly());

        const fs::path runLog = folder.parent_path() / (folder.filename().string() + ".log");
        GameProcess game(With({"--seconds", "8", "--pause-every", "1", "--press-at", "3.5"}, folder), runLog);
        Exit end = game.Wait();
        const std::string output = ReadAll(runLog);
        EXPECT_TRUE(end.exited) << "the game must not crash\n" << output;
        EXPECT_EQ(end.code, 1) << "failed saves are errors\n" << output;
        EXPECT_NE(output.find("Can not write file: " + (folder / "Data_").string()), std::string::npos) << output;
        EXPECT_NE(output.find("Settings could not be saved"), std::string::npos) << output;
        for (const auto& [name, text] : before) EXPECT_EQ(ReadAll(folder / name), text) << name;
        FolderState state = CheckFolder(folder);
        EXPECT_EQ(state.coins, kCoins);
        EXPECT_EQ(state.tempFiles, 0) << "a failed write takes its temp file away";
    }
}

}  // namespace
