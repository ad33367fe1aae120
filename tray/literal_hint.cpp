// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/literal_hint.h"

#include <QTextDocument>

namespace ondulis {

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
