// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_codec.h"

#include <cstdio>

#include "model/convert.h"

namespace ondulis {

namespace {

// Turns the settings into one line of text and back. composeLine trims and escapes the names and
// pads the numbers; parseLine looks for the first semicolon and the first double quote and reads
// the other fields at fixed distances from them. The two therefore depend on each other: an
// unescaped separator in a name or a number of another width would shift what follows.
// storedNameAsUtf8 stands apart from this path and converts the bytes of a name.
bool needsEscape(unsigned char c) {
    return c == ';' || c == '"' || c == '%' || c < 0x20 || c == 0x7f;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Pads 7 to 07, the two characters parseLine reads. Longer numbers are not cut, so the value must
// already be in range.
std::string monthOrDay(std::string_view text) {
    const int v = strToIntOrThrow(trimBlanks(text));
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string year(std::string_view text) {
    const int v = strToIntOrThrow(trimBlanks(text));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", v);
    return buf;
}

// 1-based view of up to count bytes from index; out of range gives the empty text.
std::string_view viewAt(std::string_view s, long index, long count) {
    // substr throws when the start lies past the end, so that is ruled out first; a count that is
    // too large is simply cut.
    if (count <= 0 || index < 1 || index > static_cast<long>(s.size())) return {};
    return s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::string copyAt(std::string_view s, long index, long count) {
    return std::string(viewAt(s, index, count));
}

// Blanks and control characters stripped at both ends, without copying a long line.
std::string_view trimmedView(std::string_view s) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and be stripped
    // as blanks, damaging UTF-8 names.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

char charAt(std::string_view s, long index) {
    // A short line thus reads its flags as false and its click action as '\0'.
    if (index < 1 || index > static_cast<long>(s.size())) return '\0';
    return s[static_cast<std::size_t>(index - 1)];
}

// 1-based like viewAt, with 0 for a character that is not there.
long firstPos(std::string_view s, char c) {
    const auto at = s.find(c);
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = utf8SequenceLength(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

} // namespace

// Valid UTF-8 is returned unchanged. Otherwise each byte is taken as a Latin-1 character, and
// those from 0x80 up become two bytes: E9 gives C3 A9.
std::string storedNameAsUtf8(std::string_view bytes) {
    if (isUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string encodeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c)) {
            // Room for the percent sign, two hex digits and the terminator: a semicolon becomes
            // %3B. The percent sign is escaped too, so decodeName gives back a name that itself
            // contains %3B.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string decodeName(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Both digits must be there and be hex; otherwise the percent sign is kept as text, so 50%
        // reads back as 50%.
        if (stored[i] == '%' && i + 2 < stored.size()) {
            const int hi = hexValue(stored[i + 1]);
            const int lo = hexValue(stored[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

ComposedLine composeLine(const SettingsFields& f) {
    ComposedLine c;
    c.month1 = monthOrDay(f.month1);
    c.day1 = monthOrDay(f.day1);
    // Person 2's fields are converted even when f.compare is false, so they must hold numbers too.
    c.month2 = monthOrDay(f.month2);
    c.day2 = monthOrDay(f.day2);
    const std::string y1 = year(f.year1);
    const std::string y2 = year(f.year2);
    // The double quote after the second name replaces a semicolon and gives parseLine its second
    // anchor.
    c.line = encodeName(trimBlanks(f.name1)) + ";" + y1 + ";" + c.month1 + ";" + c.day1 + ";" +
             encodeName(trimBlanks(f.name2)) + "\"" + y2 + ";" + c.month2 + ";" + c.day2 + ";" +
             (f.compare ? "1" : "0") + ";" + (f.oneIcon ? "1" : "0") + ";" + f.clickAction;
    return c;
}

SettingsFields parseLine(std::string_view raw) {
    const std::string_view line = trimmedView(raw);
    // With Ann;1980;12;31;Bob the semicolon is at p = 4: year at 5, month at 10, day at 13, second
    // name at 16. The fields after the quote follow the same steps from q, then the flags at q +
    // 12 and q + 14.
    const long p = firstPos(line, ';');
    const long q = firstPos(line, '"');
    SettingsFields f;
    // A missing separator gives position 0 and a negative count here, hence an empty name. Nothing
    // is validated: fields beyond the end of the line come out empty.
    f.name1 = decodeName(viewAt(line, 1, p - 1));
    f.year1 = copyAt(line, p + 1, 4);
    f.month1 = copyAt(line, p + 6, 2);
    f.day1 = copyAt(line, p + 9, 2);
    f.name2 = decodeName(viewAt(line, p + 12, q - (p + 12)));
    f.year2 = copyAt(line, q + 1, 4);
    f.month2 = copyAt(line, q + 6, 2);
    f.day2 = copyAt(line, q + 9, 2);
    f.compare = charAt(line, q + 12) == '1';
    f.oneIcon = charAt(line, q + 14) == '1';
    f.clickAction = charAt(line, q + 16);
    return f;
}

} // namespace ondulis
