#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::io {

namespace fs = std::filesystem;

namespace {
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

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
    std::error_code ec;
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::create_directories(dir, ec);
    if (ec) return "cannot create folder " + dir.string() + ": " + ec.message();

    fs::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno(("cannot create " + tmp.string()).c_str());
    if (!WriteAll(fd, contents)) {
        std::string err = Errno(("cannot write " + tmp.string()).c_str());
        ::close(fd);
        ::unlink(tmp.c_str());
        return err;
    }
    if (::fsync(fd) != 0) {
        std::string err = Errno(("cannot sync " + tmp.string()).c_str());
        ::close(fd);
        ::unlink(tmp.c_str());
        return err;
    }
    if (::close(fd) != 0) {
        std::string err = Errno(("cannot close " + tmp.string()).c_str());
        ::unlink(tmp.c_str());
        return err;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string err = Errno(("cannot replace " + path.string()).c_str());
        ::unlink(tmp.c_str());
        return err;
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = fs::exists(path) ? "cannot open " + path.string() : "no file " + path.string();
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return ss.str();
}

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
