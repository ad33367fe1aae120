// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWindow>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#endif

#include "app/startup_banner.h"
#include "chart/chart_drawing.h"
#include "chart/chart_panel.h"
#include "chart/date_chooser.h"
#include "model/clock.h"
#include "model/validation.h"
#include "panels/about_panel.h"
#include "panels/config_panel.h"
#include "panels/setup_panel.h"
#include "panels/today_panel.h"
#include "resources/pictures.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"
#include "statistics/statistics_panel.h"
#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "toolkit/platform.h"
#include "tray/tray_icons.h"
#include "tray/tray_presence.h"

namespace ondulis {

namespace {

void flushDisplay() {
#ifdef ONDULIS_HAVE_XCB
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
#endif
}

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

} // namespace

QString resolvePictureFolder(const QString& programFolder, const QString& configuredFolder) {
    const QString candidates[] = {
        programFolder + QStringLiteral("/icobio/"),
        programFolder + QStringLiteral("/../share/ondulis/icobio/"),
        configuredFolder + QStringLiteral("/"),
    };
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir()) return QDir::cleanPath(c) + QLatin1Char('/');
    return QStringLiteral(":/icobio/");
}

void setProgramFolderOverride(const QString& folder) {
    programFolderOverride() = folder;
}

MainWindow::MainWindow(QWidget* parent) : PanelHost(parent, Qt::FramelessWindowHint | Qt::Tool) {
    installFontSubstitutes();
    setObjectName(QStringLiteral("ondulism"));
    setWindowTitle(QStringLiteral("Ondulis by TAVRO"));
    setGeometry(49, 22, 1012, 536);
    setOwnLook(this);
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::WindowGreen);
    setPalette(p);
    setAutoFillBackground(true);
    if (hasWindowOpacity(QGuiApplication::platformName())) setWindowOpacity(0.0);

    const QString folder = programFolderOverride().isEmpty()
                               ? QCoreApplication::applicationDirPath()
                               : programFolderOverride();
    state_.programFolder = folder.endsWith('/') ? folder : folder + '/';

    // Creation order is stacking order.
    fadeTimer_ = new Timer(this, QStringLiteral("alpha"), 30);
    connect(fadeTimer_, &Timer::timeout, this, &MainWindow::fadeStep);
    // Never shown: their clicks run the show routines of the configuration, today's power and
    // the birthday setup from code.
    auto* showConfig = new Button(this, QStringLiteral("Button1"));
    auto* showToday = new Button(this, QStringLiteral("Button11"));
    auto* showSetup = new Button(this, QStringLiteral("Button12"));
    parts_.banner = new StartupBanner(*this);
    parts_.settings = new SettingsStore(this);
    parts_.tray = new TrayIcons(*this);
    connect(showConfig, &QPushButton::clicked, this, [this] { config().showPanel(); });
    connect(showToday, &QPushButton::clicked, this, [this] { present(PanelId::Today); });
    connect(showSetup, &QPushButton::clicked, this, [this] { setup().showPanel(); });
    connectParts();
    focusFrame_ = new FocusFrame(this);
    giveOwnStyle(this);
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectParts() {
    // The tray follows the one-icon switch at once, from the file or a tick.
    connect(parts_.settings, &SettingsStore::oneIconChanged, this, [this](bool on) {
        parts_.tray->showIconsFor(on);
        computePowers();
    });
    connect(parts_.settings, &SettingsStore::birthday1Changed, this, [this] {
        if (parts_.statistics) parts_.statistics->invalidate();
    });
}

void MainWindow::startUp() {
    state_.canvasTextStyle = TextStyle{};
    setApplicationTitle(QStringLiteral("Ondulis by TAVRO") + wordSize());
    // The program folder was taken from the application (or the test's folder) above.
    state_.settingsFile = QString::fromStdString(settingsPath(state_.programFolder.toStdString()));
    state_.pictureFolder =
        resolvePictureFolder(state_.programFolder, QStringLiteral(ONDULIS_DATA_DIR "/icobio"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::heartPicture(16))));
    // Frames are plain rectangles already (Shape draws nothing else).
    state_.gridTextOverGround = true;
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, colors::Red);
        setPalette(p);
    }
    resize(232, 40);
    centre();
    state_.chartDay = now();
    const Ymd today = decodeDate(state_.chartDay);
    state_.startDay = QDate(today.year, today.month, today.day);
    parts_.banner->show();
}

template <typename P> P& MainWindow::buildOnce(P*& part) {
    if (!part) {
        part = new P(*this);
        // The panel buttons' pressed and released looks.
        for (Image* img : part->template findChildren<Image*>())
            if (img->objectName().startsWith(QStringLiteral("ibutton")))
                img->setPicture(buttonStrip(), true);
        giveOwnStyle(part);
    }
    return *part;
}

