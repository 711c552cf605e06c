#include "probe_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>

#include "shown_signal.h"

namespace kolbenhub::bench {

namespace {

using Clock = std::chrono::steady_clock;

// A probe that has not shown its window after this long is stuck, not slow.
constexpr int kShownTimeoutMs = 30'000;

// A file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) {
            close(std::exchange(fd_, -1));
        }
    }

private:
    int fd_;
};

// Reads the probe's output until the shown line is complete; false at its end or timeout.
bool AwaitShownLine(int fd) {
    std::string received;
    char buffer[256];
    while (received.find(kShownLine) == std::string::npos) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, kShownTimeoutMs) <= 0) {
            return false;
        }
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

// Runs in the forked child: the pipe becomes standard output, Qt's chatter goes nowhere.
[[noreturn]] void BecomeProbe(const char* program, int output, int discard) {
    dup2(output, STDOUT_FILENO);
    dup2(discard, STDERR_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

std::optional<ProbeRun> RunProbe(const std::filesystem::path& program) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    Fd reading(ends[0]);
    Fd writing(ends[1]);
    const Fd discard(open("/dev/null", O_WRONLY | O_CLOEXEC));
    const std::string path = program.string();

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        BecomeProbe(path.c_str(), writing.get(), discard.get());
    }
    writing.reset();  // so that the probe's end shows as the pipe's end
    const bool shown = AwaitShownLine(reading.get());
    const Clock::time_point shownAt = Clock::now();
    if (!shown) {
        kill(child, SIGKILL);
    }

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !shown || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    // The peak is the larger of the probe's and of this harness at the fork, which is far
    // smaller than any Qt program. Linux counts it in KiB.
    return ProbeRun{std::chrono::duration<double, std::milli>(shownAt - start).count(),
                    static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace kolbenhub::bench
