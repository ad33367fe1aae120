// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondulis {

// Decimal digits with an optional sign, nothing else, within the 32-bit signed range.
std::optional<std::int32_t> strToInt(std::string_view text);
std::int32_t strToIntOrThrow(std::string_view text); // throws ConvertError

// True when the whole text converts to a 32-bit signed integer.
bool isStrictNumber(std::string_view text);

// Strips blanks and control characters (every byte up to the space) at both ends.
std::string trimBlanks(std::string_view text);

// Length of the well-formed UTF-8 sequence at text[i] (no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0 when it is ill-formed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i);

} // namespace ondulis
