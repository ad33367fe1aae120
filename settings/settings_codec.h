// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-line settings format: eleven fields read back by byte position.
#include <string>
#include <string_view>

namespace ondulis {

struct SettingsFields {
    std::string name1, year1, month1, day1;
    std::string name2, year2, month2, day2;
    bool compare = false;
    bool oneIcon = false;
    char clickAction = '1'; // '1', '2' or '3'; on load any other byte means "leave the choice"
};

struct ComposedLine {
    std::string line; // without the line feed
    // Two-digit forms that the save writes back into the month and day fields.
    std::string month1, day1, month2, day2;
};

// Names keep ";", the double quote, "%" and control characters through a save and load by
// percent-encoding them; a name without them is written byte for byte.
std::string encodeName(std::string_view name);
std::string decodeName(std::string_view stored);

// A name read from the file as UTF-8 text: valid UTF-8 as it is; anything else was written by
// hand or by another program in a legacy encoding and is read as Latin-1, so its letters
// survive instead of becoming replacement characters.
std::string storedNameAsUtf8(std::string_view bytes);

// Throws ConvertError when a date field does not convert; nothing is composed then.
ComposedLine composeLine(const SettingsFields& fields);

// Reads the fields by position from the first line (already cut at CR or LF).
SettingsFields parseLine(std::string_view line);

} // namespace ondulis
