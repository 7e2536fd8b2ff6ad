// The committed assets are what the generator makes: running it again reproduces every file.
// Sounds and the resource list must match byte for byte. Pictures are compared by their decoded
// pixels within a small tolerance: Qt's raster paths pick their SIMD code when the program starts,
// so another processor may round a blended pixel one unit differently. Any real change of the
// generator moves some pixel by more than that, or moves many pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>

namespace {

const QString kSource = QStringLiteral(QUILLFEN_SOURCE_DIR);

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesOfResourceList(const QByteArray& qrc) {
    QStringList files;
    QXmlStreamReader xml(qrc);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("file"))
            files << xml.readElementText();
    }
    return files;
}

// How far apart two pictures of the same size are, measured on premultiplied pixels (what is
// seen when they are drawn): a rounding difference at low alpha must not count as a change of
// colour just because the file stores the colour without its alpha.
struct PictureDifference {
    int largest = 0;       // largest difference of one channel of one pixel
    qsizetype pixels = 0;  // pixels that differ at all
};

PictureDifference differenceOf(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PictureDifference d;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            if (la[x] == lb[x]) continue;
            ++d.pixels;
            for (int shift : {0, 8, 16, 24}) {
                const int ca = static_cast<int>((la[x] >> shift) & 0xFF);
                const int cb = static_cast<int>((lb[x] >> shift) & 0xFF);
                d.largest = std::max(d.largest, std::abs(ca - cb));
            }
        }
    }
    return d;
}

// One processor's rounding against another's: at most 2 units in any channel, on at most one
// pixel in 200 (another processor moved 15 pixels of a 171 x 171 flame frame and 1 of the icon).
constexpr int kMostUnits = 2;
constexpr double kMostShare = 0.005;

bool withinRounding(const QImage& a, const QImage& b, PictureDifference* seen = nullptr) {
    if (a.size() != b.size()) return false;
    const PictureDifference d = differenceOf(a, b);
    if (seen) *seen = d;
    const double share =
        static_cast<double>(d.pixels) / (static_cast<double>(a.width()) * a.height());
    return d.largest <= kMostUnits && share <= kMostShare;
}

// Form, text chunks (the cursors' hot spot) and pixels of two PNG files.
void expectSamePicture(const QString& committed, const QString& regenerated) {
    const QImage a(committed);
    const QImage b(regenerated);
    ASSERT_FALSE(a.isNull()) << qPrintable(committed);
    ASSERT_FALSE(b.isNull()) << qPrintable(regenerated);
    EXPECT_EQ(a.size(), b.size()) << qPrintable(committed);
    EXPECT_EQ(a.hasAlphaChannel(), b.hasAlphaChannel()) << qPrintable(committed);
    EXPECT_EQ(a.textKeys(), b.textKeys()) << qPrintable(committed);
    for (const QString& key : a.textKeys())
        EXPECT_EQ(a.text(key), b.text(key)) << qPrintable(committed);
    PictureDifference d;
    EXPECT_TRUE(withinRounding(a, b, &d))
        << qPrintable(committed) << " differs from a fresh run of the generator: " << d.pixels
        << " pixels, by up to " << d.largest << " units";
}

// The tolerance forgives rounding, not a change of the picture. Checked on the committed board and
// a flame frame, each altered the way a one-unit rounding or a small real change would alter it.
struct AlterationCase {
    const char* name;
    const char* file;
    bool forgiven;
    void (*alter)(QImage&);
};

void PrintTo(const AlterationCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds `units` to the red channel (premultiplied) of every `step`-th pixel of row `y`.
void nudgeRow(QImage& image, int y, int step, int units) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); x += step) {
        const QRgb p = line[x];
        line[x] = qRgba(std::clamp(qRed(p) + units, 0, qAlpha(p)), qGreen(p), qBlue(p), qAlpha(p));
    }
}

const AlterationCase kAlterations[] = {
    {"RoundingOnAFewPixels", "bitmaps/board.png", true, [](QImage& i) { nudgeRow(i, 300, 7, 1); }},
    {"TwoUnitsOnAFewPixels", "flames/black_1.png", true, [](QImage& i) { nudgeRow(i, 90, 9, 2); }},
    {"ThreeUnitsOnOnePixel", "bitmaps/board.png", false,
     [](QImage& i) { nudgeRow(i, 300, 10000, 3); }},
    {"OneUnitEverywhere", "bitmaps/board.png", false,
     [](QImage& i) {
         for (int y = 0; y < i.height(); y += 2) nudgeRow(i, y, 1, 1);
     }},
    {"GridLineMovedOnePixel", "bitmaps/board.png", false,
     [](QImage& i) {
         const QImage column = i.copy(70, 0, 1, i.height());
         for (int y = 0; y < i.height(); ++y) i.setPixel(71, y, column.pixel(0, y));
     }},
};

