// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn straight into the X window of one of Qt's XEmbed tray icons with one plain
// PutImage. Qt's own repaint of a tray icon waits for the X server each time (its tray backing
// store syncs before it paints into its shared-memory image again): at the setup's ten frames a
// second for four icons, some 80 wake-ups a second. Drawn here, a frame is four requests and no
// reply; Qt is given the picture once it stays, for its later repaints.
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ondulis {

class IconWindowDrawing {
public:
    // Qt's icon window (the QSystemTrayIconSys widget) of one tray icon; none forgets it.
    void setWindow(QWidget* window);
    // Draws the picture into the window; false when the window cannot be drawn this way (not
    // shown, not on X, a depth other than 24 or 32, a server of the other byte order).
    bool draw(const QIcon& picture);
    // The picture drawn here that Qt's icon does not hold yet.
    bool pending() const { return pending_; }
    // Whether the object is the window widget or its QWindow.
    bool drawsInto(const QObject* window) const {
        return window_ && (window_.data() == window || window_->windowHandle() == window);
    }
    const QIcon& picture() const { return picture_; }
    QIcon takePicture();
    // The tray's background under the icon is taken again before the next drawing.
    void forgetPlace();

private:
    bool learnWindow(unsigned id);

    QPointer<QWidget> window_;
    unsigned target_ = 0;
    unsigned gc_ = 0;
    int depth_ = 0;
    // Where the window stood in the tray when its background was read.
    QRect placed_;
    // The tray's background (depth 24) or transparent pixels (depth 32), at the window's size.
    QImage ground_;
    QIcon picture_;
    bool pending_ = false;
};

} // namespace ondulis
