#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Feedback comb filter over the whole buffer (one line of the room).
Buffer comb(const Buffer& in, int delay, double feedback, double damping) {
    Buffer out(in.size(), 0.0);
    Buffer line(static_cast<std::size_t>(delay), 0.0);
    double filtered = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::size_t slot = i % line.size();
        const double delayed = line[slot];
        filtered = delayed * (1.0 - damping) + filtered * damping;
        line[slot] = in[i] + filtered * feedback;
        out[i] = delayed;
    }
    return out;
}

void allPass(Buffer& signal, int delay, double gain) {
    Buffer line(static_cast<std::size_t>(delay), 0.0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const std::size_t slot = i % line.size();
        const double delayed = line[slot];
        const double input = signal[i];
        line[slot] = input + delayed * gain;
        signal[i] = delayed - input * gain;
    }
}

}  // namespace

Buffer silence(double seconds) {
    return Buffer(sampleAt(seconds), 0.0);
}

void addTone(Buffer& out, double start, double frequency, double amp,
             const std::vector<Partial>& partials, double attack) {
    const std::size_t first = sampleAt(start);
    const double attackSamples = std::max(1.0, attack * kSampleRate);
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        if (f >= 10000.0) continue;
        const double step = kTwoPi * f / kSampleRate;
        const double fall = std::exp(-1.0 / (p.decay * kSampleRate));
        double level = amp * p.amp;
        for (std::size_t i = first; i < out.size(); ++i) {
            const double n = static_cast<double>(i - first);
            const double rise = n < attackSamples
                                    ? 0.5 - 0.5 * std::cos(std::numbers::pi * n / attackSamples)
                                    : 1.0;
            out[i] += level * rise * std::sin(step * n);
            level *= fall;
            if (level < 1e-6) break;
        }
    }
}

void addMarimba(Buffer& out, double start, double frequency, double amp) {
    // Higher bars ring shorter, as on the instrument.
    const double ring = 0.42 * std::sqrt(440.0 / frequency);
    addTone(out, start, frequency, amp,
            {{1.0, 1.0, ring}, {3.93, 0.22, ring * 0.22}, {9.2, 0.05, ring * 0.08}}, 0.0015);
    Rng rng(static_cast<std::uint64_t>(frequency * 1000.0));
    addNoiseBurst(out, start, 0.0015, amp * 0.12, 2500.0, rng);
}

void addBell(Buffer& out, double start, double frequency, double amp, double ring) {
    addTone(out, start, frequency, amp,
            {{1.0, 1.0, ring},
             {2.0, 0.18, ring * 0.5},
             {2.76, 0.14, ring * 0.3},
             {5.4, 0.05, ring * 0.12}},
            0.003);
}

void addPad(Buffer& out, double start, double length, double frequency, double amp) {
    const std::size_t first = sampleAt(start);
    const std::size_t count = sampleAt(length);
    for (std::size_t n = 0; n < count && first + n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double envelope =
            std::sin(std::numbers::pi * std::min(1.0, static_cast<double>(n) / count));
        const double phase = kTwoPi * frequency * t;
        out[first + n] +=
            amp * envelope * envelope * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
    }
}

void addNoiseBurst(Buffer& out, double start, double decay, double amp, double lowpassHz,
                   Rng& rng) {
    const double coefficient = std::exp(-kTwoPi * lowpassHz / kSampleRate);
    const double fall = std::exp(-1.0 / (decay * kSampleRate));
    double level = amp;
    double filtered = 0.0;
    for (std::size_t i = sampleAt(start); i < out.size() && level > 1e-6; ++i) {
        filtered = (1.0 - coefficient) * rng.range(-1.0, 1.0) + coefficient * filtered;
        out[i] += level * filtered * 2.0;
        level *= fall;
    }
}

void addRoom(Buffer& out, double wet) {
    // Delays (in samples at 22050 Hz) chosen mutually prime so the echoes never line up.
    constexpr std::array<int, 4> kCombs{557, 617, 691, 751};
    constexpr std::array<int, 2> kAllPasses{113, 37};
    Buffer room(out.size(), 0.0);
    for (int delay : kCombs) {
        const Buffer line = comb(out, delay, 0.72, 0.35);
        for (std::size_t i = 0; i < room.size(); ++i) room[i] += line[i] / kCombs.size();
    }
    for (int delay : kAllPasses) allPass(room, delay, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = out[i] * (1.0 - wet) + room[i] * wet;
}

void finish(Buffer& out, double peakDb, double fadeIn, double fadeOut) {
    // One-pole high-pass at ~20 Hz: takes out DC and sub-audible drift.
    const double r = std::exp(-kTwoPi * 20.0 / kSampleRate);
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double& s : out) {
        const double y = s - previousIn + r * previousOut;
        previousIn = s;
        previousOut = y;
        s = y;
    }

    const std::size_t in = std::max<std::size_t>(1, sampleAt(fadeIn));
    const std::size_t outLength = std::max<std::size_t>(1, sampleAt(fadeOut));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double gain = 1.0;
        if (i < in) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in);
        const std::size_t fromEnd = out.size() - 1 - i;
        if (fromEnd < outLength)
            gain *=
                0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) / outLength);
        out[i] *= gain;
    }

    double peak = 0.0;
    for (double s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0.0) {
        const double target = std::pow(10.0, peakDb / 20.0);
        for (double& s : out) s *= target / peak;
    }
}

}  // namespace assetgen::synth
