// quillfen_assetgen: writes every picture, sound, cursor and the icon of Quillfen into res/, the
// resource list res/quillfen.qrc, and the contact sheet docs/assets.png.
//
//   quillfen_assetgen [--scale N] <res-dir> [<docs-dir>]
//
// The output depends on nothing but this code, its fixed seeds and the two font files, so running
// it again reproduces the committed files exactly. --scale draws the pictures N times larger from
// the same vector description (for high-density screens); the sounds do not change with it.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "assetset.h"
#include "contactsheet.h"
#include "fonts.h"

namespace {

int usage() {
    std::fputs("usage: quillfen_assetgen [--scale N] <res-dir> [<docs-dir>]\n", stderr);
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

    int scale = 1;
    QStringList dirs;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scale")) {
            bool ok = false;
            scale = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || scale < 1 || scale > 8) return usage();
        } else if (args[i].startsWith(QLatin1Char('-'))) {
            return usage();
        } else {
            dirs << args[i];
        }
    }
    if (dirs.isEmpty() || dirs.size() > 2) return usage();

    QString error;
    if (!assetgen::loadFonts(error)) return fail(error);

    const std::vector<assetgen::GeneratedAsset> assets = assetgen::generateAssets(scale);
    if (!assetgen::writeAssets(assets, dirs[0], error)) return fail(error);

    if (dirs.size() == 2) {
        const QString sheetPath = QDir(dirs[1]).filePath(QStringLiteral("assets.png"));
        if (!QDir().mkpath(dirs[1]) || !assetgen::contactSheet(assets, scale).save(sheetPath))
            return fail(QStringLiteral("cannot write %1").arg(sheetPath));
    }
    return 0;
}
