// The whole set of assets as the generator produces it: each with its resource alias (the
// number the program asks for, e.g. "bitmap/151") and its file under res/.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace assetgen {

struct GeneratedAsset {
    QString alias;     // "bitmap/151", "wave/161", ...
    QString file;      // relative to res/, e.g. "bitmaps/board.png"
    QImage image;      // pictures, cursors, icon
    QByteArray bytes;  // sounds: the complete WAV file
};

// Scales the pictures are drawn at besides 1x, for high-density screens: the board, stones, button
// faces and flames up to 3x, the cursors up to 2x (a 96-pixel hand would be larger than any
// desktop's pointer).
constexpr int kSurfaceScales = 3;
constexpr int kCursorScales = 2;

// The icon's sizes, as desktops ask for them; 64 is icon 128 itself.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Every asset of the product, in resource-list order: the 1x set the window's geometry is given
// in, then the same pictures drawn at 2x and 3x (alias and file marked "@2x", "@3x"), then the
// icon's other sizes, then the board and button faces with English words ("en/bitmap/151") at
// every scale. Needs the fonts loaded.
std::vector<GeneratedAsset> generateAssets();

// Resource alias of the icon of `size` pixels ("icon/128-16"; "icon/128" for 64).
QString iconAlias(int size);

// Writes each asset under `resDir` and the resource list `quillfen.qrc` beside them.
bool writeAssets(const std::vector<GeneratedAsset>& assets, const QString& resDir, QString& error);

// The Qt resource list mapping every alias to its file.
QByteArray resourceList(const std::vector<GeneratedAsset>& assets);

}  // namespace assetgen
