/*
 * Runs the game runner as a forked child and collects how it ended. The constructor starts it,
 * Signal reaches it while it runs, and Wait polls until it ends or the deadline passes. They share
 * pid_, which Wait sets to -1 once the child is reaped, so later calls and the destructor leave
 * that number alone.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace reliability {

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log) {
    std::vector<std::string> all = {NOODLE_RUNNER_PATH, "--headless"};
    all.insert(all.end(), args.begin(), args.end());
    pid_ = ::fork();
    // Returns in the parent, and also when fork fails with -1; only the child goes on.
    if (pid_ != 0) return;
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
    }
    // These pointers refer into the strings of all, which must stay unchanged until execv.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Kills and reaps a child nobody waited for, so a failed test leaves no process behind.
GameProcess::~GameProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void GameProcess::Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

Exit GameProcess::Wait(std::chrono::milliseconds deadline) {
    Exit result;
    if (pid_ <= 0) return result;
    const auto until = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    result.exited = WIFEXITED(status);
    // A child ended by SIGKILL gives exited false and code 9.
    result.code = result.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return result;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace reliability
