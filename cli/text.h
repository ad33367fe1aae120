// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers for output: JSON strings, Pango markup, and safe echoes on a terminal.
#include <string>
#include <string_view>

#include "model/datetime.h"

namespace ondulis::cli {

// A JSON string literal, quotes included. Control characters, quotes and backslashes are
// escaped; bytes that are not valid UTF-8 become U+FFFD so the output always parses.
std::string jsonString(std::string_view text);

// Valid UTF-8 only: each ill-formed byte becomes U+FFFD.
std::string validUtf8(std::string_view text);

// Escapes &, < and > for a status bar that reads its text as Pango markup.
std::string markupEscaped(std::string_view text);

// Control characters shown as '?', so an echoed argument cannot steer the terminal.
std::string printable(std::string_view text);

// yyyy-mm-dd (ISO 8601), the dates of the JSON output; the text keeps the window's dd/mm/yyyy.
std::string isoDate(DateTime day);

} // namespace ondulis::cli
