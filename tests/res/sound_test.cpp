// The seven sounds: 16-bit PCM mono WAV of their set lengths, with headroom, no DC and no clicks.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "assetprobe.h"

namespace {

struct SoundCase {
    const char* alias;
    double seconds;
    double quietestPeakDb;  // the sound must reach at least this level
    double loudestPeakDb;
};

assettest::Wave load(const char* alias) {
    QFile file(QStringLiteral(":/") + QLatin1String(alias));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return assettest::parseWave(file.readAll());
}

double dbfs(double sample) {
    return 20.0 * std::log10(std::max(std::abs(sample), 1e-9) / 32768.0);
}

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.alias;
}

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, IsMono16BitPcmOfItsLength) {
    const assettest::Wave wave = load(GetParam().alias);
    ASSERT_TRUE(wave.valid);
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_GE(wave.sampleRate, 22050);
    EXPECT_NEAR(wave.seconds(), GetParam().seconds, 0.010);
}

TEST_P(Sound, PeaksWithHeadroomAndIsNotSilent) {
    const assettest::Wave wave = load(GetParam().alias);
    ASSERT_TRUE(wave.valid);
    int peak = 0;
    for (std::int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(dbfs(peak), -1.0);
    EXPECT_LE(dbfs(peak), GetParam().loudestPeakDb + 0.01);
    EXPECT_GE(dbfs(peak), GetParam().quietestPeakDb);
}

TEST_P(Sound, HasNoDcOffset) {
    const assettest::Wave wave = load(GetParam().alias);
    ASSERT_TRUE(wave.valid);
    ASSERT_FALSE(wave.samples.empty());
    double sum = 0.0;
    for (std::int16_t s : wave.samples) sum += s;
    EXPECT_LT(std::abs(sum / wave.samples.size()), 0.002 * 32768.0);
}

// A sound that starts or stops at a high level clicks; both ends fade to silence.
TEST_P(Sound, FadesInAndOut) {
    const assettest::Wave wave = load(GetParam().alias);
    ASSERT_TRUE(wave.valid);
    ASSERT_GT(wave.samples.size(), 100u);
    int peak = 1;
    for (std::int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(std::abs(wave.samples.front()), peak / 100);
    EXPECT_LE(std::abs(wave.samples.back()), peak / 100);

    const std::size_t ms = static_cast<std::size_t>(wave.sampleRate / 1000);
    int head = 0;
    int tail = 0;
    for (std::size_t i = 0; i < ms / 4; ++i)
        head = std::max(head, std::abs(static_cast<int>(wave.samples[i])));
    for (std::size_t i = wave.samples.size() - ms; i < wave.samples.size(); ++i)
        tail = std::max(tail, std::abs(static_cast<int>(wave.samples[i])));
    EXPECT_LE(head, peak / 4) << "first quarter millisecond";
    EXPECT_LE(tail, peak / 4) << "last millisecond";
}

INSTANTIATE_TEST_SUITE_P(Waves, Sound,
                         ::testing::Values(SoundCase{"wave/4", 0.34, -20.0, -1.0},
                                           SoundCase{"wave/156", 0.52, -20.0, -1.0},
                                           SoundCase{"wave/157", 0.09, -20.0, -1.0},
                                           // The hover tick plays at every new intersection: faint.
                                           SoundCase{"wave/159", 0.03, -40.0, -12.0},
                                           SoundCase{"wave/161", 1.75, -20.0, -1.0},
                                           SoundCase{"wave/162", 1.87, -20.0, -1.0},
                                           SoundCase{"wave/164", 1.88, -20.0, -1.0}),
                         [](const auto& p) {
                             return std::string("wave_") + std::string(p.param.alias).substr(5);
                         });

}  // namespace