TodayPanel& MainWindow::today() {
    return buildOnce(parts_.today);
}

SetupPanel& MainWindow::setup() {
    return buildOnce(parts_.setup);
}

ConfigPanel& MainWindow::config() {
    return buildOnce(parts_.config);
}

ChartPanel& MainWindow::chart() {
    return buildOnce(parts_.chart);
}

DateChooser& MainWindow::dateChooser() {
    return buildOnce(parts_.dateChooser);
}

StatisticsPanel& MainWindow::statistics() {
    return buildOnce(parts_.statistics);
}

AboutPanel& MainWindow::about() {
    return buildOnce(parts_.about);
}

void MainWindow::hidePanelsBut(const QWidget* shown) {
    for (QWidget* p :
         std::initializer_list<QWidget*>{parts_.today, parts_.chart, parts_.dateChooser,
                                         parts_.statistics, parts_.config, parts_.about})
        if (p && p != shown) p->hide();
    // Today's power hides person 2's boxes of the setup too.
    if (parts_.setup && parts_.setup != shown)
        parts_.setup->hideWithContents(shown && shown == parts_.today);
}

void MainWindow::setAlphaBlendValue(int value) {
    alphaBlend_ = std::clamp(value, 0, 255);
    // Where the platform refuses opacity the fade still runs its course, but the window shows
    // fully from the moment it is shown.
    if (!hasWindowOpacity(QGuiApplication::platformName())) return;
    setWindowOpacity(alphaBlend_ / 255.0);
    // Without a repaint and a flush the new opacity waits in the output buffer for some other
    // event: under a compositor the window would stay faint until the mouse moves. The flush
    // runs no events, so no other handler can step in here.
    if (isVisible()) {
        repaint();
        flushDisplay();
    }
}

void MainWindow::fadeStep() {
    // Off first, so that a step never runs inside another one's event pass.
    fadeTimer_->setEnabled(false);
    processEvents();
    // The direction is read after the event pass: a close pressed meanwhile counts at once.
    if (fadeDirection_ == FadeDirection::In) {
        if (alphaBlendValue() + 15 < 255) {
            setAlphaBlendValue(alphaBlendValue() + 15);
            fadeTimer_->setEnabled(true);
        } else {
            setAlphaBlendValue(255);
        }
        return;
    }
    if (alphaBlendValue() - 15 > 0) {
        setAlphaBlendValue(alphaBlendValue() - 15);
        fadeTimer_->setEnabled(true);
        return;
    }
    finishFadeOut();
}

void MainWindow::finishFadeOut() {
    setAlphaBlendValue(0);
    parts_.banner->hide();
    if (parts_.chart) parts_.chart->stopAnimation();
    // The birthday setup is left alone: the show routines hide it when they need to.
    for (QWidget* p :
         std::initializer_list<QWidget*>{parts_.today, parts_.statistics, parts_.chart,
                                         parts_.about, parts_.config, parts_.dateChooser})
        if (p) p->hide();
    processEvents();
    if (holdsSharedPicture()) {
        sharedPicture_.reset();
        pause(10);
    }
    openNext();
}

void MainWindow::openNext() {
    if (setupRequested_) {
        // The next panel stays: it names the panel to come back to after the setup.
        setupRequested_ = false;
        processEvents();
        guarded([this] { setup().showPanel(); });
        return;
    }
    const PanelId next = nextPanel_;
    // Today's power stays next, so a setup opened from it comes back to it again.
    if (next != PanelId::Today) nextPanel_ = PanelId::None;
    switch (next) {
    case PanelId::Today:
        guarded([this] { present(PanelId::Today); });
        break;
    case PanelId::Statistics:
    case PanelId::Chart:
        fadeDirection_ = FadeDirection::In;
        processEvents();
        guarded([this, next] { present(next); });
        if (next == PanelId::Chart) {
            processEvents();
            parts_.chart->raise();
        }
        break;
    default:
        if (parts_.statistics) parts_.statistics->disarmBackground();
        if (parts_.about) parts_.about->disarmBackground();
        hide();
        releaseHiddenWindowMemory();
        break;
    }
}

void MainWindow::leaveFor(PanelId next, PanelId returnTo) {
    // The chart's animation stops here: its next tick would draw into a fading window.
    if (parts_.chart) parts_.chart->stopAnimation();
    setupRequested_ = next == PanelId::Setup;
    nextPanel_ = setupRequested_ ? returnTo : next;
    fadeDirection_ = FadeDirection::Out;
    processEvents();
    fadeTimer_->setEnabled(true);
}

