#include "contactsheet.h"

#include <QPainter>

#include "fonts.h"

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

class Sheet {
public:
    Sheet(QImage& image, const std::vector<GeneratedAsset>& assets, int scale)
        : m_painter(&image), m_assets(assets), m_scale(scale) {
        m_painter.setFont(captionFont(12 * scale));
        m_painter.setPen(QColor(34, 34, 34));
    }

    // Draws the asset with its alias above it at (x, y); returns the bottom of the picture.
    int place(const QString& alias, int x, int y, int zoom = 1) {
        const QImage& image = find(m_assets, alias).image;
        m_painter.drawText(QRect(x, y, 400 * m_scale, kLabel * m_scale),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           zoom == 1 ? alias : QStringLiteral("%1 (x%2)").arg(alias).arg(zoom));
        const int top = y + kLabel * m_scale;
        // Enlarged cursors keep hard pixel edges.
        m_painter.drawImage(QRect(x, top, image.width() * zoom, image.height() * zoom), image);
        return top + image.height() * zoom;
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
    const int height = flamesTop + 2 * (u(kLabel) + u(171) + u(12)) + u(kMargin);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(150, 150, 150));
    Sheet sheet(image, assets, scale);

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
    return image;
}

}  // namespace assetgen
