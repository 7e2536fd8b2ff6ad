#include "platform/language/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <atomic>
#include <memory>

namespace platform {
namespace {

// Read by resource look-ups on the sound worker too; written at start-up (and by tests).
std::atomic<Language> g_language = Language::Chinese;

// The translators now installed: ours (English), and Qt's own (Chinese).
std::unique_ptr<QTranslator>& OurTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The language part of a locale name: "zh_TW.UTF-8" and "zh-Hant-TW" give "zh", "C.UTF-8" "c".
QString LanguageCode(const QString& name) {
    QString code = name.trimmed().toLower();
    for (QChar end : {QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('_'), QLatin1Char('-')}) {
        const qsizetype at = code.indexOf(end);
        if (at >= 0) code.truncate(at);
    }
    return code;
}

void Install(std::unique_ptr<QTranslator>& slot, const QString& file) {
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot.reset();
    if (file.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    // Compiled into the executable: a translation that fails to load leaves that text as it is.
    if (!translator->load(file)) return;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
}

}  // namespace

bool IsPlainLocale(const QString& name) {
    const QString code = LanguageCode(name);
    return code == QLatin1String("c") || code == QLatin1String("posix");
}

Language LanguageForPreferences(const QStringList& preferences) {
    bool other = false;
    for (const QString& preference : preferences) {
        const QString code = LanguageCode(preference);
        if (code.isEmpty()) continue;
        if (code == QLatin1String("zh")) return Language::Chinese;
        if (code == QLatin1String("en")) return Language::English;
        // The C locale as a first choice asks for the program as written; after a real
        // language it adds nothing.
        if (IsPlainLocale(preference)) {
            if (!other) return Language::Chinese;
            continue;
        }
        other = true;
    }
    return other ? Language::English : Language::Chinese;
}

void UseLanguage(Language language) {
    g_language = language;
    if (language == Language::English) {
        Install(OurTranslator(), QStringLiteral(":/i18n/quillfen_en.qm"));
        Install(QtTranslator(), {});  // Qt speaks English as written
    } else {
        Install(OurTranslator(), {});  // the program's texts are Chinese as written
        // Simplified Chinese like the program's own texts, also under zh_TW and C.
        Install(QtTranslator(), QStringLiteral(":/i18n/qtbase_zh_CN.qm"));
    }
}

Language CurrentLanguage() {
    return g_language;
}

void UseUserLanguage() {
    UseLanguage(LanguageForPreferences(UserLanguagePreferences()));
}

QString LanguageResourcePrefix() {
    return g_language == Language::English ? QStringLiteral("en/") : QString();
}

}  // namespace platform
