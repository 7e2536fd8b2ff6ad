// A pbrain-quillfen process on the far end of two pipes, as a manager would run it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CBrainProcess {
public:
    // Starts the executable that the build put next to the tests, or the one that
    // PBRAIN_TEST_EXECUTABLE names, through PBRAIN_TEST_LAUNCHER when that is set (wine64 for
    // the Windows build, whose lines end in CR LF).
    CBrainProcess();
    ~CBrainProcess();
    CBrainProcess(const CBrainProcess&) = delete;
    CBrainProcess& operator=(const CBrainProcess&) = delete;

    // Raw bytes, no line feed added.
    void Send(std::string_view bytes);
    void SendLine(std::string_view line) { Send(std::string(line) + "\n"); }
    // Next reply line without its line feed; nothing when the brain closed its output (or gave
    // no line within a generous guard, so that a hung brain fails the test instead of CI).
    // MESSAGE lines, the brain's thinking aloud, are no replies: they are kept for Messages.
    std::optional<std::string> ReadLine();
    // The MESSAGE lines that ReadLine passed over since the last call.
    std::vector<std::string> TakeMessages();
    // SendLine, then ReadLine.
    std::optional<std::string> Ask(std::string_view line);

    void CloseInput();
    // Drains and returns what the brain still writes until it closes its output, then reaps it.
    std::string DrainOutput();
    // Exit status once the brain has ended of its own accord (after END or the end of input);
    // nothing when it was killed by a signal or did not end.
    std::optional<int> WaitExit();

private:
    bool FillBuffer();

    pid_t m_pid = -1;
    int m_toBrain = -1;
    int m_fromBrain = -1;
    std::string m_buffer;
    std::vector<std::string> m_messages;
    bool m_bOutputClosed = false;
    bool m_bCrLf = false;  // reply lines end in CR LF; the CR is dropped
};
