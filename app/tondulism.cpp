#include "app/tondulism.h"

#include <QApplication>
#include <QCursor>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "app/platform.h"
#include "app/toolkit/colors.h"
#include "model/convert.h"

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

void Tondulism::setProgramFolderOverride(const QString& folder) {
    programFolderOverride() = folder;
}

Tondulism::Tondulism(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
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
    OPATH = folder.endsWith('/') ? folder : folder + '/';

    buildShell();
    buildStartup();
    buildTray();
    buildTodayPanel();
    buildChartPanel();
    buildStatisticsPanel();
    buildSetupPanels();
    buildAboutPanel();
    giveOwnStyle(this);
    FormCreate();
}

Tondulism::~Tondulism() = default;

void Tondulism::setAlphaBlendValue(int value) {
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

namespace {
QString& applicationTitleText() {
    static QString title;
    return title;
}
} // namespace

// Kept apart from Qt's application display name on purpose: Qt appends that name to every window
// title that does not end with it, so the window's own caption would read the title twice.
void Tondulism::setApplicationTitle(const QString& title) {
    applicationTitleText() = title;
}

QString Tondulism::applicationTitle() {
    return applicationTitleText();
}

void Tondulism::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Yes);
    box.setObjectName(QStringLiteral("warning"));
    box.exec();
}

void Tondulism::reportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("error"));
    box.exec();
}

void Tondulism::processEvents() {
    QCoreApplication::processEvents();
}

void Tondulism::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QScreen* Tondulism::centringScreen() const {
    // The screen the user is looking at: where the pointer is, else where the tray icon is.
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos())) return s;
    if (TrayIcon1 && TrayIcon1->isVisible())
        if (const QRect icon = TrayIcon1->geometry(); icon.isValid())
            if (QScreen* s = QGuiApplication::screenAt(icon.center())) return s;
    return screen() ? screen() : QGuiApplication::primaryScreen();
}

void Tondulism::centre() {
    const QScreen* s = centringScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, 1024, 768);
    // Integer division truncating toward zero, as C++ does, within that screen.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QString Tondulism::textOf(const QLineEdit* edit) const {
    return edit->text();
}

DateFields Tondulism::person1Fields() const {
    return {maskEdit3->text().toStdString(), maskEdit2->text().toStdString(),
            maskEdit1->text().toStdString()};
}

DateFields Tondulism::person2Fields() const {
    return {maskEdit4->text().toStdString(), maskEdit5->text().toStdString(),
            maskEdit6->text().toStdString()};
}

QImage Tondulism::loadPicture(const QString& stem) const {
    const QString path = pictureFolder + stem + QStringLiteral(".ico");
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw ConvertError("Cannot load the picture " + path.toStdString() + ": " +
                           reader.errorString().toStdString());
    return image;
}

bool Tondulism::menuBlocked() const {
    return Timer2->enabled() || !Panel11->isHidden();
}

void Tondulism::releaseBuffer() {
    BUFFERALL.reset();
    Button1->Tag = 0;
}

void Tondulism::newBuffer(int width, int height) {
    // At the screen's device pixel ratio: the panels draw in logical pixels, the bitmap holds
    // device pixels, so nothing is scaled up on the way to the screen.
    const qreal ratio = devicePixelRatioF();
    QImage fresh;
    // A new bitmap on the old one's memory when the size is the same (every animation tick): a
    // scaled screen's bitmap is megabytes, which a fresh allocation would map and fault in anew.
    if (Button1->Tag == 1 && BUFFERALL && BUFFERALL->devicePixelRatio() == ratio &&
        BUFFERALL->size() == QSize(toDevice(width, ratio), toDevice(height, ratio)))
        fresh = std::move(*BUFFERALL);
    else
        fresh = canvasImage(width, height, ratio, QImage::Format_RGB32);
    BUFFERALL = std::make_unique<QImage>(std::move(fresh));
    BUFFERALL->fill(Qt::black);
    Button1->Tag = 1;
}

QList<StringGrid*> Tondulism::resultGrids() const {
    return {StringGrid1,  StringGrid2,  StringGrid3,  StringGrid4,  StringGrid5,
            StringGrid6,  StringGrid7,  StringGrid8,  StringGrid9,  StringGrid10,
            StringGrid11, StringGrid13, StringGrid14, StringGrid15, StringGrid16};
}

} // namespace ondulis
