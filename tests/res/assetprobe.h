// Small readers shared by the asset tests: pictures and sounds from the compiled-in resources,
// and the measures the checks are phrased in.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace assettest {

// The picture behind a resource alias such as "bitmap/151"; null if missing.
QImage picture(const QString& alias);

// Rec. 601 luma, 0..255.
double luma(QRgb pixel);

// Mean luma of a rectangle of a picture.
double meanLuma(const QImage& image, const QRect& area);

// Mean saturation (max - min channel) of a rectangle.
double meanChroma(const QImage& image, const QRect& area);

struct Wave {
    bool valid = false;
    int format = 0;  // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    double seconds() const {
        return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

// Parses a RIFF/WAVE file (chunks in any order); `valid` is false if it is not one.
Wave parseWave(const QByteArray& bytes);

}  // namespace assettest
