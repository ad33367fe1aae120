// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/icon_window_drawing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWindow>
#include <cstdlib>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ondulis {

namespace {

#ifdef ONDULIS_HAVE_XCB
xcb_connection_t* xcbConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether images of that depth go as 32-bit pixels in this machine's byte order.
bool plainPixels(xcb_connection_t* c, int depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth) return it.data->bits_per_pixel == 32;
    return false;
}

// Whether the window's visual keeps red, green and blue in the bytes Qt's 32-bit formats use.
bool plainVisual(xcb_connection_t* c, xcb_window_t id) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attributes) return false;
    const xcb_visualid_t visual = attributes->visual;
    free(attributes);
    for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                           v.data->blue_mask == 0xff;
    return false;
}

// The tray's background under the window: cleared to its parent-relative background, read once.
QImage background(xcb_connection_t* c, xcb_window_t id, int width, int height) {
    xcb_clear_area(c, 0, id, 0, 0, uint16_t(width), uint16_t(height));
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, uint16_t(width),
                                          uint16_t(height), ~0u),
                            nullptr);
    QImage out;
    if (reply && xcb_get_image_data_length(reply) == width * height * 4) {
        out = QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32)
                  .copy();
        // The server leaves the unused byte as it likes; Qt's format wants it opaque.
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] |= 0xff000000u;
        }
    }
    free(reply);
    return out;
}
#endif

} // namespace

void IconWindowDrawing::setWindow(QWidget* window) {
    window_ = window;
    pending_ = false;
    picture_ = QIcon();
    forgetPlace();
}

void IconWindowDrawing::forgetPlace() {
    target_ = 0;
    placed_ = QRect();
}

QIcon IconWindowDrawing::takePicture() {
    pending_ = false;
    return picture_;
}

bool IconWindowDrawing::learnWindow(unsigned id) {
#ifdef ONDULIS_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    target_ = 0;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry) return false;
    const int width = geometry->width, height = geometry->height;
    depth_ = geometry->depth;
    free(geometry);
    const quint64 bytes = quint64(width) * quint64(height) * 4;
    if ((depth_ != 24 && depth_ != 32) || !plainPixels(c, depth_) || bytes == 0 ||
        bytes + 64 > quint64(xcb_get_maximum_request_length(c)) * 4 || !plainVisual(c, id))
        return false;
    if (depth_ == 32) {
        ground_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        ground_.fill(Qt::transparent);
    } else {
        ground_ = background(c, id, width, height);
        if (ground_.isNull()) return false;
    }
    if (gc_) xcb_free_gc(c, gc_);
    gc_ = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    target_ = id;
    placed_ = window_->geometry();
    return true;
#else
    Q_UNUSED(id);
    return false;
#endif
}

bool IconWindowDrawing::draw(const QIcon& picture) {
#ifdef ONDULIS_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    if (!c || !handle || !handle->isExposed() || !window_->internalWinId()) return false;
    const auto id = unsigned(window_->internalWinId());
    if ((id != target_ || window_->geometry() != placed_) && !learnWindow(id)) return false;
    QImage frame = ground_.copy();
    {
        // Placed as Qt's icon window places it (in its device-independent pixels); on a scaled
        // screen the icon picks its larger size.
        frame.setDevicePixelRatio(window_->devicePixelRatioF());
        QPainter painter(&frame);
        picture.paint(&painter, QRect(QPoint(), window_->size()));
    }
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, target_, gc_, uint16_t(frame.width()),
                  uint16_t(frame.height()), 0, 0, 0, uint8_t(depth_), uint32_t(frame.sizeInBytes()),
                  frame.constBits());
    xcb_flush(c);
    picture_ = picture;
    pending_ = true;
    return true;
#else
    Q_UNUSED(picture);
    return false;
#endif
}

} // namespace ondulis
