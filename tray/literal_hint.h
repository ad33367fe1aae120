// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace ondulis {

// A tray hint shown as the plain text it is: Qt takes a tooltip whose first line holds
// something like a tag for rich text, so a name such as "<b>Ann</b>" would be drawn bold and
// "<img ...>" would load a picture. An invisible word joiner after each "<" and "&" of such a
// hint keeps every character visible as typed; a hint that is no markup is left unchanged.
QString literalHint(const QString& hint);

} // namespace ondulis
