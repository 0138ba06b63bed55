/*
 * Starts a program with fork and exec, sends its output into files of the temporary folder, and
 * learns of its end by polling. The status is empty until the child has been collected, and every
 * later answer comes from it.
 */
#include "whole_game/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

constexpr double POLL_SECONDS = 0.01;
// Less than CTest's own limit, so that a hang is reported with its command.
constexpr double LONGEST_RUN_SECONDS = 500;
constexpr int NOT_STARTED = 127;

void Redirect(int descriptor, const std::string& path) {
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), descriptor);
}

} // namespace

// The folder is declared before the id, so it exists before the fork and both processes know its
// path. The child never returns from here: it becomes the command or exits.
Process::Process(Arguments command) : id(fork()) {
    if (id < 0) throw std::runtime_error("Cannot start " + command.front());
    if (id > 0) return;

    // Stays in force across exec, so the program cannot outlive the test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Redirect(STDOUT_FILENO, folder.PathOf("output"));
    Redirect(STDERR_FILENO, folder.PathOf("errors"));
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    perror(words.front());
    // Unlike exit, this runs no destructors or exit handlers of the copied test process.
    _exit(NOT_STARTED);
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(id, signal);
}

bool Process::IsRunning() {
    // A child can be collected only once, hence the check of the status first. Exit code 3 gives
    // 3, and SIGKILL gives -9.
    if (int result; !status && waitpid(id, &result, WNOHANG) == id) {
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -WTERMSIG(result);
    }
    return !status;
}

int Process::Wait() {
    while (!Eventually([this] { return !IsRunning(); }, LONGEST_RUN_SECONDS)) Signal(SIGKILL);
    return *status;
}

bool Eventually(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>{seconds};
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Sleep(POLL_SECONDS);
    }
    return true;
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
}

Arguments operator+(Arguments first, const Arguments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
