#pragma once

#include <QString>

#include <optional>

#include "widgets/Languages.h"

// The languages of gsa-answers, a command-line program: its messages follow
// the command-line convention (Russian under ru_*, English under C, POSIX,
// en_* and any locale it has no translation for); the sheets follow the
// messages, except that under C and POSIX they stay Russian, since they are
// handed to Russian classes. --lang sets both.
struct AnswersLanguages {
    InterfaceLanguage messages = InterfaceLanguage::English;
    InterfaceLanguage sheets = InterfaceLanguage::Russian;
};

AnswersLanguages ChooseAnswersLanguages(
    std::optional<InterfaceLanguage> option, LocaleLanguage locale);

// The language the sheets' texts are drawn in (Russian until set).
void SetSheetLanguage(InterfaceLanguage language);

// A sheet's text in the sheets' language; the source is marked with
// QT_TRANSLATE_NOOP("Sheet", ...). The sheets do not follow the messages'
// catalogues, so they are translated apart from them.
QString SheetText(const char* source);
QString SheetText(const QString& source);
