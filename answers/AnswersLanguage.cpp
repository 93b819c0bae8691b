/*
 * Chooses the languages of the messages and the sheets, and translates the sheets' texts through
 * one translator that is held here and not installed in the application. SetSheetLanguage fills
 * that translator or leaves it empty; SheetText and SchemeCaption look at it on each call, so the
 * language has to be set before anything is drawn.
 */
#include "answers/AnswersLanguage.h"

#include <QTranslator>

#include <memory>

#include "fragments/Frame.h"

AnswersLanguages ChooseAnswersLanguages(
    std::optional<InterfaceLanguage> option, LocaleLanguage locale)
{
    if (option)
        return { *option, *option };
    if (locale == LocaleLanguage::Russian)
        return { InterfaceLanguage::Russian, InterfaceLanguage::Russian };
    if (locale == LocaleLanguage::C)
        return { InterfaceLanguage::English, InterfaceLanguage::Russian };
    return { InterfaceLanguage::English, InterfaceLanguage::English };
}

namespace {

std::unique_ptr<QTranslator>& SheetTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString SchemeCaption(const char* caption)
{
    if (const auto& translator = SheetTranslator()) {
        // An empty result means the catalogue lacks the caption; the source text is used then.
        const QString text = translator->translate("Scheme", caption);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(caption);
}

} // namespace

void SetSheetLanguage(InterfaceLanguage language)
{
    SetCaptionTranslation(SchemeCaption);
    SheetTranslator().reset();
    if (language == InterfaceLanguage::English) {
        auto translator = std::make_unique<QTranslator>();
        // If the catalogue does not load, the translator stays null and the sheets keep their
        // source texts.
        if (translator->load(QStringLiteral("gsa_en"), QStringLiteral(":/i18n")))
            SheetTranslator() = std::move(translator);
    }
}

QString SheetText(const char* source)
{
    if (const auto& translator = SheetTranslator()) {
        const QString text = translator->translate("Sheet", source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QString SheetText(const QString& source) { return SheetText(source.toUtf8().constData()); }
