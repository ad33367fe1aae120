#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondulis {

// Decimal digits with an optional sign, nothing else, within the 32-bit signed range.
std::optional<std::int32_t> strToInt(std::string_view text);
std::int32_t strToIntOrThrow(std::string_view text); // throws ConvertError

// True when the whole text converts to a 32-bit signed integer.
bool ISSTRANUMBER(std::string_view text);

// Strips blanks and control characters (every byte up to the space) at both ends.
std::string trimBlanks(std::string_view text);

} // namespace ondulis
