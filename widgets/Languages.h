#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The interface languages. Russian is the course's own and the language of
// the window's source texts; English comes from the programs' translation.
enum class InterfaceLanguage { Russian, English };

// What a locale name says of the language of messages.
enum class LocaleLanguage { C, Russian, English, Other };

// "ru" or "en", as --lang takes them; nothing for anything else.
std::optional<InterfaceLanguage> LanguageNamed(const QString& name);

// The locale that messages follow, as the C library chooses it: LC_ALL,
// else LC_MESSAGES, else LANG; empty when none is set (the C locale).
QString MessagesLocale();

// "ru_RU.UTF-8" is Russian, "en_GB" English, "C", "POSIX" and "" the C locale.
LocaleLanguage LanguageOfLocale(const QString& locale);

// The value of "--lang X" or "--lang=X" among the arguments: nothing when
// the option is absent; an empty string when its value is missing.
std::optional<QString> LanguageOption(const QStringList& arguments);

// The line that refuses a bad value of --lang.
QString BadLanguageMessage(const QString& value);

// Installs the catalogues of a language into the application object, which
// owns them: for Russian the toolkit's own Russian texts and the Russian of
// the messages written in English, for English the programs' English. The
// translations are built into the programs, so none can go missing.
void InstallCatalogues(InterfaceLanguage language);

// A constant text translated where it is used, so that a constant made
// before the catalogues are installed still speaks the interface's
// language. Its source is marked with QT_TRANSLATE_NOOP for lupdate.
struct TranslatedText {
    const char* context;
    const char* source;
    operator QString() const; // NOLINT: used where a QString is
    QString text() const { return *this; }
};
