#pragma once

#include <optional>

#include "widgets/Languages.h"

// The window's language: the one --lang names; else the locale's language
// where the program has a translation for it (English); else Russian, the
// C and POSIX locales included, so the exam reads as it always has.
InterfaceLanguage WindowLanguage(std::optional<InterfaceLanguage> option, LocaleLanguage locale);
