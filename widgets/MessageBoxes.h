#pragma once

#include <functional>

#include <QString>

#include "widgets/Languages.h"

class QWidget;

// The title of the application, the caption of its error boxes.
inline constexpr TranslatedText kApplicationTitle { "Window",
    QT_TRANSLATE_NOOP("Window", "Разметка ГСА") };

enum class MessageKind { Information, Error };

// Shows a modal message box with one "OK" button, centred on the screen, and
// returns when it is closed. Tests install a hook that answers instead.
void ShowMessage(MessageKind kind, const QString& title, const QString& text);

using MessageHook
    = std::function<void(MessageKind kind, const QString& title, const QString& text)>;
// An empty hook restores the real boxes.
void SetMessageHook(MessageHook hook);

// Asks a question in a modal box centred on the screen, with «Да» and «Нет»
// («Нет» the default, and Escape's); true for «Да». Tests install a hook
// that answers instead.
bool AskQuestion(const QString& title, const QString& text);

using QuestionHook = std::function<bool(const QString& title, const QString& text)>;
// An empty hook restores the real boxes.
void SetQuestionHook(QuestionHook hook);
