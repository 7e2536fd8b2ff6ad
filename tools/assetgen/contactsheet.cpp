#include "contactsheet.h"

#include <QPainter>
#include <algorithm>

#include "fonts.h"
#include "layout.h"

namespace assetgen {
namespace {

constexpr int kMargin = 24;
constexpr int kGap = 16;
constexpr int kLabel = 18;  // height of a label line above a picture
constexpr int kCursorZoom = 4;

const GeneratedAsset& find(const std::vector<GeneratedAsset>& assets, const QString& alias) {
    for (const GeneratedAsset& asset : assets)
        if (asset.alias == alias) return asset;
    static const GeneratedAsset missing;
    return missing;
}

// The alias of the picture drawn for `scale` in place of the 1x picture `alias`.
QString aliasAt(const QString& alias, int scale) {
    if (scale == 1) return alias;
    if (alias.startsWith(QLatin1String("icon/"))) return iconAlias(layout::kIconSize * scale);
    return QStringLiteral("%1@%2x").arg(alias).arg(scale);
}

class Sheet {
public:
    Sheet(QImage& image, const std::vector<GeneratedAsset>& assets, int scale)
        : m_painter(&image), m_assets(assets), m_scale(scale) {
        m_painter.setFont(captionFont(12 * scale));
        m_painter.setPen(QColor(34, 34, 34));
    }

    // Draws the asset with its alias above it at (x, y); returns the bottom of the picture.
    int place(const QString& oneX, int x, int y, int zoom = 1) {
        const QString alias = aliasAt(oneX, m_scale);
        const QImage& image = find(m_assets, alias).image;
        // Labels name the 1x alias: "@2x" on every one would not fit between the button faces.
        m_painter.drawText(QRect(x, y, 400 * m_scale, kLabel * m_scale),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           zoom == 1 ? oneX : QStringLiteral("%1 (x%2)").arg(oneX).arg(zoom));
        const int top = y + kLabel * m_scale;
        // Enlarged cursors keep hard pixel edges.
        m_painter.drawImage(QRect(x, top, image.width() * zoom, image.height() * zoom), image);
        return top + image.height() * zoom;
    }

    void title(const QString& text, int x, int y) {
        m_painter.drawText(QRect(x, y, 1600 * m_scale, kLabel * m_scale),
                           Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // Draws the asset under its own alias, whatever the sheet's scale.
    void placeExactly(const QString& alias, int x, int y) {
        const QImage& image = find(m_assets, alias).image;
        m_painter.drawText(QRect(x, y, 400 * m_scale, kLabel * m_scale),
                           Qt::AlignLeft | Qt::AlignVCenter, alias);
        m_painter.drawImage(QPoint(x, y + kLabel * m_scale), image);
    }

private:
    QPainter m_painter;
    const std::vector<GeneratedAsset>& m_assets;
    int m_scale;
};

}  // namespace

QImage contactSheet(const std::vector<GeneratedAsset>& assets, int scale) {
    auto u = [scale](int v) { return v * scale; };
    const int boardW = u(860);
    const int boardH = u(630);
    const int side = u(kMargin) + boardW + u(32);
    const int width = side + 2 * u(32) * kCursorZoom + u(kGap) + u(kMargin);
    const int flamesTop = u(kMargin) + u(kLabel) + boardH + u(24);
    const int iconsTop = flamesTop + 2 * (u(kLabel) + u(171) + u(12));
    // The high-density sheet also shows the icon at every size it comes in.
    const int height = (scale == 1 ? iconsTop : iconsTop + u(kLabel) + 256 + u(12)) + u(kMargin);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(150, 150, 150));
    Sheet sheet(image, assets, scale);
    if (scale > 1) {
        sheet.title(QStringLiteral("Drawn at %1x: each picture below is the resource named plus "
                                   "\"@%1x\"; the icon at all its sizes at the bottom")
                        .arg(scale),
                    u(kMargin), u(2));
    }

    sheet.place("bitmap/151", u(kMargin), u(kMargin));

    int y = u(kMargin);
    sheet.place("bitmap/154", side, y);
    sheet.place("bitmap/155", side + u(90), y);
    y = sheet.place("icon/128", side + u(180), y) + u(kGap);
    const int cursorX2 = side + u(32) * kCursorZoom + u(kGap);
    sheet.place("cursor/153", side, y, kCursorZoom);
    y = sheet.place("cursor/155", cursorX2, y, kCursorZoom) + u(8);
    sheet.place("cursor/153", side, y);
    y = sheet.place("cursor/155", cursorX2, y) + u(kGap);

    // Button faces: one row per button, in the order normal, hover, pressed, disabled.
    const int faces[4][4] = {
        {181, 182, 183, 184}, {140, 141, 142, 139}, {136, 137, 138, 135}, {132, 133, 134, 132}};
    for (const auto& row : faces) {
        int bottom = y;
        for (int i = 0; i < 4; ++i)
            bottom = sheet.place(QStringLiteral("bitmap/%1").arg(row[i]), side + i * u(66), y);
        y = bottom + u(8);
    }

    y = flamesTop;
    for (int first : {165, 170}) {
        int bottom = y;
        for (int i = 0; i < 5; ++i)
            bottom = sheet.place(QStringLiteral("png/%1").arg(first + i),
                                 u(kMargin) + i * u(171 + kGap), y);
        y = bottom + u(12);
    }

    if (scale > 1) {
        int x = u(kMargin);
        for (int size : kIconSizes) {
            sheet.placeExactly(iconAlias(size), x, y);
            x += std::max(size, u(64)) + u(kGap);
        }
    }
    return image;
}

}  // namespace assetgen
