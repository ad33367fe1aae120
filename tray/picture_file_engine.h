// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tray picture read from its ICO file when it is drawn.
#include <QDateTime>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ondulis {

// A tray picture that knows the sizes its ICO file holds from the file's directory and decodes
// a size only when it is first drawn, then keeps it: trays draw one or two sizes of each
// picture, the setup's animation all of them ten times a second, and StatusNotifier trays read
// six sizes at every change. Each call answers as the icon with every size in memory would (the
// same sizes, choices and scaling). The file is looked at (not read) at every call: one that
// went away draws the heart, one that changed is read again.
class PictureFileEngine final : public QIconEngine {
public:
    PictureFileEngine(QString path, QIcon heart)
        : path_(std::move(path)), heart_(std::move(heart)) {}

    // True when the file's directory can be read; the reader's reason otherwise.
    bool readable(QString* reason);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ondulis-picture-file"); }
    QIconEngine* clone() const override { return new PictureFileEngine(path_, heart_); }

private:
    // The size an icon gives for a request: its pixmap's, shrunk to fit when larger.
    static QSize shrunkTo(QSize actual, const QSize& request);
    // The smallest size whose area covers the request, else the largest, chosen as an icon
    // with all of them chooses (later sizes win a tie).
    qsizetype bestEntry(const QSize& size) const;
    QPixmap decoded(qsizetype index);
    // Reads the directory again when the file is not the one read last (or is gone).
    void refresh();
    void readDirectory();
    // An ICO file starts with a reserved zero word and the type word 1.
    bool isIcoFile() const;
    // Every image the ICO directory lists lies inside the file: one cut short is not readable.
    bool entriesWithinFile() const;

    QString path_;
    QIcon heart_;
    bool checked_ = false;
    bool exists_ = false;
    QDateTime modified_;
    qint64 bytes_ = -1;
    QString reason_;
    QList<QSize> sizes_;     // in the file's order
    QList<QPixmap> pixmaps_; // null until drawn
};

} // namespace ondulis
