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

// Every asset of the product, in resource-list order. Needs the fonts loaded.
std::vector<GeneratedAsset> generateAssets(int scale);

// Writes each asset under `resDir` and the resource list `quillfen.qrc` beside them.
bool writeAssets(const std::vector<GeneratedAsset>& assets, const QString& resDir, QString& error);

// The Qt resource list mapping every alias to its file.
QByteArray resourceList(const std::vector<GeneratedAsset>& assets);

}  // namespace assetgen
