// Hostile files against every reader of the game's data: each failure comes back as the reader's own
// error naming the file, the place and the reason; nothing escapes, blocks or is read whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "content/LevelList.h"
#include "engine/io/AtomicFile.h"
#include "engine/sdk/Analytics.h"
#include "engine/settings/SettingsStore.h"
#include "save/IdleStatTable.h"
#include "save/PlayerData.h"
#include "save/SaveLoadManager.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// The file name matters beyond the label: some readers are not given the path and look for this
// name in the data folder themselves.
struct Reader {
    const char* name;
    const char* file;
    // Reads the file and returns every message it produced (thrown or logged).
    std::function<std::string(const fs::path&)> read;
};

class EveryReaderTest : public testing_support::WorldTest {
  protected:
    // Empties the log as it reads it, so one reader's messages cannot be credited to the next.
    std::string Logged() {
        std::string all;
        for (const auto& line : log_.lines()) all += line.message + "\n";
        log_.Clear();
        return all;
    }
    // Catches DataError alone, so an exception of another type escapes and fails the test. A
    // reader that accepts the file yields a text without the file's path, which fails the checks
    // too.
    std::string Thrown(const std::function<void()>& read) {
        try {
            read();
        } catch (const content::DataError& e) {
            return e.what();
        }
        return "(accepted)";
    }

    // The lambdas capture the fixture, so the list must not outlive it. Readers that throw go
    // through Thrown, those that log through Logged, and both end up as one string to search.
    std::vector<Reader> Readers() {
        return {
            {"level list", "levels.json",
             [this](const fs::path& f) { return Thrown([&] { content::LoadLevelList(f); }); }},
            {"level file", "Level1.json",
             [this](const fs::path& f) { return Thrown([&] { content::LoadLevelLayout(f, "Level1"); }); }},
            {"idle stats", "idle_stats.json",
             [this](const fs::path& f) {
                 Orv::IncrimantalIdleSystem::LoadIdleStats(f);
                 return Logged();
             }},
            {"save", "Data_PlayerData.json",
             [this](const fs::path&) {
                 // The path is not passed on: the save manager makes "Data_PlayerData.json" out of
                 // the key "PlayerData".
                 Orv::SaveLoadManager::LoadPDP("PlayerData", Orv::Utilities::PlayerData(),
                                               Orv::PathPrefixes::PersistentDataPath);
                 return Logged();
             }},
            {"settings", "settings.json",
             [this](const fs::path& f) {
                 engine::SettingsStore store(f);
                 return Logged();
             }},
            {"remote config", "remote_config.json",
             [this](const fs::path& f) {
                 // Takes the folder and finds the file in it by name.
                 engine::sdk::DesktopAnalytics analytics(f.parent_path());
                 return Logged();
             }},
        };
    }
};

TEST_F(EveryReaderTest, HostileFilesComeBackAsTheReadersErrorWithFilePlaceAndReason) {
    // The brackets balance, so depth is the only objection. With 64 levels allowed, the 65th
    // opening bracket is refused, at byte 65.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* place;
        const char* reason;
    };
    auto text = [](std::string bytes) {
        // The bytes are captured by value because the parameter is gone when the case runs. Binary
        // mode writes them unchanged, which the byte positions depend on.
        return [bytes](const fs::path& f) { std::ofstream(f, std::ios::binary) << bytes; };
    };
    // Positions count from 1. In {"levels": 1e400} the number spans bytes 12 to 16 and is reported
    // at its last digit. A file cut short is reported one past its end: 11 bytes give byte 12, and
    // an empty file gives byte 1.
    const Case cases[] = {
        {"a number beyond a double", text(R"({"levels": 1e400})"), "at byte 16", "number overflow"},
        {"a negative one", text(R"({"a": [-1e400]})"), "at byte 13", "number overflow"},
        {"nesting no file of ours needs", text(deep), "at byte 65", "nested deeper than 64 levels"},
        {"text that is not UTF-8", text("{\"a\": \"\xff\"}"), "at byte 8", "malformed JSON"},
        {"cut short", text("{\"a\": [1, 2"), "at byte 12", "malformed JSON"},
        {"empty", text(""), "at byte 1", "malformed JSON"},
        {"a file past the cap",
         [](const fs::path& f) {
             // Leading spaces are legal JSON, so only the size can be at fault: the cap plus 2
             // bytes, 4194306 in all.
             std::ofstream out(f, std::ios::binary);
             out << std::string(engine::io::kMaxDataFileBytes, ' ') << "{}";
         },
         "", "is larger than 4194304 bytes"},
        {"a pipe nobody writes to", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "",
         "is not a regular file"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "", "is not a regular file"},
    };
    // Six readers times nine cases make 54 runs, and the trace names the pair that failed.
    for (const Reader& reader : Readers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + ", " + c.name);
            const fs::path file = dataDir_.path() / reader.file;
            // Clears whatever is at the path, be it file, pipe or folder, since mkfifo fails on a
            // name that exists.
            fs::remove_all(file);
            c.make(file);
            log_.Clear();
            const std::string message = reader.read(file);
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            fs::remove_all(file);
        }
    }
}

}  // namespace
