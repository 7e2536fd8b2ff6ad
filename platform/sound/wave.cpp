#include "platform/sound/wave.h"

#include <QtEndian>
#include <cstring>

namespace platform {
namespace {

quint32 Read32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 Read16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

}  // namespace

WaveClip ParseWave(const QByteArray& file) {
    WaveClip clip;
    if (file.size() < 12 || std::memcmp(file.constData(), "RIFF", 4) != 0 ||
        std::memcmp(file.constData() + 8, "WAVE", 4) != 0) {
        return clip;
    }
    int format = 0;
    int bits = 0;
    qsizetype pos = 12;
    while (pos + 8 <= file.size()) {
        const char* chunk = file.constData() + pos;
        const qsizetype size = Read32(chunk + 4);
        const qsizetype body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= file.size()) {
            format = Read16(chunk + 8);
            clip.channels = Read16(chunk + 10);
            clip.sampleRate = static_cast<int>(Read32(chunk + 12));
            bits = Read16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            clip.samples = file.mid(body, qMin(size, file.size() - body));
        }
        pos = body + size + (size & 1);  // chunks are padded to even lengths
    }
    if (format != 1 || bits != 16 || clip.channels < 1) clip.sampleRate = 0;
    return clip;
}

QByteArray ToMono16(const WaveClip& clip, int rate) {
    if (clip.sampleRate <= 0 || clip.channels <= 0 || rate <= 0) return {};
    const qsizetype frames = clip.samples.size() / (2 * clip.channels);
    const qsizetype outFrames = frames * rate / clip.sampleRate;
    QByteArray out(outFrames * 2, Qt::Uninitialized);
    const char* in = clip.samples.constData();
    for (qsizetype i = 0; i < outFrames; ++i) {
        const qsizetype src = i * clip.sampleRate / rate;
        int sum = 0;
        for (int c = 0; c < clip.channels; ++c) {
            sum += qFromLittleEndian<qint16>(in + 2 * (src * clip.channels + c));
        }
        qToLittleEndian<qint16>(static_cast<qint16>(sum / clip.channels), out.data() + 2 * i);
    }
    return out;
}

qint64 DurationUs(qsizetype bytes, int rate) {
    return rate > 0 ? qint64(bytes / 2) * 1'000'000 / rate : 0;
}

}  // namespace platform
