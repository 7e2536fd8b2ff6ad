// quillfen_assetgen: writes every picture, sound, cursor and the icon of Quillfen into res/, the
// resource list res/quillfen.qrc, and the contact sheets docs/assets.png and docs/assets@2x.png.
//
//   quillfen_assetgen <res-dir> [<docs-dir>]
//
// The output depends on nothing but this code, its fixed seeds and the two font files, so running
// it again reproduces the committed files (pictures up to the last unit of rounding, which differs
// between processors). Pictures come at 1x and, for high-density screens, drawn again at 2x and
// 3x from the same vector description; the sounds have one form.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "assetset.h"
#include "contactsheet.h"
#include "fonts.h"

namespace {

int usage() {
    std::fputs("usage: quillfen_assetgen <res-dir> [<docs-dir>]\n", stderr);
    return 2;
}

int fail(const QString& message) {
    std::fprintf(stderr, "quillfen_assetgen: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but nothing is shown: run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList dirs = app.arguments().mid(1);
    if (dirs.isEmpty() || dirs.size() > 2) return usage();
    for (const QString& dir : dirs)
        if (dir.startsWith(QLatin1Char('-'))) return usage();

    QString error;
    if (!assetgen::loadFonts(error)) return fail(error);

    const std::vector<assetgen::GeneratedAsset> assets = assetgen::generateAssets();
    if (!assetgen::writeAssets(assets, dirs[0], error)) return fail(error);

    if (dirs.size() == 2) {
        if (!QDir().mkpath(dirs[1])) return fail(QStringLiteral("cannot create %1").arg(dirs[1]));
        for (int scale : {1, 2}) {
            const QString name = scale == 1 ? QStringLiteral("assets.png")
                                            : QStringLiteral("assets@%1x.png").arg(scale);
            const QString sheetPath = QDir(dirs[1]).filePath(name);
            if (!assetgen::contactSheet(assets, scale).save(sheetPath))
                return fail(QStringLiteral("cannot write %1").arg(sheetPath));
        }
    }
    return 0;
}
