// SPDX-License-Identifier: GPL-3.0-or-later
// Writes icobio/*.ico, ondulis.ico and ondulis.png into the folder given as first argument, and
// the application icon at every theme size (hicolor/<n>x<n>/apps/<id>.png and
// hicolor/scalable/apps/<id>.svg) into the folder given as second argument.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "resources/pictures.h"

using namespace ondulis::pictures;

namespace {

// Draws the pictures and stores them on disk, returning 0 only when each write succeeded. main
// goes through the gauges by cycle and level, then the program icon, then the theme sizes, and
// gathers the results in ok. Folders are made before the files that go into them, since opening a
// file does not create its folder.
bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Qt takes the options it knows out of argc and argv, so the arguments are counted only after
    // this.
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER ICON_FOLDER ICON_NAME\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out + "/icobio");
    // In the order of kStems, as c picks both the colour and the file name.
    const QColor colours[4] = {QColor(0xFF, 0, 0), QColor(0xFF, 0xFF, 0), QColor(0, 0xFF, 0),
                               QColor(0xFF, 0, 0xFF)};
    bool ok = true;
    for (int c = 0; c < 4; ++c) {
        for (int level = 0; level <= 10; ++level) {
            QList<QImage> images;
            for (int size : kIconSizes)
                images << levelPicture(colours[c], level, size);
            // &= evaluates its right side even when ok is already false, so one failed file does
            // not stop the rest. Cycle 0 at level 7 becomes icobio/emo7.ico.
            ok &= writeFile(QString("%1/icobio/%2%3.ico").arg(out, kStems[c]).arg(level),
                            icoFile(images));
        }
        QList<QImage> images;
        for (int size : kIconSizes)
            images << allPicture(colours[c], size);
        ok &= writeFile(QString("%1/icobio/%2all.ico").arg(out, kStems[c]), icoFile(images));
    }
    ok &= writeFile(out + "/ondulis.ico", icoFile({heartPicture(16), heartPicture(32)}));
    ok &= heartPicture(64).save(out + "/ondulis.png");
    const QString theme = QString::fromLocal8Bit(argv[2]) + "/hicolor/";
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int size : kAppIconSizes) {
        const QString folder = theme + QString("%1x%1/apps").arg(size);
        QDir().mkpath(folder);
        // Edges are smoothed from 32 pixels up; smaller hearts keep hard pixels.
        ok &= heartPicture(size, size >= 32).save(folder + '/' + name + ".png");
    }
    QDir().mkpath(theme + "scalable/apps");
    ok &= writeFile(theme + "scalable/apps/" + name + ".svg", heartSvg());
    return ok ? 0 : 1;
}
