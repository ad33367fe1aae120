// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application_title.h"

namespace ondulis {

namespace {

QString& applicationTitleText() {
    static QString title;
    return title;
}

} // namespace

// Kept apart from Qt's application display name on purpose: Qt appends that name to every window
// title that does not end with it, so the window's own caption would read the title twice.
void setApplicationTitle(const QString& title) {
    applicationTitleText() = title;
}

QString applicationTitle() {
    return applicationTitleText();
}

QString wordSize() {
    return sizeof(void*) == 8 ? QStringLiteral(" 64 bits") : QStringLiteral(" 32 bits");
}

} // namespace ondulis
