#include "pbrainprotocol.h"

#include <algorithm>
#include <limits>

#include "pbrainparse.h"

const char* const BRAIN_ABOUT =
    R"(name="Quillfen", version="1.0", author="Quillfen developers", country="Unknown", )"
    R"(play="15x15 free style (rule 0) only")";

namespace {

// Codes of the third number of a BOARD line.
constexpr int FIELD_OWN = 1;
constexpr int FIELD_OPPONENT = 2;
constexpr int FIELD_IGNORED = 3;  // continuous-game markers; nothing to place

std::string PointText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string Error(std::string_view reason) {
    return "ERROR " + std::string(reason);
}

const std::string NOT_STARTED = Error("no game: send START 15 first");

// The bits of INFO rule, by the names managers give them.
constexpr struct {
    int bit;
    const char* name;
} RULE_BITS[] = {{1, "exact five"}, {2, "continuous game"}, {4, "renju"}, {8, "caro"}};

// The ERROR for a rule other than free style, or nothing when the rule is free style.
std::optional<std::string> RuleRefusal(std::string_view value) {
    const std::string played = " is not played: Quillfen plays free style (rule 0) only";
    const auto rule = ParseNumber(value);
    if (!rule) return Error("rule '" + Printable(value) + "'" + played);
    if (*rule == 0) return std::nullopt;
    std::string names;
    int unnamed = *rule;
    for (const auto& r : RULE_BITS) {
        if ((*rule & r.bit) == 0) continue;
        names += (names.empty() ? "" : ", ") + std::string(r.name);
        unnamed &= ~r.bit;
    }
    if (unnamed != 0) names += (names.empty() ? "" : ", ") + std::string("unknown");
    return Error("rule " + std::to_string(*rule) + " (" + names + ")" + played);
}

// A limit in milliseconds or bytes, as managers send them: a number beyond int is as good as no
// limit and reads as the largest int.
std::optional<int> ParseLimit(std::string_view value) {
    if (const auto ms = ParseNumber(value)) return ms;
    const bool digits = !value.empty() && value.find_first_not_of("0123456789") == value.npos;
    if (digits) return std::numeric_limits<int>::max();
    return std::nullopt;
}

}  // namespace

CPbrainProtocol::CPbrainProtocol(CMoveChooser& chooser) : m_chooser(chooser) {
    m_chooser.SetLimits(m_limits);
}

std::string CPbrainProtocol::HandleOverlongLine() {
    return Error("line too long, ignored");
}

std::optional<std::string> CPbrainProtocol::HandleLine(std::string_view line) {
    if (m_bEnded) return std::nullopt;
    if (m_bInBoardBlock) return OnBoardBlockLine(line);

    const auto [word, argument] = SplitCommand(line);
    // A blank line carries no command; answering it could only put the manager out of step.
    if (word.empty()) return std::nullopt;

    if (word == "END") {
        m_bEnded = true;
        return std::nullopt;
    }
    if (word == "INFO") return OnInfo(argument);
    // A stop reaches a running search on the input thread; between searches nothing runs, and
    // the manager waits for no reply.
    if (word == "YXSTOP") return std::nullopt;
    if (word == "ABOUT") return std::string(BRAIN_ABOUT);
    if (word == "START") return OnStart(argument);

    const bool gameCommand = word == "BEGIN" || word == "TURN" || word == "BOARD" ||
                             word == "RESTART" || word == "TAKEBACK";
    if (!gameCommand) return "UNKNOWN " + Printable(word);
    if (!m_bStarted) return NOT_STARTED;

    if (word == "TURN") return OnTurn(argument);
    if (word == "TAKEBACK") return OnTakeback(argument);
    if (!argument.empty()) return Error(Printable(word) + " takes no argument");
    if (word == "BEGIN") return Move();
    if (word == "RESTART") {
        m_board.Clear();
        return "OK";
    }
    // BOARD: the stones follow, one per line, and the reply waits for DONE.
    m_board.Clear();
    m_bInBoardBlock = true;
    return std::nullopt;
}

std::string CPbrainProtocol::OnStart(std::string_view argument) {
    const auto size = ParseNumber(argument);
    // Whatever the outcome, the game the manager had in mind before is gone.
    m_board.Clear();
    m_bStarted = size == BOARD_SIZE;
    if (m_bStarted) return "OK";
    if (!size) return Error("START needs the board size, a number");
    return Error("unsupported board size " + std::to_string(*size) + ", only 15 is played");
}

