#include "linereader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Every line the reader yields for input, overlong ones marked with a trailing "<cut>".
std::vector<std::string> ReadAll(const std::string& input, std::size_t limit) {
    std::FILE* stream = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), stream);
    std::rewind(stream);
    std::vector<std::string> lines;
    CLineReader reader(stream, limit);
    while (auto line = reader.ReadLine()) {
        lines.push_back(line->text + (line->overlong ? "<cut>" : ""));
    }
    std::fclose(stream);
    return lines;
}

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

// Test names and failure messages show the case by name, not as raw bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class LineReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(LineReaderTest, SplitsInputIntoLines) {
    EXPECT_EQ(ReadAll(GetParam().input, 8), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LineReaderTest,
    testing::Values(ReaderCase{"Empty", "", {}}, ReaderCase{"BlankLine", "\n", {""}},
                    ReaderCase{"LastLineWithoutFeed", "ABOUT\nEND", {"ABOUT", "END"}},
                    // The carriage return of CR LF stays for the protocol to trim.
                    ReaderCase{"CarriageReturnKept", "ABOUT\r\n", {"ABOUT\r"}},
                    ReaderCase{"NulBytesKept", std::string("A\0B\n", 4), {std::string("A\0B", 3)}},
                    // The rest of a long line is dropped, and the next line is read whole.
                    ReaderCase{"OverlongCut", "0123456789\nEND\n", {"01234567<cut>", "END"}},
                    ReaderCase{"ExactlyAtLimit", "01234567\n", {"01234567"}},
                    ReaderCase{"OverlongAtEnd", "0123456789", {"01234567<cut>"}}),
    [](const auto& param) { return param.param.name; });

}  // namespace
