// pbrain-quillfen: Quillfen's computer player for Gomoku managers, speaking the Gomocup pbrain
// protocol on standard input and output.
#include <cstdio>
#include <string>

#include "brainplayer.h"
#include "linereader.h"
#include "pbrainprotocol.h"

namespace {

// Every reply goes out at once: the manager waits for it before sending anything else.
void Send(const std::string& reply) {
    std::fputs(reply.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main() {
    CBrainPlayer player;
    CPbrainProtocol protocol(player);
    CLineReader reader(stdin);

    // The end of the input is a manager gone away: nothing left to answer, so stop quietly.
    while (const auto line = reader.ReadLine()) {
        if (line->overlong) {
            Send(protocol.HandleOverlongLine());
            continue;
        }
        if (const auto reply = protocol.HandleLine(line->text)) Send(*reply);
        if (protocol.Ended()) break;
    }
    return 0;
}
