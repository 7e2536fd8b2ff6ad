// The Gomocup "pbrain" conversation: one command line in, at most one reply line out.
//
// The protocol keeps the game as the manager describes it and asks a CMoveChooser for the
// brain's moves; it never reads or writes a stream itself, so whole conversations can be played
// against it in tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "brainboard.h"
#include "movechooser.h"

class CPbrainProtocol {
public:
    // The chooser must outlive the protocol; it is set to the default depth here.
    explicit CPbrainProtocol(CMoveChooser& chooser);

    // One command line without its line feed (a trailing carriage return is allowed).
    // Returns the reply line without line ending, or nothing when the command takes no reply.
    std::optional<std::string> HandleLine(std::string_view line);
    // Reply for a line the reader had to cut short: its content is lost, so it cannot be obeyed.
    std::string HandleOverlongLine();

    bool Ended() const { return m_bEnded; }
    bool Started() const { return m_bStarted; }
    bool InBoardBlock() const { return m_bInBoardBlock; }
    int Depth() const { return m_limits.depth; }
    const SearchLimits& Limits() const { return m_limits; }
    const CBrainBoard& Board() const { return m_board; }

private:
    std::string OnStart(std::string_view argument);
    std::string OnTurn(std::string_view argument);
    std::string OnTakeback(std::string_view argument);
    std::optional<std::string> OnInfo(std::string_view argument);
    std::optional<std::string> OnBoardBlockLine(std::string_view line);
    // The brain's move in the current position, recorded on the board, or an ERROR.
    std::string Move();
    // Empty when (x, y) may take a stone, else the ERROR reply saying why not.
    std::optional<std::string> RejectPoint(int x, int y) const;

    CMoveChooser& m_chooser;
    CBrainBoard m_board;
    bool m_bStarted = false;
    bool m_bInBoardBlock = false;
    bool m_bEnded = false;
    SearchLimits m_limits;
    // While the manager's rule is one the brain does not play, every move request gets this.
    std::optional<std::string> m_ruleRefusal;
};

// The ABOUT reply.
extern const char* const BRAIN_ABOUT;
