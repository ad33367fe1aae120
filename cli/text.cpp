// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text.h"

#include <cstdint>
#include <cstdio>

#include "model/convert.h"

namespace ondulis::cli {

namespace {

// Makes any bytes fit for JSON, Pango markup or a terminal. validUtf8 is the base: it copies
// well-formed sequences and puts this character in place of bytes that form none. jsonString and
// printable run their input through it before escaping, while markupEscaped passes ill-formed
// bytes on unchanged.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

} // namespace

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = utf8SequenceLength(text, i);
        if (len == 0) {
            out += kReplacement;
            // Only one byte is skipped, so the scan can pick up again at the next: E2 82 41 gives
            // two replacements and then "A".
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string jsonString(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::string out = "\"";
    for (const char ch : valid) {
        // Where char is signed, a UTF-8 byte such as 0xE2 would be negative, pass the test for c <
        // 0x20 and be escaped by mistake.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                // Backslash, u, four digits and the terminator take seven of the eight bytes.
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

std::string markupEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the & of an entity just written is not escaped again. Text that
    // is already escaped does change: "&lt;" becomes "&amp;lt;".
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string printable(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        const auto next = i + 1 < valid.size() ? static_cast<unsigned char>(valid[i + 1]) : 0;
        // In valid text 0xC2 is always a lead byte. C2 9B becomes a single '?', with its second
        // byte skipped, while C2 A9 is kept.
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) { // C1 controls, U+0080..U+009F
            out += '?';
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            // Line feeds and tabs are replaced too, so the echo stays on one line.
            out += '?';
        } else {
            out += valid[i];
        }
    }
    return out;
}

std::string isoDate(DateTime day) {
    const Ymd d = decodeDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

} // namespace ondulis::cli
