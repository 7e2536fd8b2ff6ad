// Reading WAVE files into the one format the audio sink plays.
#include "platform/sound/wave.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// Builds a WAVE file in memory. Samples are interleaved by channel and always written as two bytes
// each; `bits` only changes what the header claims.
QByteArray Wave(int rate, int channels, int bits, const std::vector<qint16>& samples,
                bool extraChunk = false) {
    QByteArray data;
    for (qint16 s : samples) {
        char b[2];
        qToLittleEndian(s, b);
        data.append(b, 2);
    }
    const auto u32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    const auto u16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    // The 16 byte PCM format: tag 1, channels, rate, bytes per second, bytes per frame, bits per
    // sample. Stereo 16-bit at 44100 gives 176400 bytes per second and 4 per frame.
    QByteArray fmt = u16(1) + u16(quint16(channels)) + u32(quint32(rate)) +
                     u32(quint32(rate * channels * bits / 8)) + u16(quint16(channels * bits / 8)) +
                     u16(quint16(bits));
    QByteArray body = "WAVE" + QByteArray("fmt ") + u32(16) + fmt;
    // The odd length of 3 is deliberate: a RIFF chunk is padded to an even length and its size
    // field leaves the pad out, so a reader that ignores the pad looks for "data" one byte too
    // early.
    if (extraChunk) body += QByteArray("LIST") + u32(3) + QByteArray("abc") + QByteArray(1, '\0');
    body += QByteArray("data") + u32(quint32(data.size())) + data;
    return "RIFF" + u32(quint32(body.size())) + body;
}

qint16 SampleAt(const QByteArray& pcm, int i) {
    return qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
}

TEST(Wave, ReadsMono16AndSkipsUnknownChunks) {
    const platform::WaveClip clip = platform::ParseWave(Wave(22050, 1, 16, {1, -2, 300}, true));
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.channels, 1);
    ASSERT_EQ(clip.samples.size(), 6);
    EXPECT_EQ(SampleAt(platform::ToMono16(clip, 22050), 2), 300);
}

TEST(Wave, AveragesChannelsAndResamples) {
    // The frames average to 200, 15, -100 and 7; halving the rate keeps the first and the third.
    const platform::WaveClip stereo =
        platform::ParseWave(Wave(44100, 2, 16, {100, 300, 10, 20, -50, -150, 7, 7}));
    const QByteArray mono = platform::ToMono16(stereo, 22050);
    ASSERT_EQ(mono.size(), 4);  // 4 frames at 44.1 kHz are 2 at 22.05 kHz
    EXPECT_EQ(SampleAt(mono, 0), 200);
    EXPECT_EQ(SampleAt(mono, 1), -100);
}

// A rejected file is reported as a clip with sample rate 0, and converting such an empty clip
// gives no samples.
TEST(Wave, RejectsWhatIsNotSixteenBitPcm) {
    EXPECT_EQ(platform::ParseWave(Wave(22050, 1, 8, {})).sampleRate, 0);
    EXPECT_EQ(platform::ParseWave(QByteArray("RIFF....WAVX")).sampleRate, 0);
    EXPECT_EQ(platform::ParseWave(QByteArray()).sampleRate, 0);
    EXPECT_TRUE(platform::ToMono16({}, 22050).isEmpty());
}

TEST(Wave, DurationOfMono16) {
    // The first argument counts bytes: 44100 bytes are 22050 samples, one second at that rate.
    EXPECT_EQ(platform::DurationUs(44100, 22050), 1'000'000);
}

}  // namespace
