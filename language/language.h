// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language: the program's own translations (built in) and Qt's (for the buttons of
// the warning boxes), chosen from the desktop's language list.
#include <QString>
#include <QStringList>
#include <exception>
#include <string_view>

class QCoreApplication;
class QTranslator;

namespace ondulis {

// The built-in translation to use for these languages (as QLocale::uiLanguages() lists them,
// most wanted first), e.g. "de" or "pt_BR"; empty for English or a language without one.
QString chooseLanguage(const QStringList& uiLanguages);

// Loads the program's built-in translation for a language chooseLanguage() named.
bool loadTranslation(QTranslator& translator, const QString& language);

// Loads and installs the translation chosen from the language list (the system's by default),
// and Qt's own for the same language when the system has it. Returns the language installed,
// empty for English.
QString installTranslations(QCoreApplication& app, const QStringList& uiLanguages);
QString installTranslations(QCoreApplication& app);

// One of the date check's messages (model/validation.h) in the user's language.
QString dateCheckText(std::string_view english);

// An error's message in the user's language where the error says how (the date conversions'),
// else as it stands.
QString errorText(const std::exception& error);

// Translated texts keep "\n" between their lines; the labels and hints take "\r\n".
inline QString withCrLf(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace ondulis
