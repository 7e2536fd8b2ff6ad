// The committed assets are what the generator makes: running it again reproduces every file
// (pictures compared by their decoded pixels, sounds and the resource list byte for byte).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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

// Decoded pixels, form and text chunks (the cursors' hot spot) of two PNG files.
void expectSamePicture(const QString& committed, const QString& regenerated) {
    const QImage a(committed);
    const QImage b(regenerated);
    ASSERT_FALSE(a.isNull()) << qPrintable(committed);
    ASSERT_FALSE(b.isNull()) << qPrintable(regenerated);
    EXPECT_EQ(a.hasAlphaChannel(), b.hasAlphaChannel()) << qPrintable(committed);
    EXPECT_EQ(a.textKeys(), b.textKeys()) << qPrintable(committed);
    for (const QString& key : a.textKeys())
        EXPECT_EQ(a.text(key), b.text(key)) << qPrintable(committed);
    EXPECT_TRUE(a.convertToFormat(QImage::Format_ARGB32) ==
                b.convertToFormat(QImage::Format_ARGB32))
        << qPrintable(committed) << " differs from a fresh run of the generator";
}

class Regenerate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        QProcess generator;
        generator.start(
            QStringLiteral(QUILLFEN_ASSETGEN),
            {s_dir->filePath(QStringLiteral("res")), s_dir->filePath(QStringLiteral("docs"))});
        s_ran = generator.waitForFinished(120000) &&
                generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
        s_output = generator.readAllStandardError();
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }

    static QTemporaryDir* s_dir;
    static bool s_ran;
    static QByteArray s_output;
};
QTemporaryDir* Regenerate::s_dir = nullptr;
bool Regenerate::s_ran = false;
QByteArray Regenerate::s_output;

TEST_F(Regenerate, ReproducesTheResourceList) {
    ASSERT_TRUE(s_ran) << s_output.constData();
    EXPECT_EQ(readFile(s_dir->filePath(QStringLiteral("res/quillfen.qrc"))),
              readFile(kSource + QStringLiteral("/res/quillfen.qrc")));
}

TEST_F(Regenerate, ReproducesEveryAsset) {
    ASSERT_TRUE(s_ran) << s_output.constData();
    const QStringList files =
        filesOfResourceList(readFile(kSource + QStringLiteral("/res/quillfen.qrc")));
    ASSERT_EQ(files.size(), 38);
    for (const QString& file : files) {
        const QString committed = kSource + QStringLiteral("/res/") + file;
        const QString regenerated = s_dir->filePath(QStringLiteral("res/") + file);
        if (file.endsWith(QLatin1String(".png"))) {
            expectSamePicture(committed, regenerated);
        } else {
            const QByteArray bytes = readFile(committed);
            EXPECT_FALSE(bytes.isEmpty()) << qPrintable(committed);
            EXPECT_TRUE(bytes == readFile(regenerated))
                << qPrintable(committed) << " differs from a fresh run";
        }
    }
}

TEST_F(Regenerate, ReproducesTheContactSheet) {
    ASSERT_TRUE(s_ran) << s_output.constData();
    expectSamePicture(kSource + QStringLiteral("/docs/assets.png"),
                      s_dir->filePath(QStringLiteral("docs/assets.png")));
}

}  // namespace
