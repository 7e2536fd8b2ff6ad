// Reading our WAVE resources: RIFF files with 16-bit PCM samples.
#pragma once

#include <QByteArray>

namespace platform {

struct WaveClip {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;  // interleaved signed 16-bit little-endian
};

// The clip inside a RIFF/WAVE file; sampleRate 0 when the data is not 16-bit PCM.
WaveClip ParseWave(const QByteArray& file);

// The clip as 16-bit mono at `rate` samples per second (channels averaged, nearest sample when
// the rates differ): the one format our audio sink is opened with.
QByteArray ToMono16(const WaveClip& clip, int rate);

// Length in microseconds of `bytes` of 16-bit mono at `rate`.
qint64 DurationUs(qsizetype bytes, int rate);

}  // namespace platform
