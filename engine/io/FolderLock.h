#pragma once
// One instance per data folder: an advisory lock (flock) on a lock file in the folder, held as long as the
// object lives and released by the system when the process ends, however it ends. The lock file itself
// stays; it holds nothing.
#include <filesystem>
#include <string>

namespace engine::io {

class FolderLock {
  public:
    static constexpr const char* kFileName = "instance.lock";

    enum class Status {
        Held,         // this process has the folder
        Busy,         // another process holds it
        Unavailable,  // no lock file can be made (a read-only folder): nobody can write there either
    };

    // Tries once, without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status status() const { return status_; }
    // Why the lock is not held (empty when it is).
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    Status status_ = Status::Unavailable;
    std::string error_;
};

}  // namespace engine::io
