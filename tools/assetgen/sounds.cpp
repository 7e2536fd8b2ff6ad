#include "sounds.h"

#include "wavwriter.h"

namespace assetgen {
namespace {

using namespace synth;

// D major pentatonic, the scale of every phrase: calm, and no note can clash with another.
constexpr double kA3 = 220.00, kD4 = 293.66, kA4 = 440.00, kB4 = 493.88, kD5 = 587.33, kE5 = 659.26,
                 kFs5 = 739.99, kA5 = 880.00, kB5 = 987.77, kD6 = 1174.66;

Buffer windowOpens() {
    Buffer b = silence(0.34);
    addMarimba(b, 0.0, kD5, 0.7);
    addMarimba(b, 0.075, kA5, 0.6);
    addRoom(b, 0.18);
    finish(b, -5.0, 0.002, 0.08);
    return b;
}

Buffer notAMove() {
    // Two low, muffled notes falling a minor third: a gentle "no", not an alarm.
    Buffer b = silence(0.52);
    const std::vector<Partial> felt{{1.0, 1.0, 0.09}, {2.0, 0.22, 0.05}, {3.0, 0.06, 0.03}};
    addTone(b, 0.0, 246.94, 0.8, felt, 0.008);
    addTone(b, 0.19, 207.65, 0.9, felt, 0.008);
    addRoom(b, 0.12);
    finish(b, -6.0, 0.003, 0.06);
    return b;
}

Buffer computerStone() {
    // Slate on kaya: the wood's few damped modes, a low thud of the board and the hard contact.
    Buffer b = silence(0.09);
    addTone(b, 0.0, 1.0, 1.0,
            {{245.0, 0.45, 0.028},
             {760.0, 1.0, 0.016},
             {1570.0, 0.65, 0.010},
             {2830.0, 0.4, 0.006},
             {4150.0, 0.22, 0.0035}},
            0.0004);
    Rng rng(0x70C4ULL);
    addNoiseBurst(b, 0.0, 0.003, 0.55, 4500.0, rng);
    finish(b, -4.0, 0.0005, 0.02);
    return b;
}

Buffer hoverTick() {
    Buffer b = silence(0.03);
    addTone(b, 0.0, 1.0, 1.0, {{2350.0, 1.0, 0.004}, {3900.0, 0.45, 0.0025}}, 0.0003);
    Rng rng(0x71C4ULL);
    addNoiseBurst(b, 0.0, 0.0012, 0.3, 6000.0, rng);
    finish(b, -22.0, 0.0004, 0.006);
    return b;
}

Buffer gameOver() {
    Buffer b = silence(1.75);
    const double notes[] = {kD5, kE5, kFs5, kA5, kB5, kD6};
    for (int i = 0; i < 6; ++i) addBell(b, 0.09 * i, notes[i], 0.55, 0.5);
    // The arpeggio settles on the tonic chord, which rings out.
    addBell(b, 0.62, kD6, 0.5, 0.9);
    addBell(b, 0.62, kA5, 0.42, 0.9);
    addBell(b, 0.63, kFs5, 0.36, 0.9);
    addPad(b, 0.55, 1.2, kD4, 0.12);
    addRoom(b, 0.22);
    finish(b, -3.0, 0.003, 0.3);
    return b;
}

Buffer closing() {
    Buffer b = silence(1.87);
    const double notes[] = {kA5, kFs5, kE5, kD5};
    for (int i = 0; i < 4; ++i) addMarimba(b, 0.15 * i, notes[i], 0.65);
    addMarimba(b, 0.66, kA4, 0.7);
    addBell(b, 0.66, kD5, 0.18, 0.8);
    addPad(b, 0.5, 1.35, kD4, 0.14);
    addPad(b, 0.5, 1.35, kA3, 0.08);
    addRoom(b, 0.22);
    finish(b, -3.0, 0.003, 0.35);
    return b;
}

Buffer newGame() {
    Buffer b = silence(1.88);
    const double notes[] = {kA4, kB4, kD5, kE5};
    for (int i = 0; i < 4; ++i) addMarimba(b, 0.12 * i, notes[i], 0.6);
    addMarimba(b, 0.52, kA5, 0.6);
    addMarimba(b, 0.52, kD5, 0.45);
    addBell(b, 0.52, kFs5, 0.16, 0.8);
    addPad(b, 0.45, 1.4, kD4, 0.13);
    addPad(b, 0.45, 1.4, kA4, 0.06);
    addRoom(b, 0.22);
    finish(b, -3.0, 0.003, 0.35);
    return b;
}

}  // namespace

Buffer renderSound(Sound sound) {
    switch (sound) {
        case Sound::WindowOpens:
            return windowOpens();
        case Sound::NotAMove:
            return notAMove();
        case Sound::ComputerStone:
            return computerStone();
        case Sound::HoverTick:
            return hoverTick();
        case Sound::GameOver:
            return gameOver();
        case Sound::Closing:
            return closing();
        case Sound::NewGame:
            return newGame();
    }
    return {};
}

QByteArray soundFile(Sound sound) {
    return wavFile(renderSound(sound));
}

}  // namespace assetgen
