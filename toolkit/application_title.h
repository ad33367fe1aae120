// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace ondulis {

// The application's title; message boxes carry it.
void setApplicationTitle(const QString& title);
QString applicationTitle();
// " 64 bits" or " 32 bits", the build's word size, which the titles state.
QString wordSize();

} // namespace ondulis
