// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/picture_file_engine.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

namespace ondulis {

bool PictureFileEngine::readable(QString* reason) {
    refresh();
    if (reason) *reason = reason_;
    return !sizes_.isEmpty();
}

void PictureFileEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap PictureFileEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (!readable(nullptr)) return heart_.pixmap(size, 1.0, mode, state);
    const qsizetype index = bestEntry(size);
    if (index < 0) return {};
    QPixmap pm = decoded(index);
    if (pm.isNull()) return heart_.pixmap(size, 1.0, mode, state);
    const QSize wanted = shrunkTo(pm.size(), size);
    if (pm.size() != wanted)
        pm = pm.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        if (!generated.isNull()) pm = generated;
    }
    return pm;
}

QSize PictureFileEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (!readable(nullptr)) return heart_.actualSize(size, mode, state);
    const qsizetype index = bestEntry(size);
    return index < 0 ? QSize() : shrunkTo(sizes_[index], size);
}

QList<QSize> PictureFileEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    if (!readable(nullptr)) return heart_.availableSizes(mode, state);
    // Every size is a normal, off one.
    return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>();
}

QSize PictureFileEngine::shrunkTo(QSize actual, const QSize& request) {
    if (!actual.isNull() &&
        (actual.width() > request.width() || actual.height() > request.height()))
        actual.scale(request, Qt::KeepAspectRatio);
    return actual;
}

qsizetype PictureFileEngine::bestEntry(const QSize& size) const {
    const qint64 wanted = qint64(size.width()) * size.height();
    qsizetype best = -1;
    for (qsizetype i = 0; i < sizes_.size(); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const qint64 a = qint64(sizes_[i].width()) * sizes_[i].height();
        const qint64 b = qint64(sizes_[best].width()) * sizes_[best].height();
        const qint64 chosen = qMin(a, b) >= wanted ? qMin(a, b) : qMax(a, b);
        if (chosen == a) best = i;
    }
    return best;
}

QPixmap PictureFileEngine::decoded(qsizetype index) {
    QPixmap& pm = pixmaps_[index];
    if (pm.isNull()) {
        QImageReader reader(path_);
        if (reader.jumpToImage(int(index))) pm = QPixmap::fromImage(reader.read());
    }
    return pm;
}

void PictureFileEngine::refresh() {
    const QFileInfo now(path_);
    const bool exists = now.exists();
    const QDateTime modified = exists ? now.lastModified() : QDateTime();
    const qint64 bytes = exists ? now.size() : -1;
    if (checked_ && exists == exists_ && modified == modified_ && bytes == bytes_) return;
    checked_ = true;
    exists_ = exists;
    modified_ = modified;
    bytes_ = bytes;
    sizes_.clear();
    pixmaps_.clear();
    reason_.clear();
    readDirectory();
    pixmaps_.resize(sizes_.size());
}

void PictureFileEngine::readDirectory() {
    QImageReader reader(path_);
    if (!reader.canRead()) {
        reason_ = reader.errorString();
        return;
    }
    const int count = qMax(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QSize size = reader.size();
        if (!size.isValid()) break;
        sizes_ << size;
    }
    if (sizes_.isEmpty()) reason_ = reader.errorString();
    if (!sizes_.isEmpty() && isIcoFile() && !entriesWithinFile()) {
        // Only a broken file is decoded here, for the reason the reader gives.
        QImageReader broken(path_);
        broken.read();
        reason_ = broken.errorString();
        sizes_.clear();
    }
}

bool PictureFileEngine::isIcoFile() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\0\0\1\0", 4);
}

bool PictureFileEngine::entriesWithinFile() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(6 + 16 * sizes_.size());
    if (head.size() < 6 + 16 * sizes_.size()) return false;
    const auto word = [&head](qsizetype at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(head.constData()) + at);
    };
    for (qsizetype i = 0; i < sizes_.size(); ++i)
        if (quint64(word(6 + 16 * i + 12)) + word(6 + 16 * i + 8) > quint64(file.size()))
            return false;
    return true;
}

} // namespace ondulis
