// SPDX-License-Identifier: GPL-3.0-or-later
#include "powers/names.h"

namespace ondulis {

QString shownName(QStringView name) {
    if (name.size() <= kShownNameLength) return name.toString();
    qsizetype end = kShownNameLength;
    if (name.at(end - 1).isHighSurrogate()) --end; // never half a character
    return name.left(end).toString() + QChar(0x2026);
}

QString shownTrimmedName(QStringView name) {
    qsizetype b = 0;
    qsizetype e = name.size();
    while (b < e && name.at(b).unicode() <= u' ')
        ++b;
    while (e > b && name.at(e - 1).unicode() <= u' ')
        --e;
    return shownName(name.mid(b, e - b));
}

} // namespace ondulis
