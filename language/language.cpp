// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "model/datetime.h"

namespace ondulis {

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");

bool hasTranslation(const QString& language) {
    return QFile::exists(kResourceFolder + QStringLiteral("/ondulis_") + language +
                         QStringLiteral(".qm"));
}

} // namespace

QString dateCheckText(std::string_view english) {
    return QCoreApplication::translate("DateCheck", std::string(english).c_str());
}

QString errorText(const std::exception& error) {
    const auto* convert = dynamic_cast<const ConvertError*>(&error);
    if (!convert) return QString::fromStdString(error.what());
    QString text = QCoreApplication::translate("DateCheck", convert->pattern());
    // One pass over the arguments, so that one holding "%2" stays as typed.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() - 1 : -1;
        if (text[i] == u'%' && n >= 0 && n < qsizetype(convert->args().size())) {
            out += QString::fromStdString(convert->args()[std::size_t(n)]);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString chooseLanguage(const QStringList& uiLanguages) {
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is the source: a list that names it before any translation gets no translation.
        if (wanted == u"C" || wanted == u"en" || wanted.startsWith(u"en_")) return {};
        // "pt_BR" as it is, "de_AT" as "de", "zh_Hans_CN" as "zh_CN".
        QLocale locale(wanted);
        const QString language = QLocale::languageToCode(locale.language());
        QStringList candidates;
        if (locale.language() == QLocale::Chinese)
            candidates << (locale.script() == QLocale::TraditionalChineseScript
                               ? QStringLiteral("zh_TW")
                               : QStringLiteral("zh_CN"));
        else
            candidates << language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory())
                       << language;
        // Portuguese from Portugal reads Brazil's better than English.
        if (locale.language() == QLocale::Portuguese) candidates << QStringLiteral("pt_BR");
        for (const QString& candidate : candidates)
            if (hasTranslation(candidate)) return candidate;
    }
    return {};
}

bool loadTranslation(QTranslator& translator, const QString& language) {
    return translator.load(kResourceFolder + QStringLiteral("/ondulis_") + language +
                           QStringLiteral(".qm"));
}

QString installTranslations(QCoreApplication& app) {
    return installTranslations(app, QLocale::system().uiLanguages());
}

QString installTranslations(QCoreApplication& app, const QStringList& uiLanguages) {
    const QString language = chooseLanguage(uiLanguages);
    if (language.isEmpty()) return {};
    auto* own = new QTranslator(&app);
    if (!loadTranslation(*own, language)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace ondulis
