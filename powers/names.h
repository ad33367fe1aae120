// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a person's name is shown outside its own field.
#include <QString>

namespace ondulis {

// Hints, headings and one-line labels show a name whole up to this many characters and cut it
// there with an ellipsis past it; the name fields and the settings file keep it whole. A name
// of megabytes would otherwise be laid out (and held as glyphs) by every label showing it.
inline constexpr qsizetype kShownNameLength = 300;

QString shownName(QStringView name);

// The same after blanks and control characters are stripped at both ends (as the hints and the
// chart name a person), without copying the whole name.
QString shownTrimmedName(QStringView name);

} // namespace ondulis
