// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/names.h"

#include <QTextDocument>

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

QString literalHint(const QString& hint) {
    if (!Qt::mightBeRichText(hint)) return hint;
    static const QChar joiner(0x2060);
    QString out;
    out.reserve(hint.size() + hint.size() / 8);
    for (const QChar c : hint) {
        out += c;
        if (c == u'<' || c == u'&') out += joiner;
    }
    return out;
}

} // namespace ondulis