std::string CPbrainProtocol::OnTurn(std::string_view argument) {
    const auto point = ParsePoint(argument);
    if (!point) return Error("TURN needs a point x,y, got '" + Printable(argument) + "'");
    if (auto rejection = RejectPoint(point->x, point->y)) return *rejection;
    m_board.Set(point->x, point->y, OPPONENT_STONE);
    return Move();
}

std::string CPbrainProtocol::OnTakeback(std::string_view argument) {
    const auto point = ParsePoint(argument);
    if (!point) return Error("TAKEBACK needs a point x,y, got '" + Printable(argument) + "'");
    if (!CBrainBoard::OnBoard(point->x, point->y)) {
        return Error("point " + PointText(point->x, point->y) + " is off the board");
    }
    if (m_board.At(point->x, point->y) == NOSTONE) {
        return Error("no stone at " + PointText(point->x, point->y) + " to take back");
    }
    m_board.Set(point->x, point->y, NOSTONE);
    return "OK";
}

std::optional<std::string> CPbrainProtocol::OnInfo(std::string_view argument) {
    // INFO gets no reply, so a value we cannot use is simply dropped; only a rule the brain does
    // not play is answered, since playing on would be a different game from the manager's.
    const auto [key, value] = SplitCommand(argument);
    if (key == "rule") {
        m_ruleRefusal = RuleRefusal(value);
        return m_ruleRefusal;
    }
    if (key == "max_depth") {
        const auto depth = ParseNumber(value);
        if (!depth) return std::nullopt;
        m_limits.depth = std::clamp(*depth, MIN_BRAIN_DEPTH, MAX_BRAIN_DEPTH);
        m_limits.depthGiven = true;
    } else if (key == "timeout_turn" || key == "timeout_match" || key == "time_left") {
        const auto ms = ParseLimit(value);
        if (!ms) return std::nullopt;
        TimeControl& clock = m_limits.clock;
        (key == "timeout_turn"    ? clock.turnMs
         : key == "timeout_match" ? clock.matchMs
                                  : clock.leftMs) = *ms;
    } else if (key == "max_memory") {
        const auto bytes = ParseLimit(value);
        if (!bytes) return std::nullopt;
        m_limits.maxMemoryBytes = *bytes;
    } else {
        return std::nullopt;
    }
    m_chooser.SetLimits(m_limits);
    return std::nullopt;
}

std::optional<std::string> CPbrainProtocol::OnBoardBlockLine(std::string_view line) {
    const auto text = Trim(line);
    if (text == "DONE") {
        m_bInBoardBlock = false;
        return Move();
    }
    // END ends the conversation wherever it comes, as the input thread takes it to.
    if (SplitCommand(text).word == "END") {
        m_bEnded = true;
        return std::nullopt;
    }
    const auto stone = ParseBoardStone(text);
    if (!stone) return Error("expected x,y,f or DONE, got '" + Printable(text) + "'");
    const int x = stone->point.x;
    const int y = stone->point.y;
    if (stone->field < FIELD_OWN || stone->field > FIELD_IGNORED) {
        return Error("unknown field " + std::to_string(stone->field) + " at " + PointText(x, y));
    }
    if (stone->field == FIELD_IGNORED) return std::nullopt;
    if (auto rejection = RejectPoint(x, y)) return *rejection;
    m_board.Set(x, y, stone->field == FIELD_OWN ? OWN_STONE : OPPONENT_STONE);
    return std::nullopt;
}

std::string CPbrainProtocol::Move() {
    if (m_ruleRefusal) return *m_ruleRefusal;
    const MoveChoice choice = m_chooser.ChooseMove(m_board);
    switch (choice.status) {
        case ChoiceStatus::Chosen:
            m_board.Set(choice.move.x, choice.move.y, OWN_STONE);
            return PointText(choice.move.x, choice.move.y);
        case ChoiceStatus::BoardFull:
            return Error("no move left: the board is full");
        case ChoiceStatus::NoMove:
            break;
    }
    return Error("no move left: five in a row already stands on the board");
}

std::optional<std::string> CPbrainProtocol::RejectPoint(int x, int y) const {
    if (!CBrainBoard::OnBoard(x, y)) return Error("point " + PointText(x, y) + " is off the board");
    if (m_board.At(x, y) != NOSTONE) {
        return Error("point " + PointText(x, y) + " is already occupied");
    }
    return std::nullopt;
}
