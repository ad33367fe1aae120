// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours the panels use.
#include <QColor>

namespace ondulis::colors {
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor Fuchsia{0xFF, 0x00, 0xFF};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Olive{0x80, 0x80, 0x00};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
inline const QColor Aqua{0x00, 0xFF, 0xFF};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
inline const QColor Gray{0x80, 0x80, 0x80};
inline const QColor Cream{0xFF, 0xFB, 0xF0};
inline const QColor MoneyGreen{0xC0, 0xDC, 0xC0};
inline const QColor DarkRed{0xB7, 0x00, 0x00};
inline const QColor WindowGreen{0x65, 0xBC, 0x4B};
inline const QColor ButtonGround{0x30, 0x11, 0x11};

// Person 1 and person 2 colours, in cycle order.
inline const QColor Person1[4] = {Red, Yellow, Lime, Fuchsia};
inline const QColor Person2[4] = {Maroon, Olive, Green, Purple};
} // namespace ondulis::colors
