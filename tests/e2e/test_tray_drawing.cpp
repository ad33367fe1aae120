// SPDX-License-Identifier: GPL-3.0-or-later
// The XEmbed tray icons in process, docked in the display's tray host (trayer): a frame of
// changed pictures costs the X server one request per icon and no round trip, and the picture
// drawn that way looks as Qt's own painting of the icon does.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QWindow>
#include <QtTest>
#include <xcb/xcb.h>

#include "tray/tray_item.h"
#include "tray/xembed_docking.h"

using namespace ondulis;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A half-transparent ring on a transparent ground with an opaque middle, so that the tray's
// background shows through part of the picture.
QIcon picture(QColor colour) {
    QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    colour.setAlpha(110);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 18, 18));
    colour.setAlpha(255);
    p.setBrush(colour);
    p.drawRect(QRect(8, 8, 6, 6));
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

// Qt's windows of the docked icons, shown and placed in the tray, left to right.
QList<QWidget*> iconWindows() {
    // Each place is asked once: the tray may move the icons while they dock.
    QList<std::pair<int, QWidget*>> placed;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("QSystemTrayIconSys") && w->windowHandle() &&
            w->windowHandle()->isExposed())
            placed.append({w->mapToGlobal(QPoint()).x(), w});
    std::sort(placed.begin(), placed.end());
    QList<QWidget*> out;
    for (const auto& p : placed)
        out << p.second;
    return out;
}

// The window's pixels as the X server holds them.
QImage pixels(QWidget* window) {
    xcb_connection_t* c = connection();
    const auto id = xcb_window_t(window->winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!g) return {};
    const int w = g->width, h = g->height;
    free(g);
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, uint16_t(w), uint16_t(h), ~0u),
        nullptr);
    QImage out;
    if (r && xcb_get_image_data_length(r) == w * h * 4)
        out = QImage(xcb_get_image_data(r), w, h, w * 4, QImage::Format_RGB32).copy();
    free(r);
    // Only the colour counts: the unused byte is the server's.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, out.pixel(x, y) | 0xff000000u);
    return out;
}

QRgb middle(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2) | 0xff000000u;
}

} // namespace

class TrayDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void framesGoStraightToTheIconWindows();
};

void TrayDrawingTest::framesGoStraightToTheIconWindows() {
    QMenu menu;
    TrayItems items{};
    const QColor names[4] = {Qt::red, Qt::yellow, Qt::green, Qt::magenta};
    std::array<QIcon, 4> first, second;
    for (int i = 0; i < 4; ++i) {
        items[std::size_t(i)] = new TrayItem(i + 1, QString::number(i), &menu);
        first[std::size_t(i)] = picture(names[i]);
        second[std::size_t(i)] = picture(QColor(names[i]).darker(300));
        items[std::size_t(i)]->setIcon(first[std::size_t(i)]);
        items[std::size_t(i)]->show();
    }
    XEmbedDocking docking(items, &menu);
    docking.findTray();
    QVERIFY2(docking.trayThere(), "no XEmbed tray on the display");
    docking.dock();

    // Docked, placed apart, and painted by Qt with the first pictures.
    QList<QWidget*> windows;
    QList<QImage> painted;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            windows = iconWindows();
            QSet<int> xs;
            for (QWidget* w : windows)
                xs << w->mapToGlobal(QPoint()).x();
            if (windows.size() != 4 || xs.size() != 4) return false;
            painted.clear();
            for (int i = 0; i < 4; ++i)
                painted << pixels(windows[i]);
            for (int i = 0; i < 4; ++i)
                if (middle(painted[i]) != QColor(names[i]).rgb()) return false;
            return true;
        }(),
        30000);

    const auto frame = [&](const std::array<QIcon, 4>& pictures) {
        xcb_connection_t* c = connection();
        const unsigned before = xcb_no_operation(c).sequence;
        for (int i = 0; i < 4; ++i) {
            items[std::size_t(i)]->setIcon(pictures[std::size_t(i)]);
            docking.mirror(items[std::size_t(i)]);
        }
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return xcb_no_operation(c).sequence - before - 1;
    };
    // The first frame learns each window once (its size, depth and the tray's background); the
    // tray may still resize an icon then (Qt puts its own picture again, the one drawn here
    // follows): measured once a frame that changes nothing sends nothing.
    frame(second);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int i = 0; i < 4; ++i)
                if (middle(pixels(windows[i])) != QColor(names[i]).darker(300).rgb()) return false;
            return frame(second) == 0;
        }(),
        10000);
    for (int i = 0; i < 4; ++i)
        QVERIFY(pixels(windows[i]) != painted[i]);
    // From then on each icon's changed picture is one request; a repaint through Qt's tray
    // backing store waits for a reply (GetInputFocus) before it puts its shared image again.
    QCOMPARE(frame(first), 4u);
    // The same picture as Qt drew it, the tray's background showing through the same way.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pixels(windows[i]), painted[i]);
    QCOMPARE(frame(second), 4u);
}

QTEST_MAIN(TrayDrawingTest)
#include "test_tray_drawing.moc"
