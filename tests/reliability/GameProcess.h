#pragma once
// The real noodle-runner, started as a child process so a test can kill it, signal it or run two.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace reliability {

struct Exit {
    bool exited = false;  // false: ended by a signal (or still running at the deadline, then killed)
    int code = -1;        // exit code, or the signal number
};

class GameProcess {
  public:
    // Starts `noodle-runner --headless <args>`, its output going to `log`.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal);
    // Waits for the end; past the deadline the process is killed and reported as not exited.
    Exit Wait(std::chrono::milliseconds deadline = std::chrono::seconds(60));

  private:
    pid_t pid_ = -1;
};

// The whole text of a file, or "" when there is none.
std::string ReadAll(const std::filesystem::path& file);

}  // namespace reliability
