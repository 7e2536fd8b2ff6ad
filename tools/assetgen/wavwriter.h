// RIFF/WAVE writer: 16-bit PCM, mono. The header is the plain 44-byte form every player reads.
#pragma once

#include <QByteArray>

#include "synth.h"

namespace assetgen {

// Samples in [-1, 1] at synth::kSampleRate; values beyond are clipped.
QByteArray wavFile(const synth::Buffer& samples);

}  // namespace assetgen
