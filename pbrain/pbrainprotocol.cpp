#include "pbrainprotocol.h"

#include <algorithm>

#include "pbrainparse.h"

const char* const BRAIN_ABOUT =
    R"(name="Quillfen", version="1.0", author="Quillfen developers", country="Unknown")";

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

}  // namespace

CPbrainProtocol::CPbrainProtocol(CMoveChooser& chooser) : m_chooser(chooser) {
    m_chooser.SetDepth(m_nDepth);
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
    if (word == "INFO") {
        OnInfo(argument);
        return std::nullopt;
    }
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

void CPbrainProtocol::OnInfo(std::string_view argument) {
    // INFO never gets a reply, so a value we cannot use is simply dropped.
    const auto [key, value] = SplitCommand(argument);
    if (key != "max_depth") return;
    const auto depth = ParseNumber(value);
    if (!depth) return;
    m_nDepth = std::clamp(*depth, MIN_BRAIN_DEPTH, MAX_BRAIN_DEPTH);
    m_chooser.SetDepth(m_nDepth);
}

std::optional<std::string> CPbrainProtocol::OnBoardBlockLine(std::string_view line) {
    const auto text = Trim(line);
    if (text == "DONE") {
        m_bInBoardBlock = false;
        return Move();
    }
    if (text == "END") {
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
