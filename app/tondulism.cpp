#include "app/tondulism.h"

#include <QApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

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
    setWindowOpacity(0.0);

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
    setWindowOpacity(alphaBlend_ / 255.0);
    // Without a repaint and a flush the new opacity waits in the output buffer for some other
    // event: under a compositor the window would stay faint until the mouse moves. The flush
    // runs no events, so no other handler can step in here.
    if (isVisible()) {
        repaint();
        flushDisplay();
    }
}

void Tondulism::warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Yes);
    box.setObjectName(QStringLiteral("warning"));
    box.exec();
}

void Tondulism::reportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("error"));
    box.exec();
}

void Tondulism::processEvents() {
    QCoreApplication::processEvents();
}

void Tondulism::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Tondulism::centre() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, 1024, 768);
    // Integer division truncating toward zero, as C++ does.
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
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
