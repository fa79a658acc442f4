#pragma once
// Shared pieces of the fuzz harnesses: a quiet log, a scratch folder, and a check that stops the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/settings/Log.h"

namespace fuzz {

// Drops every line: the readers log each rejection, and a fuzzer makes millions.
class QuietLog final : public engine::LogSink {
  public:
    void Write(engine::LogLevel, std::string_view) override {}
};

inline void SilenceLog() {
    static QuietLog quiet;
    engine::Log::SetSink(&quiet);
}

// A folder of its own under /dev/shm (memory, so the writes cost little), or the temp folder.
std::filesystem::path ScratchFolder(const char* harness);

// Writes the bytes as they are.
void WriteBytes(const std::filesystem::path& file, const uint8_t* data, size_t size);

// Removes everything in the folder but the folder.
void Empty(const std::filesystem::path& folder);

// A broken invariant is a finding: say which and abort, so libFuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace fuzz
