#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace assetgen {
namespace {

QString g_captionFamily;
QString g_titleFamily;

QString registerFont(const char* path, QString& error) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        error = QStringLiteral("cannot load font %1 (scripts/setup.sh installs it)")
                    .arg(QLatin1String(path));
        return {};
    }
    return families.first();
}

QFont makeFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Outlines without hinting scale exactly with --scale and do not depend on a hinting engine.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

bool loadFonts(QString& error) {
    g_captionFamily = registerFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", error);
    if (g_captionFamily.isEmpty()) return false;
    g_titleFamily = registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", error);
    return !g_titleFamily.isEmpty();
}

QFont captionFont(int pixelSize) {
    return makeFont(g_captionFamily, pixelSize);
}

QFont titleFont(int pixelSize) {
    return makeFont(g_titleFamily, pixelSize);
}

}  // namespace assetgen