void MainWindow::open(PanelId panel) {
    switch (panel) {
    case PanelId::Chart:
        if (busy()) return;
        // A fade-out under way turns into a fade-in.
        fadeDirection_ = FadeDirection::In;
        processEvents();
        setWindowState(Qt::WindowNoState);
        for (QWidget* p : std::initializer_list<QWidget*>{parts_.about, parts_.chart, parts_.today})
            if (p) p->hide();
        processEvents();
        if (parts_.statistics) parts_.statistics->hide();
        chart().showPanel();
        processEvents();
        parts_.chart->raise();
        break;
    case PanelId::Setup:
        openSetupFromMenu();
        break;
    case PanelId::Config:
        setWindowState(Qt::WindowNoState);
        config().showPanel();
        break;
    default:
        present(panel);
        break;
    }
}

void MainWindow::present(PanelId panel) {
    // Panels other than the setup and the configuration stay closed while the setup is open
    // or the statistics compute.
    switch (panel) {
    case PanelId::Today:
        if (!busy()) today().showPanel();
        break;
    case PanelId::Statistics:
        if (!busy()) statistics().showPanel();
        break;
    case PanelId::About:
        if (!busy()) about().showPanel();
        break;
    case PanelId::Chart:
        if (!setupOpen_) chart().showPanel();
        break;
    case PanelId::Setup:
        setup().showPanel();
        break;
    case PanelId::Config:
        config().showPanel();
        break;
    case PanelId::None:
        break;
    }
}

void MainWindow::openSetupFromMenu() {
    if (busy()) return;
    nextPanel_ = PanelId::None;
    if (!isVisible()) {
        setup().showPanel();
        return;
    }
    setWindowState(Qt::WindowNoState);
    leaveFor(PanelId::Setup);
}

void MainWindow::showChartAt(DateTime day) {
    state_.chartDay = day;
    open(PanelId::Chart);
}

void MainWindow::chooseChartDay() {
    dateChooser().open();
}

void MainWindow::chartDayChosen(DateTime day) {
    // The keyboard goes back to the chart, which shows the day now.
    chart().setFocus(Qt::OtherFocusReason);
    chart().showDay(day);
}

void MainWindow::chartDayNotChosen() {
    chart().setFocus(Qt::OtherFocusReason);
}

void MainWindow::chartDayInvalid(const QString& why) {
    chart().setFocus(Qt::OtherFocusReason);
    chart().stopAnimation();
    reportError(why);
}

void MainWindow::setupShown() {
    parts_.banner->setDayCheckRunning(false); // no day check while the setup is open
    setupOpen_ = true;
    // The icons animate while the setup is open.
    parts_.tray->startAnimation();
}

void MainWindow::setupConfirming() {
    // Person 1 is the choice of statistics not yet built.
    if (parts_.statistics) parts_.statistics->choosePerson1();
}

void MainWindow::setupEnded(SetupEnd how) {
    if (how == SetupEnd::Confirmed) {
        // Checked by the setup: the computation cannot fail.
        computePowers();
        if (!saveSettings()) {
            // The panel stays open, and so does the setup: the menu stays guarded.
            parts_.tray->startAnimation();
            return;
        }
    } else {
        parts_.tray->stopAnimation();
        computePowers();
        processEvents();
    }
    setupOpen_ = false;
    parts_.banner->setDayCheckRunning(true);
    fadeDirection_ = FadeDirection::Out;
    fadeTimer_->setEnabled(true);
}

void MainWindow::configurationClosing() {
    if (setupOpen_) {
        parts_.tray->stopAnimation();
        computePowers();
        processEvents();
        setupOpen_ = false;
    }
    parts_.banner->setDayCheckRunning(true);
}

bool MainWindow::computePowers() {
    state_.reportComputed = false;
    const PowersInput input = parts_.settings->powersInput();
    TodayReport& report = state_.report;
    report.day = state_.powersDay;
    report.name1 = input.name1;
    report.name2 = input.name2;
    report.comparing = input.comparing;
    // An open panel's heading follows at once (a new day while it shows).
    if (parts_.today) parts_.today->showHeading();
    // Person 2's powers keep their values while comparison is off; a birthday that is no
    // date leaves what was computed before it.
    try {
        report.person1 = powersFor(input.birthday1, report.day);
        if (input.comparing) report.person2 = powersFor(input.birthday2, report.day);
    } catch (const std::exception&) {
        warn(dateCheckText(kDateFormatWarning));
        return false;
    }
    parts_.tray->showPowers();
    state_.reportComputed = true;
    return true;
}

