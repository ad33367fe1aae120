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

#include "panels/about_panel.h"
#include "panels/config_panel.h"
#include "toolkit/platform.h"
#include "app/settings_store.h"
#include "panels/setup_panel.h"
#include "app/startup_banner.h"
#include "panels/today_panel.h"
#include "app/todays_powers.h"
#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "tray/tray_icons.h"
#include "tray/tray_presence.h"
#include "chart/chart_panel.h"
#include "chart/date_chooser.h"
#include "chart/chart_drawing.h"
#include "model/clock.h"
#include "resources/pictures.h"
#include "settings/settings_file.h"
#include "statistics/statistics_panel.h"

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

QString& applicationTitleText() {
    static QString title;
    return title;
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

// Kept apart from Qt's application display name on purpose: Qt appends that name to every window
// title that does not end with it, so the window's own caption would read the title twice.
void setApplicationTitle(const QString& title) {
    applicationTitleText() = title;
}

QString applicationTitle() {
    return applicationTitleText();
}

QString wordSize() {
    return sizeof(void*) == 8 ? QStringLiteral(" 64 bits") : QStringLiteral(" 32 bits");
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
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
    parts_.settings = new SettingsStore(*this);
    parts_.powers = std::make_unique<TodaysPowers>(*this);
    connectTray();
    connect(showConfig, &QPushButton::clicked, this, [this] { config().showPanel(); });
    connect(showToday, &QPushButton::clicked, this, [this] { today().showPanel(); });
    connect(showSetup, &QPushButton::clicked, this, [this] { setup().showPanel(); });
    // The tray follows the one-icon switch at once, from the file or a tick.
    connect(parts_.settings, &SettingsStore::oneIconChanged, this, [this](bool on) {
        parts_.tray->showIconsFor(on);
        parts_.powers->compute();
    });
    connect(parts_.settings, &SettingsStore::birthday1Changed, this, [this] {
        if (parts_.statistics) parts_.statistics->invalidate();
    });
    focusFrame_ = new FocusFrame(this);
    giveOwnStyle(this);
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectTray() {
    parts_.tray = new TrayIcons(*this, state_.pictureFolder);
    TrayIcons* tray = parts_.tray;
    connect(tray, &TrayIcons::panelWanted, this, [this](PanelId panel) {
        switch (panel) {
        case PanelId::Today:
            today().showPanel();
            break;
        case PanelId::Chart:
            chart().showFromMenu();
            break;
        case PanelId::Statistics:
            statistics().showPanel();
            break;
        case PanelId::Setup:
            setup().openFromMenu();
            break;
        case PanelId::Config:
            config().openFromMenu();
            break;
        case PanelId::About:
            about().showPanel();
            break;
        case PanelId::None:
            break;
        }
    });
    // Quit asks first while the setup holds typing.
    connect(tray, &TrayIcons::quitWanted, this, [this] {
        if (!parts_.setup || parts_.setup->mayQuit()) QCoreApplication::quit();
    });
    connect(tray, &TrayIcons::errorOccurred, this, &MainWindow::reportError);
    connect(tray, &TrayIcons::todayWanted, this, [this] {
        // During start-up the banner is on screen: today's power follows it. While the setup or
        // a computation holds the window, today's power waits and the window comes forward.
        if (banner().loading()) return banner().showTodayAfterLoading();
        today().showPanel();
        if (isVisible()) {
            raise();
            activateWindow();
        }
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

void hideExisting(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        if (w) w->hide();
}

void MainWindow::hidePanelsBut(const QWidget* shown) {
    for (QWidget* p :
         std::initializer_list<QWidget*>{parts_.today, parts_.chart, parts_.dateChooser,
                                         parts_.statistics, parts_.config, parts_.about})
        if (p && p != shown) p->hide();
    if (parts_.setup && parts_.setup != shown) parts_.setup->hideWithContents(false);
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
    hideExisting({parts_.today, parts_.statistics, parts_.chart, parts_.about, parts_.config,
                  parts_.dateChooser});
    processEvents();
    if (holdsSharedPicture()) {
        releaseSharedPicture();
        pause(10);
    }
    if (setupRequested_) {
        // The next panel stays: it names the panel to come back to after the setup.
        setupRequested_ = false;
        processEvents();
        guarded([this] { setup().showPanel(); });
        return;
    }
    switch (nextPanel_) {
    case NextPanel::None:
        if (parts_.statistics) parts_.statistics->disarmBackground();
        if (parts_.about) parts_.about->disarmBackground();
        hide();
        releaseHiddenWindowMemory();
        break;
    case NextPanel::Today:
        // It stays, so a setup opened from this panel comes back here again.
        guarded([this] { today().showPanel(); });
        break;
    case NextPanel::Statistics:
        nextPanel_ = NextPanel::None;
        fadeDirection_ = FadeDirection::In;
        processEvents();
        guarded([this] { statistics().showPanel(); });
        break;
    case NextPanel::Chart:
        nextPanel_ = NextPanel::None;
        fadeDirection_ = FadeDirection::In;
        processEvents();
        guarded([this] { chart().showPanel(); });
        processEvents();
        parts_.chart->raise();
        break;
    }
}

void MainWindow::fadeOutAndHide() {
    fadeDirection_ = FadeDirection::Out;
    nextPanel_ = NextPanel::None;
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

bool MainWindow::menuBlocked() const {
    return parts_.tray->animating() || (parts_.statistics && parts_.statistics->computing());
}

} // namespace ondulis
