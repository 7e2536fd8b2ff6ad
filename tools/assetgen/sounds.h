// The seven sounds of the game, each composed from the synthesiser's instruments.
#pragma once

#include <QByteArray>

#include "synth.h"

namespace assetgen {

enum class Sound {
    WindowOpens,    // 4: 0.34 s, two rising notes
    NotAMove,       // 156: 0.52 s, a soft low "uh-uh"
    ComputerStone,  // 157: 0.09 s, a stone set down on wood
    HoverTick,      // 159: 0.03 s, a faint tick (plays often)
    GameOver,       // 161: 1.75 s, a pentatonic arpeggio of bells
    Closing,        // 162: 1.87 s, a falling phrase that settles
    NewGame,        // 164: 1.88 s, a rising phrase that opens out
};

synth::Buffer renderSound(Sound sound);

// The finished WAV file.
QByteArray soundFile(Sound sound);

}  // namespace assetgen