void MainWindow::loadSettings() {
    parts_.settings->setFile(state_.settingsFile);
    const SettingsStore::LoadResult loaded = parts_.settings->load();
    if (!loaded.warning.isEmpty()) warn(loaded.warning);
    // One-icon mode read from the file stays: three stale icons would stay beside the one
    // after the setup. Without a file the switch is off and all four show.
    parts_.tray->showIconsFor(parts_.settings->oneIcon());
    if (!loaded.birthdayUsable) {
        state_.powersDay = now();
        openSetupFromMenu();
        return;
    }
    processEvents();
    pause(20);
    state_.powersDay = now();
    computePowers();
    parts_.banner->setDayCheckRunning(true);
    fadeDirection_ = FadeDirection::Out;
    fadeTimer_->setEnabled(true);
}

bool MainWindow::saveSettings() {
    parts_.settings->setFile(state_.settingsFile);
    const SettingsStore::SaveResult saved = parts_.settings->save();
    if (!saved.saved) {
        reportError(saved.error);
        return false;
    }
    if (!saved.notice.isEmpty()) warn(saved.notice);
    if (saved.birthdayPutBack) computePowers();
    return true;
}

void MainWindow::quitWhenAllowed() {
    if (!setupOpen_ || !parts_.setup || parts_.setup->mayQuit()) QCoreApplication::quit();
}

void MainWindow::beginShowing(const QWidget* panel) {
    // The setup opened over the chart (from code) comes back to it.
    if (panel == parts_.setup && parts_.chart && !parts_.chart->isHidden())
        nextPanel_ = PanelId::Chart;
    if (parts_.chart && parts_.chart != panel) parts_.chart->endAnimation();
    if (alphaBlend_ > 0) setAlphaBlendValue(0);
    setWindowState(Qt::WindowNoState);
    hidePanelsBut(panel);
}

void MainWindow::fadeIn(QWidget* panel, QWidget* firstField) {
    centre();
    setAlphaBlendValue(0);
    fadeDirection_ = FadeDirection::In;
    processEvents();
    show();
    takeFocus(panel, firstField);
    fadeTimer_->setEnabled(true);
}

void MainWindow::takeFocus(QWidget* panel, QWidget* firstField) {
    activateWindow();
    // A platform that kept the hidden window as its focus window (the offscreen one) sends no
    // new activation: the application is told directly.
    if (!isActiveWindow() && windowHandle() && windowHandle()->isActive())
        QApplication::setActiveWindow(this);
    QWidget* target = firstField && focusFrame_->keyboardUse() ? firstField : panel;
    target->setFocus(Qt::OtherFocusReason);
}

void MainWindow::makeSharedPicture(int width, int height) {
    // At the screen's device pixel ratio: the panels draw in logical pixels, the picture holds
    // device pixels, so nothing is scaled up on the way to the screen.
    const qreal ratio = devicePixelRatioF();
    QImage fresh;
    // A new picture on the old one's memory when the size is the same (every animation tick): a
    // scaled screen's picture is megabytes, which a fresh allocation would map and fault in anew.
    if (sharedPicture_ && sharedPicture_->devicePixelRatio() == ratio &&
        sharedPicture_->size() == QSize(toDevice(width, ratio), toDevice(height, ratio)))
        fresh = std::move(*sharedPicture_);
    else
        fresh = canvasImage(width, height, ratio, QImage::Format_RGB32);
    sharedPicture_ = std::make_unique<QImage>(std::move(fresh));
    sharedPicture_->fill(Qt::black);
}

void MainWindow::releaseHiddenWindowMemory() {
    // The backing store holds the last panel's pixels (over a megabyte, four times that on a
    // screen scaled 2 times) for as long as the window stays hidden; the next paint sizes it
    // to the window again.
    if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
    chart::releaseRenderedTexts();
#ifdef __GLIBC__
    // What the panels freed lies between what they keep: give those pages back.
    malloc_trim(0);
#endif
}

void MainWindow::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Yes);
    box.setObjectName(QStringLiteral("warning"));
    box.exec();
}

void MainWindow::reportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("error"));
    box.exec();
}

void MainWindow::processEvents() {
    QCoreApplication::processEvents();
}

void MainWindow::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QScreen* MainWindow::centringScreen() const {
    // The screen the user is looking at: where the pointer is, else where the tray icon is.
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos())) return s;
    if (const QRect where = parts_.tray->presence().trayGeometry(); where.isValid())
        if (QScreen* s = QGuiApplication::screenAt(where.center())) return s;
    return screen() ? screen() : QGuiApplication::primaryScreen();
}

void MainWindow::centre() {
    const QScreen* s = centringScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, 1024, 768);
    // Integer division truncating toward zero, as C++ does, within that screen.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

} // namespace ondulis
