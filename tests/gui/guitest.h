// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for in-process window tests on the offscreen platform.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <type_traits>

#include <QAction>
#include <QCalendarWidget>
#include <QMenu>

#include "app/main_window.h"
#include "app/panel_shelf.h"
#include "app/shell.h"
#include "app/startup_banner.h"
#include "chart/chart_panel.h"
#include "chart/date_chooser.h"
#include "panels/about_panel.h"
#include "panels/config_panel.h"
#include "panels/setup_panel.h"
#include "panels/today_panel.h"
#include "settings/settings_store.h"
#include "statistics/statistics_panel.h"
#include "toolkit/control_ids.h"
#include "tray/tray_icons.h"
#include "tray/tray_item.h"
#include "tray/tray_presence.h"

namespace ondulis {

// What tests set directly that the program sets only through its own paths: the state a
// test starts from.
struct ShellTestAccess {
    static void setNextPanel(MainWindow& w, PanelId next) { w.shell().nextPanel_ = next; }
    static void setSetupRequested(MainWindow& w, bool requested) {
        w.shell().setupRequested_ = requested;
    }
    // The busy states of an open setup and of a statistics run, without either.
    static void setSetupOpen(MainWindow& w, bool open) { w.shell().setupOpen_ = open; }
    static void setComputing(MainWindow& w, bool computing) { w.shell().computing_ = computing; }
    static void setAnimation(ChartPanel& chart, ChartAnimation animation) {
        chart.animation_ = animation;
    }
    static void markComputed(StatisticsPanel& statistics) { statistics.run_.computed = true; }
    static void armBackground(StatisticsPanel& statistics) {
        statistics.run_.backgroundArmed = true;
    }
    static void armBackground(AboutPanel& about) { about.backgroundArmed_ = true; }
};

} // namespace ondulis

namespace ondulis::test {

// The end of a fade-out's next panel by the numbers test tables use: 0 none, 1 statistics,
// 2 chart, 3 today's power.
inline PanelId nextPanelCode(int code) {
    constexpr PanelId kPanels[] = {PanelId::None, PanelId::Statistics, PanelId::Chart,
                                   PanelId::Today};
    return code >= 0 && code < 4 ? kPanels[code] : PanelId::None;
}

// Answers every modal message box with its default button and records its text.
class MessageBoxAnswerer : public QObject {
    Q_OBJECT
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;
    QStringList texts;

private:
    void poll();
    int timerId_ = 0;

protected:
    void timerEvent(QTimerEvent*) override;
};

// A window whose program folder is a temporary one (holding a copy of the pictures) and whose
// clock is fixed.
struct WindowFixture {
    explicit WindowFixture(const QString& settingsLine = QString(), DateTime clockAt = 0);
    ~WindowFixture();
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    DateTime clock = 0;
    void startWindow();
    // Starts the window and runs start-up through: banner in, settings loaded, banner out.
    void settle();
    void writeSettings(const QString& line);
    QString readSettings() const;

private:
    QByteArray savedConfigHome_;
};

// Every control is found by its objectName, the name it has on the window's form
// (toolkit/control_ids.h names them by what they are for).
[[noreturn]] void failMissingControl(const QString& name, const char* type);

// The one place a test reaches a panel: the window builds each the first time it is asked for.
template <class P> P& panelOf(MainWindow& w) {
    if constexpr (std::is_same_v<P, TodayPanel>)
        return w.panels().today();
    else if constexpr (std::is_same_v<P, ChartPanel>)
        return w.panels().chart();
    else if constexpr (std::is_same_v<P, DateChooser>)
        return w.panels().dateChooser();
    else if constexpr (std::is_same_v<P, StatisticsPanel>)
        return w.panels().statistics();
    else if constexpr (std::is_same_v<P, SetupPanel>)
        return w.panels().setup();
    else if constexpr (std::is_same_v<P, ConfigPanel>)
        return w.panels().config();
    else {
        static_assert(std::is_same_v<P, AboutPanel>, "no such panel");
        return w.panels().about();
    }
}
// The panel of that objectName (ids::setup::panel and the like), built only when asked for; an
// unknown name fails the test.
QWidget& panelNamed(MainWindow& w, const QString& panelName);
// Builds every panel, for a test that watches them all.
void buildEveryPanel(MainWindow& w);

// A control a panel makes but hangs on the window (its timers); null when root is no panel.
QObject* panelTimer(const QObject& root, const QString& name);
// The control of that name and type: root itself or one under it. Nothing is built on the way:
// a panel's control is looked up in its panel (`control<Edit>(panelNamed(w, ids::setup::panel),
// ids::setup::person1Year)`), so that no other panel is built for it. A panel's timers are
// found from the panel too. A missing control fails the test with its name.
template <typename T = QWidget> T* control(const QObject& root, const QString& name) {
    if (root.objectName() == name)
        if (T* self = qobject_cast<T*>(const_cast<QObject*>(&root))) return self;
    if (T* found = root.findChild<T*>(name)) return found;
    if (T* timer = qobject_cast<T*>(panelTimer(root, name))) return timer;
    failMissingControl(name, T::staticMetaObject.className());
}
// Presses the button of that name (a caption label, a picture, a paint box or a push button)
// through its click signal, as the mouse does.
void press(const QObject& root, const QString& name);
// Triggers the menu action of that name, which must exist and be enabled.
void trigger(const QObject& root, const QString& name);
// Runs one tick of the timer of that name through its timeout signal.
void fire(const QObject& root, const QString& name);

// Runs the fade's ticks directly until the fade stops (at most 60 ticks).
void fadeToEnd(MainWindow& w);
// Opens the panel of that objectName the way the mouse does (a tray menu item, or the chart's
// button for the date chooser) and lets it fade in.
void openPanel(MainWindow& w, const QString& panelName);

// "x,y: expected #rrggbb, got #rrggbb" for the first differing pixel, or empty when equal.
QString firstDifference(const QImage& actual, const QImage& expected);
QString pixelHex(const QImage& image, int x, int y);

} // namespace ondulis::test
