// Reads the manager's commands from a stream, one line at a time, with a bounded buffer: a line
// without end (binary junk, a runaway manager) costs neither unbounded memory nor a crash.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

struct InputLine {
    std::string text;  // without the line feed; at most the reader's limit
    bool overlong;     // the line was longer than the limit; text holds only its start
};

class CLineReader {
public:
    static constexpr std::size_t DEFAULT_LIMIT = 4096;

    // The stream is not owned.
    explicit CLineReader(std::FILE* stream, std::size_t limit = DEFAULT_LIMIT)
        : m_pStream(stream), m_nLimit(limit) {}

    // The next line, or nothing at the end of the input. A last line without a line feed still
    // counts as a line.
    std::optional<InputLine> ReadLine();

private:
    std::FILE* m_pStream;
    std::size_t m_nLimit;
};
