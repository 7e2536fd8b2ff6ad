#include "linereader.h"

std::optional<InputLine> CLineReader::ReadLine() {
    InputLine line{{}, false};
    bool readAnything = false;
    for (;;) {
        const int c = std::fgetc(m_pStream);
        if (c == EOF) {
            if (!readAnything) return std::nullopt;
            return line;
        }
        readAnything = true;
        if (c == '\n') return line;
        // Past the limit the rest of the line is read and dropped, so the next line starts clean.
        if (line.text.size() < m_nLimit) {
            line.text += static_cast<char>(c);
        } else {
            line.overlong = true;
        }
    }
}
