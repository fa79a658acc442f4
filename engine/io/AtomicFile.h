#pragma once
// Files the game rewrites are replaced atomically: write a temp file beside the target, fsync it, rename
// it over the target, fsync the folder. A crash at any moment leaves the old file or the new one.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// Returns an empty string on success, else the reason (the old file is then untouched).
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

// One file rewritten again and again: its folder and temp file name are worked out once, so a write that
// succeeds allocates nothing.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path path);
    // As WriteFileAtomic.
    std::string Write(std::string_view contents) const;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path folder_;
    std::filesystem::path temp_;
};

// Called with the path after every file WriteFileAtomic replaced, so a host can carry the new file further
// (the browser build copies the data folder into the browser's storage). One listener; empty: none.
void SetReplacedFileListener(std::function<void(const std::filesystem::path&)> listener);
// What a reader takes of one data file (saves, settings, level and stat files, remote config).
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;

// Whole file as bytes; nullopt when it does not exist or cannot be read (reason, naming the file, in
// `error`). Only regular files are read, so a device or a pipe never blocks or fills memory, and a file
// longer than `maxBytes` is refused.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                    std::size_t maxBytes = kMaxDataFileBytes);
// Removes the temp files ("<name>.tmp-<pid>") that writes of other processes left in `folder` when they
// were killed mid-write. Only safe while no other process writes there (the folder lock is held). Returns
// how many were removed.
int SweepStaleTempFiles(const std::filesystem::path& folder);
// Moves an unreadable file aside ("<name>.corrupt-<n>") so nothing overwrites it; returns the new path,
// or an empty path when it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path);

}  // namespace engine::io
