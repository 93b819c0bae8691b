/*
 * Settles the language purely from its two arguments, keeping no state.
 */
#include "window/WindowLanguage.h"

InterfaceLanguage WindowLanguage(std::optional<InterfaceLanguage> option, LocaleLanguage locale)
{
    if (option)
        return *option;
    // Any locale value other than English falls through to Russian.
    return locale == LocaleLanguage::English ? InterfaceLanguage::English
                                             : InterfaceLanguage::Russian;
}
