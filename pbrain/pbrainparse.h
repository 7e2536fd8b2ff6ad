// Pieces of the pbrain text protocol: splitting a command line, reading numbers and points, and
// making untrusted text safe to echo back to the manager.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "movechooser.h"

// The command word and the rest of the line, both without surrounding blanks.
struct CommandLine {
    std::string_view word;
    std::string_view argument;
};
CommandLine SplitCommand(std::string_view line);

std::string_view Trim(std::string_view text);

// A whole decimal number without sign; nullopt for anything else, including values beyond int.
std::optional<int> ParseNumber(std::string_view text);

// "x,y". The point is not checked against the board.
std::optional<BrainMove> ParsePoint(std::string_view text);

// "x,y,f", one stone of a BOARD block.
struct BoardStone {
    BrainMove point;
    int field;
};
std::optional<BoardStone> ParseBoardStone(std::string_view text);

// At most maxLength characters of text, every byte outside printable ASCII shown as '?'.
std::string Printable(std::string_view text, std::size_t maxLength = 40);
