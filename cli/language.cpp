// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/language.h"

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

#include "language/language.h"
#include "model/datetime.h"

namespace ondulis::cli {

namespace {

// Holds one translation for the whole process and builds the texts people read from it.
// useUserLanguage fills the holder returned here and translate looks texts up in it, so a text
// asked for earlier comes out in English. Cycle names and error patterns go through translate;
// fill then puts in the values, after the lookup, since the pattern is the lookup key.
std::unique_ptr<QTranslator>& translator() {
    static std::unique_ptr<QTranslator> loaded;
    return loaded;
}

// East Asian wide and fullwidth characters take two terminal columns.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

} // namespace

void useUserLanguage() {
    const QString language = chooseLanguage(QLocale::system().uiLanguages());
    if (language.isEmpty()) return;
    auto loaded = std::make_unique<QTranslator>();
    // The holder is set only after a successful load; otherwise it stays as it was and translate
    // keeps giving English.
    if (loadTranslation(*loaded, language)) translator() = std::move(loaded);
}

std::string translate(const char* context, const char* english) {
    if (!translator()) return english;
    const QString text = translator()->translate(context, english);
    // Qt answers with an empty string when the translation lacks this text.
    return text.isEmpty() ? std::string(english) : text.toStdString();
}

std::string cycleName(std::size_t cycle) {
    static const char* const names[4] = {
        QT_TRANSLATE_NOOP("ondulis-cli", "emotional"),
        QT_TRANSLATE_NOOP("ondulis-cli", "intellectual"),
        QT_TRANSLATE_NOOP("ondulis-cli", "physical"),
        QT_TRANSLATE_NOOP("ondulis-cli", "intuitive"),
    };
    // The index goes straight into the table, so cycle must be 0 to 3.
    return translate("ondulis-cli", names[cycle]);
}

std::string capitalisedCycleName(std::size_t cycle) {
    static const char* const names[4] = {
        QT_TRANSLATE_NOOP("ondulis-cli", "Emotional"),
        QT_TRANSLATE_NOOP("ondulis-cli", "Intellectual"),
        QT_TRANSLATE_NOOP("ondulis-cli", "Physical"),
        QT_TRANSLATE_NOOP("ondulis-cli", "Intuitive"),
    };
    return translate("ondulis-cli", names[cycle]);
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A placeholder has exactly one digit: "%12" is argument 1 followed by "2". With two
        // arguments, "%3" is copied as it stands, and so is a "%" at the end.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string errorText(const std::exception& error) {
    const auto* convert = dynamic_cast<const ConvertError*>(&error);
    if (!convert) return error.what();
    std::string text = translate("DateCheck", convert->pattern());
    const auto& a = convert->args();
    // Arguments the error lacks are filled in as empty, so a "%2" without its value disappears
    // from the message.
    return fill(text,
                {a.size() > 0 ? a[0] : "", a.size() > 1 ? a[1] : "", a.size() > 2 ? a[2] : ""});
}

std::string padded(std::string_view text, std::size_t columns) {
    std::size_t width = 0;
    // Counts characters, not bytes: two CJK characters are six bytes but four columns, so padding
    // them to 6 adds two blanks. A text already wide enough is returned uncut.
    for (const char32_t c : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4())
        width += isWide(c) ? 2 : 1;
    std::string out(text);
    if (width < columns) out.append(columns - width, ' ');
    return out;
}

} // namespace ondulis::cli