class Tolerance : public ::testing::TestWithParam<AlterationCase> {};

TEST_P(Tolerance, ForgivesRoundingOnlyNotARealChange) {
    const QImage original =
        QImage(kSource + QStringLiteral("/res/") + QLatin1String(GetParam().file))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(original.isNull());
    QImage altered = original;
    GetParam().alter(altered);
    ASSERT_NE(altered, original);
    EXPECT_EQ(withinRounding(original, altered), GetParam().forgiven);
}

INSTANTIATE_TEST_SUITE_P(Alterations, Tolerance, ::testing::ValuesIn(kAlterations),
                         [](const auto& p) { return std::string(p.param.name); });

// The generator draws its captions with these two font files (scripts/setup.sh installs them).
const char* const kFontFiles[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};

class Regenerate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* font : kFontFiles)
            if (!QFile::exists(QLatin1String(font))) s_missing = QLatin1String(font);
        if (!s_missing.isEmpty()) return;
        // Under CTest a fixture has run the generator once for all these tests.
        const QString shared = qEnvironmentVariable("QUILLFEN_REGENERATED");
        if (!shared.isEmpty()) {
            s_out = shared;
            s_ran = QFile::exists(QDir(shared).filePath(QStringLiteral("res/quillfen.qrc")));
            s_output = "the res_regenerate fixture left no resource list in " + shared.toUtf8();
            return;
        }
        s_temp = new QTemporaryDir;
        s_out = s_temp->path();
        QProcess generator;
        generator.start(QStringLiteral(QUILLFEN_ASSETGEN),
                        {regenerated(QStringLiteral("res")), regenerated(QStringLiteral("docs"))});
        s_ran = generator.waitForFinished(120000) &&
                generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
        s_output = generator.readAllStandardError();
    }
    static void TearDownTestSuite() {
        delete s_temp;
        s_temp = nullptr;
    }

    void SetUp() override {
        if (!s_missing.isEmpty())
            GTEST_SKIP() << qPrintable(s_missing) << " is not installed (scripts/setup.sh)";
    }

    // A file of the generator's fresh output.
    static QString regenerated(const QString& file) { return QDir(s_out).filePath(file); }

    static QTemporaryDir* s_temp;
    static QString s_out;
    static bool s_ran;
    static QByteArray s_output;
    static QString s_missing;
};
QString Regenerate::s_missing;
QTemporaryDir* Regenerate::s_temp = nullptr;
QString Regenerate::s_out;
bool Regenerate::s_ran = false;
QByteArray Regenerate::s_output;

TEST_F(Regenerate, ReproducesTheResourceList) {
    ASSERT_TRUE(s_ran) << s_output.constData();
    EXPECT_EQ(readFile(regenerated(QStringLiteral("res/quillfen.qrc"))),
              readFile(kSource + QStringLiteral("/res/quillfen.qrc")));
}

TEST_F(Regenerate, ReproducesEveryAsset) {
    ASSERT_TRUE(s_ran) << s_output.constData();
    const QStringList files =
        filesOfResourceList(readFile(kSource + QStringLiteral("/res/quillfen.qrc")));
    // 1x, 2x, 3x, the icon's other sizes, and the board and 15 faces in English at 1x, 2x, 3x
    ASSERT_EQ(files.size(), 38 + 30 + 28 + 6 + 3 * 16);
    for (const QString& file : files) {
        const QString committed = kSource + QStringLiteral("/res/") + file;
        const QString fresh = regenerated(QStringLiteral("res/") + file);
        if (file.endsWith(QLatin1String(".png"))) {
            expectSamePicture(committed, fresh);
        } else {
            const QByteArray bytes = readFile(committed);
            EXPECT_FALSE(bytes.isEmpty()) << qPrintable(committed);
            EXPECT_TRUE(bytes == readFile(fresh))
                << qPrintable(committed) << " differs from a fresh run";
        }
    }
}

TEST_F(Regenerate, ReproducesTheContactSheets) {
    ASSERT_TRUE(s_ran) << s_output.constData();
    for (const char* sheet : {"docs/assets.png", "docs/assets@2x.png"}) {
        expectSamePicture(kSource + QLatin1Char('/') + QLatin1String(sheet),
                          regenerated(QLatin1String(sheet)));
    }
}

}  // namespace
