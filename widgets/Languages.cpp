/*
 * Reads the interface language from the --lang option or the locale variables, and installs the
 * translators for a chosen language. The functions that read names only turn strings into values;
 * InstallCatalogues() is the one that changes the application, and the application object must
 * exist by then because it becomes the translators' parent.
 */
#include "widgets/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "widgets/PrintableText.h"

std::optional<InterfaceLanguage> LanguageNamed(const QString& name)
{
    if (name == QLatin1String("ru"))
        return InterfaceLanguage::Russian;
    if (name == QLatin1String("en"))
        return InterfaceLanguage::English;
    return std::nullopt;
}

QString MessagesLocale()
{
    // A variable set to an empty string counts as unset: with LC_ALL empty and LANG=ru_RU.UTF-8
    // the result is ru_RU.UTF-8.
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

LocaleLanguage LanguageOfLocale(const QString& locale)
{
    // language[_territory][.codeset][@modifier]
    const QString language = locale.section(QLatin1Char('@'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0);
    // The codeset is already cut off, so C.UTF-8 counts as the C locale too.
    if (language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return LocaleLanguage::C;
    if (language == QLatin1String("ru"))
        return LocaleLanguage::Russian;
    if (language == QLatin1String("en"))
        return LocaleLanguage::English;
    return LocaleLanguage::Other;
}

std::optional<QString> LanguageOption(const QStringList& arguments)
{
    std::optional<QString> value;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The separate form also consumes the next argument, whatever it is, so that one is not
        // examined as an option. The last occurrence wins: "--lang ru --lang=en" gives en.
        if (argument == QLatin1String("--lang"))
            value = i + 1 < arguments.size() ? arguments.at(++i) : QString();
        else if (argument.startsWith(QLatin1String("--lang=")))
            value = argument.mid(7);
    }
    return value;
}

QString BadLanguageMessage(const QString& value)
{
    return QCoreApplication::translate("Languages", "option --lang takes ru or en, not '%1'")
        .arg(Printable(value));
}

TranslatedText::operator QString() const { return QCoreApplication::translate(context, source); }

namespace {

void Install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Only a catalogue that loads is installed; otherwise the translator is deleted at once rather
    // than kept until the application ends.
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallCatalogues(InterfaceLanguage language)
{
    if (language == InterfaceLanguage::Russian) {
        Install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Installed second because the toolkit searches the latest translator first: where both
        // hold a text, the program's own wins.
        Install(QStringLiteral("gsa_ru"), QStringLiteral(":/i18n"));
    } else {
        Install(QStringLiteral("gsa_en"), QStringLiteral(":/i18n"));
    }
}
