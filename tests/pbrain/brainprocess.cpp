#include "brainprocess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

// Far beyond any reply of a depth-2 search, even under sanitizers: only a hang reaches it.
constexpr int HANG_GUARD_MS = 120'000;

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

CBrainProcess::CBrainProcess() : m_bCrLf(std::getenv("PBRAIN_TEST_LAUNCHER") != nullptr) {
    // A brain that has ended must fail a test, not kill the test binary on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        // The Windows build runs under a launcher (wine64) that the environment names.
        const char* launcher = std::getenv("PBRAIN_TEST_LAUNCHER");
        const char* brain = std::getenv("PBRAIN_TEST_EXECUTABLE");
        if (brain == nullptr) brain = PBRAIN_EXECUTABLE;
        if (launcher != nullptr) {
            execlp(launcher, launcher, brain, static_cast<char*>(nullptr));
        } else {
            execl(brain, brain, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_toBrain = in[1];
    m_fromBrain = out[0];
}

CBrainProcess::~CBrainProcess() {
    CloseFd(m_toBrain);
    CloseFd(m_fromBrain);
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

void CBrainProcess::Send(std::string_view bytes) {
    while (!bytes.empty() && m_toBrain >= 0) {
        const ssize_t n = write(m_toBrain, bytes.data(), bytes.size());
        if (n <= 0) return;  // the brain is gone; the next read will show it
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool CBrainProcess::FillBuffer() {
    pollfd fd{m_fromBrain, POLLIN, 0};
    if (m_fromBrain < 0 || poll(&fd, 1, HANG_GUARD_MS) <= 0) return false;
    char chunk[4096];
    const ssize_t n = read(m_fromBrain, chunk, sizeof chunk);
    if (n <= 0) {
        m_bOutputClosed = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> CBrainProcess::ReadLine() {
    for (;;) {
        const auto end = m_buffer.find('\n');
        if (end == std::string::npos) {
            if (!FillBuffer()) return std::nullopt;
            continue;
        }
        std::string line = m_buffer.substr(0, end);
        m_buffer.erase(0, end + 1);
        if (m_bCrLf && !line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("MESSAGE ", 0) != 0) return line;
        m_messages.push_back(std::move(line));
    }
}

std::vector<std::string> CBrainProcess::TakeMessages() {
    return std::exchange(m_messages, {});
}

std::optional<std::string> CBrainProcess::Ask(std::string_view line) {
    SendLine(line);
    return ReadLine();
}

void CBrainProcess::CloseInput() {
    CloseFd(m_toBrain);
}

std::string CBrainProcess::DrainOutput() {
    while (FillBuffer()) {
    }
    std::string rest;
    rest.swap(m_buffer);
    if (m_bCrLf) {
        for (auto cr = rest.find("\r\n"); cr != std::string::npos; cr = rest.find("\r\n", cr)) {
            rest.erase(cr, 1);
        }
    }
    return rest;
}

std::optional<int> CBrainProcess::WaitExit() {
    DrainOutput();
    if (m_pid <= 0) return std::nullopt;
    int status = 0;
    // An output still open after the guard means a hung brain: kill it and fail.
    if (!m_bOutputClosed) kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    if (!m_bOutputClosed || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}
