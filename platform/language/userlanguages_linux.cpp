#include "platform/language/language.h"

namespace platform {

QStringList UserLanguagePreferences() {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) break;
    }
    // As gettext does: under the C locale LANGUAGE is not consulted, so that programs speak
    // as written whatever a desktop session left behind.
    if (locale.isEmpty() || IsPlainLocale(locale)) return {locale};
    QStringList preferences =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    preferences << locale;
    return preferences;
}

}  // namespace platform
