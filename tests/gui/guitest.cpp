// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMessageBox>
#include <QTimerEvent>
#include <QtTest>
#include <stdexcept>

#include "model/clock.h"

namespace ondulis::test {

// Drives a real main window inside the test process without waiting for time to pass: timers are
// ticked by emitting their signals, buttons and menu actions are triggered by object name, and
// modal boxes are answered from a polling timer. The fixture points the program at a temporary
// folder before any window exists and undoes that when it ends. Lookups go through control(),
// which builds the lazily made panels before it gives up. Fades are run to their end between
// steps, so a test meets a panel at rest.
MessageBoxAnswerer::MessageBoxAnswerer() {
    timerId_ = startTimer(20);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    killTimer(timerId_);
}

void MessageBoxAnswerer::timerEvent(QTimerEvent*) {
    poll();
}

// Runs from the timer because a modal box blocks the test in its own event loop, where timer
// events still arrive.
void MessageBoxAnswerer::poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        texts << box->text();
        QAbstractButton* b = box->defaultButton()
                                 ? static_cast<QAbstractButton*>(box->defaultButton())
                                 : box->buttons().value(0);
        // A box without any button gives a null pointer here, so it is closed through done()
        // instead.
        if (b)
            b->click();
        else
            box->done(0);
    }
}

namespace {

// The offscreen platform cannot raise windows or set their opacity; it says so on every call.
QtMessageHandler previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")) ||
        text.contains(QStringLiteral("systemTrayWindowChanged")))
        return;
    if (previousHandler) previousHandler(type, context, text);
}
// Installed over the test framework's own handler, so it runs first and passes the rest on.
void quietenOffscreenOnce() {
    // A static initialiser runs once per process. Installing twice would make previousHandler
    // point to quietOffscreen itself, and every passed-on message would recurse without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(quietOffscreen);
        return true;
    }();
    (void)installed;
}

void copyPictures(const QString& to) {
    const QString from = QCoreApplication::applicationDirPath() + QStringLiteral("/icobio");
    QDir().mkpath(to + QStringLiteral("/icobio"));
    for (const QString& f : QDir(from).entryList(QDir::Files))
        QFile::copy(from + '/' + f, to + QStringLiteral("/icobio/") + f);
}
} // namespace

WindowFixture::WindowFixture(const QString& settingsLine, DateTime clockAt) : clock(clockAt) {
    quietenOffscreenOnce();
    copyPictures(folder.path());
    if (!settingsLine.isNull()) writeSettings(settingsLine);
    if (clockAt != 0) setClock([this] { return clock; });
    setProgramFolderOverride(folder.path());
    // The start at login writes into the autostart folder under it: never the user's own.
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toLocal8Bit());
}

WindowFixture::~WindowFixture() {
    window.reset();
    resetClock();
    setProgramFolderOverride(QString());
    if (savedConfigHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
}

void WindowFixture::startWindow() {
    window = std::make_unique<MainWindow>();
}

void WindowFixture::settle() {
    startWindow();
    fadeToEnd(*window);
    fire(*window, ids::banner::settingsLoadTimer);
    fadeToEnd(*window);
}

void failMissingControl(const QString& name, const char* type) {
    const QString what = QStringLiteral("no control \"%1\" of type %2").arg(name, type);
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    // qFail only records the failure and returns. The throw leaves the test, since control() has
    // no object to hand back.
    throw std::runtime_error(what.toStdString());
}

QWidget& panelNamed(MainWindow& w, const QString& panelName) {
    using Reach = QWidget& (*)(MainWindow&);
    static const QHash<QString, Reach> kPanels = {
        {QString::fromLatin1(ids::today::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<TodayPanel>(m); }},
        {QString::fromLatin1(ids::chart::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<ChartPanel>(m); }},
        {QString::fromLatin1(ids::dateChooser::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<DateChooser>(m); }},
        {QString::fromLatin1(ids::statistics::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<StatisticsPanel>(m); }},
        {QString::fromLatin1(ids::setup::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<SetupPanel>(m); }},
        {QString::fromLatin1(ids::config::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<ConfigPanel>(m); }},
        {QString::fromLatin1(ids::about::panel),
         [](MainWindow& m) -> QWidget& { return panelOf<AboutPanel>(m); }},
    };
    const Reach reach = kPanels.value(panelName);
    if (!reach) failMissingControl(panelName, "panel");
    return reach(w);
}

void buildEveryPanel(MainWindow& w) {
    panelOf<TodayPanel>(w);
    panelOf<SetupPanel>(w);
    panelOf<ConfigPanel>(w);
    panelOf<ChartPanel>(w);
    panelOf<DateChooser>(w);
    panelOf<StatisticsPanel>(w);
    panelOf<AboutPanel>(w);
}

QObject* panelTimer(const QObject& root, const QString& name) {
    if (!qobject_cast<const Panel*>(&root) || !qobject_cast<MainWindow*>(root.parent()))
        return nullptr;
    return root.parent()->findChild<Timer*>(name, Qt::FindDirectChildrenOnly);
}

void press(const QObject& root, const QString& name) {
    // The lookup accepts any QObject, so a control that exists but cannot be pressed is reported
    // here as a missing button.
    if (!pressControl(control<QObject>(root, name))) failMissingControl(name, "button");
}

void trigger(const QObject& root, const QString& name) {
    QAction* action = control<QAction>(root, name);
    QVERIFY2(action->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    action->trigger();
}

void fire(const QObject& root, const QString& name) {
    emit control<Timer>(root, name)->timeout();
}

void fadeToEnd(MainWindow& w) {
    for (int i = 0; i < 60 && control<Timer>(w, ids::window::fadeTimer)->enabled(); ++i)
        fire(w, ids::window::fadeTimer);
}

void openPanel(MainWindow& w, const QString& panelName) {
    if (panelName == QLatin1String(ids::dateChooser::panel)) {
        trigger(w, ids::tray::chartItem);
        fadeToEnd(w);
        press(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButton);
        return;
    }
    static const QHash<QString, QString> kItems = {
        {QString::fromLatin1(ids::today::panel), QString::fromLatin1(ids::tray::todayItem)},
        {QString::fromLatin1(ids::chart::panel), QString::fromLatin1(ids::tray::chartItem)},
        {QString::fromLatin1(ids::statistics::panel),
         QString::fromLatin1(ids::tray::statisticsItem)},
        {QString::fromLatin1(ids::setup::panel), QString::fromLatin1(ids::tray::setupItem)},
        {QString::fromLatin1(ids::config::panel), QString::fromLatin1(ids::tray::configItem)},
        {QString::fromLatin1(ids::about::panel), QString::fromLatin1(ids::tray::aboutItem)},
    };
    trigger(w, kItems.value(panelName));
    fadeToEnd(w);
}

void WindowFixture::writeSettings(const QString& line) {
    QFile f(folder.path() + QStringLiteral("/ondulis.ini"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(line.toUtf8());
}

QString WindowFixture::readSettings() const {
    QFile f(folder.path() + QStringLiteral("/ondulis.ini"));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString pixelHex(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).name();
}

QString firstDifference(const QImage& actual, const QImage& expected) {
    // Equal sizes keep the pixel reads below inside both images.
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ: %1x%2 against %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    // Rows are scanned from the top, each from the left: with differences at 5,0 and 0,1 the text
    // names 5,0.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("%1,%2: expected %3, got %4")
                    .arg(x)
                    .arg(y)
                    .arg(pixelHex(expected, x, y), pixelHex(actual, x, y));
    return QString();
}

} // namespace ondulis::test
