// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <memory>

#include "language/language.h"

namespace ondulis {

namespace {

constexpr char kContext[] = "ondulis::CommandLine";

const char* const kSynopsis =
    QT_TRANSLATE_NOOP("ondulis::CommandLine", "Usage: ondulis [--show=PANEL]\n"
                                              "       ondulis --help | --version\n");

const char* const kHelp = QT_TRANSLATE_NOOP(
    "ondulis::CommandLine",
    "\n"
    "Your biorhythm in the tray. Only one copy runs for one settings file; a later start\n"
    "brings today's power forward in the running copy and ends.\n"
    "\n"
    "Options:\n"
    "  --show=PANEL  bring that panel forward in the running copy, or start the program\n"
    "                and show it: today, chart, statistics, setup, config or about\n"
    "  -h, --help    show this help\n"
    "  --version     show the version\n");

struct PanelName {
    PanelId panel;
    const char* word;
};

constexpr std::array<PanelName, 6> kPanels{{{PanelId::Today, "today"},
                                            {PanelId::Chart, "chart"},
                                            {PanelId::Statistics, "statistics"},
                                            {PanelId::Setup, "setup"},
                                            {PanelId::Config, "config"},
                                            {PanelId::About, "about"}}};

// In the user's language: the application's translation once it exists, before that one loaded
// here (help and version come before any display is opened).
QString translated(const char* english) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(kContext, english);
    static const std::unique_ptr<QTranslator> early = [] {
        auto t = std::make_unique<QTranslator>();
        const QString language = chooseLanguage(QLocale::system().uiLanguages());
        if (language.isEmpty() || !loadTranslation(*t, language)) t.reset();
        return t;
    }();
    const QString text = early ? early->translate(kContext, english) : QString();
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}

CommandLine problem(const QString& text) {
    CommandLine line;
    line.outcome = CommandLine::Outcome::Error;
    line.problem = text;
    return line;
}

} // namespace

QString panelWord(PanelId panel) {
    for (const PanelName& p : kPanels)
        if (p.panel == panel) return QString::fromLatin1(p.word);
    return {};
}

std::optional<PanelId> panelForWord(const QString& word) {
    for (const PanelName& p : kPanels)
        if (word == QLatin1String(p.word)) return p.panel;
    return std::nullopt;
}

CommandLine readCommandLine(const QStringList& arguments, bool strict) {
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.outcome = CommandLine::Outcome::Help;
            return line;
        }
        if (arg == QLatin1String("--version")) {
            line.outcome = CommandLine::Outcome::Version;
            return line;
        }
        QString word;
        if (arg.startsWith(QLatin1String("--show="))) {
            word = arg.mid(7);
        } else if (arg == QLatin1String("--show")) {
            if (i + 1 == arguments.size())
                return problem(translated(QT_TRANSLATE_NOOP(
                    "ondulis::CommandLine",
                    "--show needs a panel: today, chart, statistics, setup, config or about")));
            word = arguments.at(++i);
        } else {
            if (strict)
                return problem(
                    translated(QT_TRANSLATE_NOOP("ondulis::CommandLine", "unknown option %1"))
                        .arg(arg));
            continue;
        }
        const std::optional<PanelId> panel = panelForWord(word);
        if (!panel)
            return problem(translated(QT_TRANSLATE_NOOP("ondulis::CommandLine",
                                                        "unknown panel %1: choose today, chart, "
                                                        "statistics, setup, config or about"))
                               .arg(word));
        line.show = *panel;
    }
    return line;
}

QString helpText() {
    return translated(kSynopsis) + translated(kHelp);
}

QString versionText() {
    return QStringLiteral("ondulis %1\n").arg(QStringLiteral(ONDULIS_VERSION));
}

QString errorText(const CommandLine& line) {
    return QStringLiteral("ondulis: ") + line.problem + QLatin1Char('\n') + translated(kSynopsis);
}

std::optional<int> answerEarly(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = readCommandLine(arguments, false);
    switch (line.outcome) {
    case CommandLine::Outcome::Help:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Outcome::Version:
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Outcome::Error:
        std::fputs(errorText(line).toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Outcome::Run:
        break;
    }
    return std::nullopt;
}

} // namespace ondulis
