// The language the program speaks: Chinese, its own, or English for everyone else.
//
// The texts in the code are Chinese and pass through Qt's translation (tr()); English comes from
// res/translations/quillfen_en.ts, compiled into the executable at build time. Qt's own texts
// (the standard buttons of a message box) are English in Qt and come in Chinese from Qt's own
// translation, embedded the same way. Pictures with words on them (the button faces, the title in
// the strip) are looked up by number as ever; the resource look-up picks the English drawing.
//
// The choice is made once, here: from the environment on Linux, from the user's display
// language on Windows.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

enum class Language { Chinese, English };

// The language a user with these preferences reads, best first, as locale names ("en_US.UTF-8",
// "zh_TW", "de"): the first Chinese or English one decides; any other language means English,
// and no preference at all, or the C/POSIX locale, means the program's own Chinese.
Language LanguageForPreferences(const QStringList& preferences);

// The user's preferences as this system states them (userlanguages_<system>.cpp). Linux:
// gettext's order, LANGUAGE (a colon-separated list, not consulted when the locale is C/POSIX),
// then the first set of LC_ALL, LC_MESSAGES and LANG. Windows: the display languages.
QStringList UserLanguagePreferences();

// Whether a locale name is the plain C or POSIX locale, which asks for the program as written.
bool IsPlainLocale(const QString& name);

// Installs the translations of `language` into the running QApplication (replacing any installed
// before) and makes it the language resources are looked up in. Before any call, Chinese.
void UseLanguage(Language language);
Language CurrentLanguage();

// UseLanguage(LanguageForPreferences(UserLanguagePreferences())).
void UseUserLanguage();

// The resource folder of the pictures drawn for the current language ("en/"), or empty for the
// program's own.
QString LanguageResourcePrefix();

}  // namespace platform
