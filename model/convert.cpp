// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/convert.h"

#include "model/datetime.h"

namespace ondulis {

// Checks and converts raw text. strToInt alone decides what counts as a number; strToIntOrThrow
// turns its empty result into a ConvertError and ISSTRANUMBER into false, so the three agree. It
// does not trim, so " 5" is refused.
std::optional<std::int32_t> strToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // The limit is one above the largest positive result because the sign comes later:
        // "-2147483648" passes, "2147483648" is refused below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t strToIntOrThrow(std::string_view text) {
    if (auto v = strToInt(text)) return *v;
    throw ConvertError(QT_TRANSLATE_NOOP("DateCheck", "\"%1\" is an invalid integer"),
                       {std::string(text)});
}

bool isStrictNumber(std::string_view text) {
    return strToInt(text).has_value();
}

std::string trimBlanks(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    // Compared as unsigned, or UTF-8 bytes from 0x80 up could count as blanks.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return std::string(text.substr(b, e - b));
}

// i must be below text.size(), since the first byte is read without a check.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) lo = 0xA0; // no overlong forms
        if (b0 == 0xED) hi = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // Must come before the later bytes are read; a sequence cut off by the end of the text is
    // ill-formed.
    if (i + len > text.size()) return 0;
    // E0 80 AF, an overlong slash, fails here because 80 is below the raised lower limit A0.
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return len;
}

} // namespace ondulis
