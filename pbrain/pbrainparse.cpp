#include "pbrainparse.h"

#include <charconv>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits text at its first comma; nullopt when there is none.
std::optional<std::pair<std::string_view, std::string_view>> SplitAtComma(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

CommandLine SplitCommand(std::string_view line) {
    line = Trim(line);
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    return {line.substr(0, end), Trim(line.substr(end))};
}

std::optional<int> ParseNumber(std::string_view text) {
    // from_chars would take a leading minus sign; coordinates and sizes never have one.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<BrainMove> ParsePoint(std::string_view text) {
    const auto parts = SplitAtComma(text);
    if (!parts) return std::nullopt;
    const auto x = ParseNumber(parts->first);
    const auto y = ParseNumber(parts->second);
    if (!x || !y) return std::nullopt;
    return BrainMove{*x, *y};
}

std::optional<BoardStone> ParseBoardStone(std::string_view text) {
    const auto last = text.rfind(',');
    if (last == std::string_view::npos) return std::nullopt;
    const auto point = ParsePoint(text.substr(0, last));
    const auto field = ParseNumber(text.substr(last + 1));
    if (!point || !field) return std::nullopt;
    return BoardStone{*point, *field};
}

std::string Printable(std::string_view text, std::size_t maxLength) {
    std::string out;
    for (char c : text.substr(0, maxLength)) {
        const bool printable = c >= ' ' && c <= '~';
        out += printable ? c : '?';
    }
    if (text.size() > maxLength) out += "...";
    return out;
}
