// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, read before the application object exists and again after it took
// Qt's.
#include <QtTest>

#include "app/command_line.h"

using namespace ondulis;
using Outcome = CommandLine::Outcome;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void panelWordsGoBothWays();
};

void CommandLineTest::read_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("show");
    QTest::addColumn<QString>("problem"); // a part of it

    const int run = int(Outcome::Run), error = int(Outcome::Error);
    const int none = int(PanelId::None);
    QTest::newRow("nothing") << QStringList() << true << run << none << QString();
    QTest::newRow("--show=chart") << QStringList{"--show=chart"} << true << run
                                  << int(PanelId::Chart) << QString();
    QTest::newRow("--show and the panel apart") << QStringList{"--show", "statistics"} << true
                                                << run << int(PanelId::Statistics) << QString();
    QTest::newRow("the last --show counts") << QStringList{"--show=about", "--show=config"} << true
                                            << run << int(PanelId::Config) << QString();
    QTest::newRow("--help after a panel") << QStringList{"--show=today", "--help"} << true
                                          << int(Outcome::Help) << int(PanelId::Today) << QString();
    QTest::newRow("-h") << QStringList{"-h"} << false << int(Outcome::Help) << none << QString();
    QTest::newRow("--version") << QStringList{"--version"} << true << int(Outcome::Version) << none
                               << QString();
    QTest::newRow("an unknown panel")
        << QStringList{"--show=graphic"} << false << error << none << QStringLiteral("graphic");
    QTest::newRow("a panel's word in capitals")
        << QStringList{"--show=Today"} << false << error << none << QStringLiteral("Today");
    QTest::newRow("--show=, empty")
        << QStringList{"--show="} << false << error << none << QStringLiteral("choose today");
    QTest::newRow("--show without a panel")
        << QStringList{"--show"} << false << error << none << QStringLiteral("needs a panel");
    // Before the application object, Qt's options are its own; after it, what is left is wrong.
    QTest::newRow("Qt's options left to Qt") << QStringList{"-platform", "xcb", "--show=setup"}
                                             << false << run << int(PanelId::Setup) << QString();
    QTest::newRow("an unknown option once Qt took its own")
        << QStringList{"--shwo=today"} << true << error << none << QStringLiteral("--shwo=today");
}

void CommandLineTest::read() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, strict);
    QFETCH(int, outcome);
    QFETCH(int, show);
    QFETCH(QString, problem);
    const CommandLine line = readCommandLine(arguments, strict);
    QCOMPARE(int(line.outcome), outcome);
    QCOMPARE(int(line.show), show);
    if (problem.isEmpty())
        QCOMPARE(line.problem, QString());
    else
        QVERIFY2(line.problem.contains(problem), qPrintable(line.problem));
}

void CommandLineTest::panelWordsGoBothWays() {
    for (PanelId panel : {PanelId::Today, PanelId::Chart, PanelId::Statistics, PanelId::Setup,
                          PanelId::Config, PanelId::About}) {
        const QString word = panelWord(panel);
        QVERIFY(!word.isEmpty());
        QCOMPARE(panelForWord(word), std::optional<PanelId>(panel));
        // Every word is one the help names.
        QVERIFY2(helpText().contains(word), qPrintable(word));
    }
    QCOMPARE(panelForWord(QStringLiteral("none")), std::nullopt);
    QCOMPARE(panelWord(PanelId::None), QString());
}

QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
