#include <QLocale>

#include "platform/language/language.h"

namespace platform {

QStringList UserLanguagePreferences() {
    // The display language the user chose for Windows, then any further ones.
    return QLocale::system().uiLanguages();
}

}  // namespace platform
