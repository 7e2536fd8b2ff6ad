/*
 * Loads pictures from the Qt resources, averages brightness and colourfulness over rectangles of
 * them, and decodes 16-bit WAVE bytes into samples. The functions keep no state between calls.
 * Failure is told through the result: a null image, or a wave whose `valid` is still false.
 */
#include "assetprobe.h"

#include <QFile>
#include <algorithm>

namespace assettest {
namespace {

// Assembles the number from its highest byte down: 0x22 0x56 gives 0x5622, which is 22050. The
// cast to an unsigned byte prevents sign extension. Callers check the bounds first, and `width` is
// at most 4.
std::uint32_t readLE(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

QImage picture(const QString& alias) {
    return QImage(QStringLiteral(":/") + alias);
}

double luma(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// QRect's bottom() and right() are the last pixels inside, hence `<=`. The area must not be empty,
// as its size is the divisor, and must lie within the image.
double meanLuma(const QImage& image, const QRect& area) {
    double sum = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) sum += luma(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// Grey of any brightness scores 0 and pure red 255.
double meanChroma(const QImage& image, const QRect& area) {
    double sum = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum +=
                std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
        }
    }
    return sum / (area.width() * area.height());
}

Wave parseWave(const QByteArray& bytes) {
    Wave wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = static_cast<qsizetype>(readLE(bytes, at + 4, 4));
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain ends the parse; `valid` is then true only if
        // samples were already read.
        if (body + size > bytes.size()) return wave;
        if (id == "fmt " && size >= 16) {
            wave.format = static_cast<int>(readLE(bytes, body, 2));
            wave.channels = static_cast<int>(readLE(bytes, body + 2, 2));
            wave.sampleRate = static_cast<int>(readLE(bytes, body + 4, 4));
            wave.bitsPerSample = static_cast<int>(readLE(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wave.bitsPerSample == 16) {
            // Counts samples of all channels together, interleaved as in the file; an odd last
            // byte is dropped.
            wave.samples.resize(static_cast<std::size_t>(size / 2));
            for (std::size_t i = 0; i < wave.samples.size(); ++i)
                wave.samples[i] = static_cast<std::int16_t>(
                    readLE(bytes, body + 2 * static_cast<qsizetype>(i), 2));
            wave.valid = true;
        }
        // Chunks start at even offsets and the size leaves out the pad byte: a body of 3 bytes
        // moves on by 4.
        at = body + size + (size & 1);
    }
    return wave;
}

}  // namespace assettest
