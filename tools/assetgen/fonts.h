// The two typefaces the pictures use, loaded from Debian's font packages by file so that no
// fallback chosen by the system can change a caption: WenQuanYi Micro Hei for the Chinese
// captions and DejaVu Serif for the Latin title.
#pragma once

#include <QFont>
#include <QString>

namespace assetgen {

// Registers both fonts with the application; on failure returns false and says why in `error`.
bool loadFonts(QString& error);

QFont captionFont(int pixelSize);  // needs loadFonts()
QFont titleFont(int pixelSize);    // needs loadFonts()

}  // namespace assetgen
