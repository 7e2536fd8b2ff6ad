// A small additive synthesiser: decaying partials for struck wood, bars and bells, filtered noise
// for the contact of a stone, a light room reverb, and the finishing that every clip gets (no DC,
// a set peak level, click-free fades). Everything works on doubles in [-1, 1] at 22050 Hz.
#pragma once

#include <vector>

#include "rng.h"

namespace assetgen::synth {

constexpr int kSampleRate = 22050;

using Buffer = std::vector<double>;

// `seconds` of silence, rounded to the nearest sample.
Buffer silence(double seconds);

struct Partial {
    double ratio;  // of the note's frequency
    double amp;    // relative level
    double decay;  // seconds for the level to fall by 1/e
};

// A struck tone: partials that start together after a short attack and die away each at its own
// rate. Partials at or above 10 kHz are left out (they would fold back below Nyquist).
void addTone(Buffer& out, double start, double frequency, double amp,
             const std::vector<Partial>& partials, double attack);

// A marimba-like bar: strong fundamental, the bar's fourth and tenth partials, a felt mallet.
void addMarimba(Buffer& out, double start, double frequency, double amp);

// A soft bell: a sine with a faint inharmonic shimmer and a long ring.
void addBell(Buffer& out, double start, double frequency, double amp, double ring);

// A held, slowly swelling tone under a phrase.
void addPad(Buffer& out, double start, double length, double frequency, double amp);

// A burst of noise through a low-pass, dying away with `decay` seconds.
void addNoiseBurst(Buffer& out, double start, double decay, double amp, double lowpassHz, Rng& rng);

// A short, diffuse room: a few feedback combs and all-passes mixed in at `wet`.
void addRoom(Buffer& out, double wet);

// Removes any DC, scales the loudest sample to `peakDb` dBFS and fades both ends (raised cosine).
void finish(Buffer& out, double peakDb, double fadeIn, double fadeOut);

}  // namespace assetgen::synth
