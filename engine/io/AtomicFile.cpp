/*
 * Replaces, reads and tidies data files through POSIX calls, reporting failures as text rather
 * than exceptions of its own. A write goes to a temp file in the target's folder, is synced, and
 * takes the target's name by rename, after which the registered listener hears of it. A process
 * killed before the rename can leave its temp file behind, and SweepStaleTempFiles recognises
 * those by the pid suffix the writer gives them. ReadFile checks kind and size on the opened file
 * before it takes the bytes.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::io {

namespace fs = std::filesystem;

namespace {
// The function-local static is built on first use, so a listener can be set during static
// initialisation of other code.
std::function<void(const fs::path&)>& ReplacedFileListener() {
    static std::function<void(const fs::path&)> listener;
    return listener;
}

// Reads errno, so it has to run before clean-up calls such as close and unlink, which may change
// it.
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// write may take only part of the data: if 4 of 10 bytes go out, p advances by 4 and the loop
// tries the other 6. An interrupted call is repeated, and on failure errno is left for the caller.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::string WriteFileAtomic(const fs::path& path, std::string_view contents) {
    return AtomicFileWriter(path).Write(contents);
}

// A bare file name has no parent, so "." stands in to give Write a folder it can open. The temp
// file shares the target's folder because rename cannot cross file systems. The pid keeps
// processes apart, but two writers for one path in the same process share a temp name and must not
// overlap.
AtomicFileWriter::AtomicFileWriter(fs::path path)
    : path_(std::move(path)),
      folder_(path_.parent_path().empty() ? fs::path(".") : path_.parent_path()),
      temp_(path_.string() + ".tmp-" + std::to_string(::getpid())) {}

std::string AtomicFileWriter::Write(std::string_view contents) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot create folder " + folder_.string() + ": " + ec.message();

    // O_TRUNC clears what an earlier process with the same pid may have left under this name.
    int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno(("cannot create " + temp_.string()).c_str());
    if (!WriteAll(fd, contents)) {
        std::string err = Errno(("cannot write " + temp_.string()).c_str());
        ::close(fd);
        ::unlink(temp_.c_str());
        return err;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on a file with missing contents.
    if (::fsync(fd) != 0) {
        std::string err = Errno(("cannot sync " + temp_.string()).c_str());
        ::close(fd);
        ::unlink(temp_.c_str());
        return err;
    }
    // close can still report a write error, so its result is checked while the old file is in
    // place.
    if (::close(fd) != 0) {
        std::string err = Errno(("cannot close " + temp_.string()).c_str());
        ::unlink(temp_.c_str());
        return err;
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        std::string err = Errno(("cannot replace " + path_.string()).c_str());
        ::unlink(temp_.c_str());
        return err;
    }
    // Syncing the folder makes the rename itself last through a crash. The new file is already in
    // place, so a failure here is not returned as an error.
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // Runs on the caller's thread, after the replacement; the error returns above never reach it.
    if (ReplacedFileListener()) ReplacedFileListener()(path_);
    return {};
}

void SetReplacedFileListener(std::function<void(const fs::path&)> listener) {
    ReplacedFileListener() = std::move(listener);
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* error, std::size_t maxBytes) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Non-blocking, so opening a pipe with no writer returns at once; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return fail("no file " + path.string());
        return fail(Errno(("cannot open " + path.string()).c_str()));
    }
    // fstat asks about the open descriptor, not the path, so the checks apply to the very file
    // that is read even if the path is replaced meanwhile.
    struct stat info {};
    std::string why;
    std::string text;
    const std::string tooLarge = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    if (::fstat(fd, &info) != 0) {
        why = Errno(("cannot read " + path.string()).c_str());
    } else if (!S_ISREG(info.st_mode)) {
        why = path.string() + " is not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = tooLarge;
    } else {
        text.resize(static_cast<size_t>(info.st_size));
        size_t used = 0;
        // Reading goes on until read returns 0, as the size from fstat may be out of date. With a
        // cap of 100 and a file that grew beyond its first 100 bytes, the buffer becomes 101, the
        // extra byte makes `used` 101, and the file is refused.
        for (;;) {
            // One byte more than allowed tells a file that grew past the cap.
            if (text.size() < used + 1) text.resize(std::min(maxBytes + 1, std::max<size_t>(4096, used * 2)));
            if (used > maxBytes) {
                why = tooLarge;
                break;
            }
            const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = Errno(("cannot read " + path.string()).c_str());
                break;
            }
            if (n == 0) break;
            used += static_cast<size_t>(n);
        }
        // Cuts off the spare room added to detect the end of the file.
        text.resize(used);
    }
    ::close(fd);
    if (!why.empty()) return fail(std::move(why));
    return text;
}

// A folder that cannot be opened sets `ec`, so the loop does not run and the result is 0.
int SweepStaleTempFiles(const fs::path& folder) {
    const std::string own = ".tmp-" + std::to_string(::getpid());
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t mark = name.rfind(".tmp-");
        // Needs a name before the mark and digits after its 5 characters: "save.json.tmp-123" goes
        // on, while ".tmp-123", "save.tmp-" and "save.tmp-12a" are left alone.
        if (mark == std::string::npos || mark == 0 || mark + 5 == name.size()) continue;
        if (name.find_first_not_of("0123456789", mark + 5) != std::string::npos) continue;
        // This process's own temp files may be in the middle of a write.
        if (name.compare(mark, std::string::npos, own) == 0) continue;
        // A separate error code keeps one file that cannot be removed from ending the loop, which
        // stops on `ec`.
        std::error_code removeEc;
        if (it->is_regular_file(removeEc) && fs::remove(it->path(), removeEc)) ++removed;
    }
    return removed;
}

// Takes the first free number from 1 to 999, so with "a.corrupt-1" present the file becomes
// "a.corrupt-2". The check is needed because rename would replace an earlier copy.
fs::path KeepAside(const fs::path& path) {
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        return ec ? fs::path() : aside;
    }
    return {};
}

}  // namespace engine::io
