/*
 * Takes an exclusive flock on the folder's lock file without waiting and records the outcome as a
 * status and a reason. The open descriptor carries the lock, so it is kept for the object's
 * lifetime.
 */
#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::io {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    // An existing lock file in a folder we may not write to still locks.
    if (fd_ < 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    // status_ keeps its initial Unavailable here.
    if (fd_ < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // EWOULDBLOCK means the lock is held elsewhere; other errors mean locking itself failed.
        // The message is built before close, which may change errno.
        status_ = errno == EWOULDBLOCK ? Status::Busy : Status::Unavailable;
        error_ = status_ == Status::Busy ? folder.string() + " is in use by another instance"
                                         : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    status_ = Status::Held;
}

// Closing the descriptor gives up the lock; fd_ is -1 when none was taken.
FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine::io
