// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, drawn by code: tray gauges, the window icon, the donation button.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace ondulis::pictures {

// Sizes held by every ICO file, so the tray stays sharp on HiDPI screens.
inline const QList<int> kIconSizes{16, 20, 22, 24, 32, 48, 64};

// A gauge filled to level 0..10 in the cycle's colour, framed in that colour.
QImage levelPicture(const QColor& color, int level, int size);
// The one-icon picture of the strongest cycle: the gauge full, with a white sun in it.
QImage allPicture(const QColor& color, int size);
// A heart in four horizontal bands with a grey stalk, on a transparent ground; smooth edges
// for the large application icons.
QImage heartPicture(int size, bool smooth = false);
// The same heart as SVG text, for the scalable application icon.
QByteArray heartSvg();
// Sizes of the application icon in the desktop's icon theme.
inline const QList<int> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The about panel's donation button, 147 x 47: a rounded golden button reading "Donate" beside a
// heart, on a transparent ground.
QImage donationPicture();

// An ICO file holding the given images (32-bit with alpha, one entry each).
QByteArray icoFile(const QList<QImage>& images);

// Stems of the picture files in cycle order: emo, int, phy, intui.
inline const char* const kStems[4] = {"emo", "int", "phy", "intui"};

} // namespace ondulis::pictures
