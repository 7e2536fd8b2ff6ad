// pbrain-quillfen: Quillfen's computer player for Gomoku managers, speaking the Gomocup pbrain
// protocol on standard input and output.
//
// Three threads: this one answers the commands in order and runs the searches; the input thread
// reads the manager's lines meanwhile and passes on YXSTOP and END to a running search; the
// player's timer stops a search at its deadline.
#include <atomic>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "brainplayer.h"
#include "inputthread.h"
#include "linereader.h"
#include "pbrainprotocol.h"

namespace {

// Every reply goes out at once: the manager waits for it before sending anything else. Only
// this thread writes.
void Send(const std::string& reply) {
    std::fputs(reply.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main() {
#ifdef _WIN32
    // Bytes as the manager sent them: text mode would end the input at a Ctrl-Z byte. Replies
    // keep the text mode's CR LF, the line ending of Windows managers.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    CBrainPlayer player(Send);
    CPbrainProtocol protocol(player);
    CLineReader reader(stdin);
    std::atomic<std::uint64_t> endLine{0};
    CInputThread input(reader, [&](std::uint64_t line, bool end) {
        player.RequestStop(line);
        if (end) endLine.store(line);
    });

    // The end of the input is a manager gone away: nothing left to answer, so stop quietly.
    while (const auto received = input.Next()) {
        if (received->line.overlong) {
            Send(protocol.HandleOverlongLine());
            continue;
        }
        player.SetRequest(received->number, received->readAt);
        const auto reply = protocol.HandleLine(received->line.text);
        // A search that END cut short owes the manager nothing: it is leaving.
        const bool leaving = endLine.load() > received->number && player.LastSearchCutShort();
        if (reply && !leaving) Send(*reply);
        if (protocol.Ended()) break;
    }
    return 0;
}
