// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/panel_shelf.h"
#include "app/shell.h"

#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWindow>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/startup_banner.h"
#include "chart/chart_drawing.h"
#include "chart/chart_panel.h"
#include "chart/date_chooser.h"
#include "model/clock.h"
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
    // A screen reader takes the nearest frame for the window: the window is that frame, its
    // panels are groupings inside it.
    setAccessibleRole(this, QAccessible::Window);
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
    fade_ = new WindowFade(*this);
    connect(fade_, &WindowFade::fadedOut, this, &MainWindow::finishFadeOut);
    // Never shown: their clicks run the show routines of the configuration, today's power and
    // the birthday setup from code.
    auto* showConfig = new Button(this, QStringLiteral("Button1"));
    auto* showToday = new Button(this, QStringLiteral("Button11"));
    auto* showSetup = new Button(this, QStringLiteral("Button12"));
    parts_.banner = new StartupBanner(*this);
    parts_.settings = new SettingsStore(this);
    parts_.tray = new TrayIcons(*this, state_.pictureFolder);
    parts_.panels = std::make_unique<PanelShelf>(*this);
    parts_.shell = new Shell(*this, *parts_.panels);
    connect(showConfig, &QPushButton::clicked, this, [this] { panels().config().showPanel(); });
    connect(showToday, &QPushButton::clicked, this, [this] { shell().present(PanelId::Today); });
    connect(showSetup, &QPushButton::clicked, this, [this] { panels().setup().showPanel(); });
    // The tray follows the one-icon switch at once, from the file or a tick.
    connect(parts_.settings, &SettingsStore::oneIconChanged, this, [this](bool on) {
        parts_.tray->showIconsFor(on);
        shell().computePowers();
    });
    connect(parts_.settings, &SettingsStore::birthday1Changed, this, [this] {
        if (StatisticsPanel* statistics = panels().built<StatisticsPanel>())
            statistics->invalidate();
    });
    focusFrame_ = new FocusFrame(this);
    giveOwnStyle(this);
    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp() {
    state_.canvasTextStyle = TextStyle{};
    setApplicationTitle(QStringLiteral("Ondulis by TAVRO") + wordSize());
    // The program folder was taken from the application (or the test's folder) above.
    state_.settingsFile = QString::fromStdString(settingsPath(state_.programFolder.toStdString()));
    state_.pictureFolder =
        resolvePictureFolder(state_.programFolder, QStringLiteral(ONDULIS_DATA_DIR "/icobio"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::heartPicture(16))));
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

void MainWindow::finishFadeOut() {
    fade_->setAlphaBlendValue(0);
    parts_.banner->hide();
    PanelShelf& shelf = panels();
    if (ChartPanel* chart = shelf.built<ChartPanel>()) chart->stopAnimation();
    // The birthday setup is left alone: the show routines hide it when they need to.
    for (QWidget* p : std::initializer_list<QWidget*>{
             shelf.built<TodayPanel>(), shelf.built<StatisticsPanel>(), shelf.built<ChartPanel>(),
             shelf.built<AboutPanel>(), shelf.built<ConfigPanel>(), shelf.built<DateChooser>()})
        if (p) p->hide();
    processEvents();
    if (holdsSharedPicture()) {
        sharedPicture_.reset();
        pause(10);
    }
    shell().openNext();
}

void MainWindow::leaveFor(PanelId next, PanelId returnTo) {
    shell().leaveFor(next, returnTo);
}

bool MainWindow::busy() const {
    return parts_.shell->busy();
}

void MainWindow::beginShowing(const QWidget* panel) {
    shell().beginShowing(panel);
    if (fade_->alphaBlendValue() > 0) fade_->setAlphaBlendValue(0);
    setWindowState(Qt::WindowNoState);
    panels().hideAllBut(panel);
}

void MainWindow::fadeIn(QWidget* panel, QWidget* firstField) {
    centre();
    fade_->setAlphaBlendValue(0);
    fade_->setDirection(FadeDirection::In);
    processEvents();
    show();
    takeFocus(panel, firstField);
    fade_->timer().setEnabled(true);
}

void MainWindow::takeFocus(QWidget* panel, QWidget* firstField) {
    activateWindow();
    // A platform that kept the hidden window as its focus window (the offscreen one) sends no
    // new activation: the application is told directly.
    if (!isActiveWindow() && windowHandle() && windowHandle()->isActive())
        QApplication::setActiveWindow(this);
    // A screen reader reads the field it lands on; a mouse user gets no caret blinking there.
    QWidget* target =
        firstField && (focusFrame_->keyboardUse() || screenReaderListening()) ? firstField : panel;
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
