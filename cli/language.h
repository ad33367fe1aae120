// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language for the texts people read (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); JSON keys,
// Waybar's keys and the calendar's structure stay as they are.
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for lupdate where it is not translated at once; this code needs no Qt headers.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace ondulis::cli {

// Loads the translation of the user's language, if there is one; before the first text.
void useUserLanguage();

// The English text in the user's language (UTF-8).
std::string translate(const char* context, const char* english);

// A cycle's name in the user's language, in cycle order: "emotional" or, capitalised,
// "Emotional".
std::string cycleName(std::size_t cycle);
std::string capitalisedCycleName(std::size_t cycle);

// The text with %1, %2... replaced by the arguments in one pass, so an argument that holds
// "%2" stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::string_view> args);

// An error's message in the user's language where the error says how (the date conversions'),
// else as it stands.
std::string errorText(const std::exception& error);

// Pads the text with blanks to a width in terminal columns (a CJK character takes two).
std::string padded(std::string_view text, std::size_t columns);

} // namespace ondulis::cli
