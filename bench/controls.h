// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls by their objectNames (toolkit/control_ids.h), and their signals, for
// the benchmark programs.
#include <QAction>
#include <QObject>
#include <QtGlobal>

#include "toolkit/control_ids.h"
#include "toolkit/widgets.h"

namespace ondulis::bench {

template <typename T = QObject> T* control(const QObject& root, const char* name) {
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

inline void press(const QObject& root, const char* name) {
    if (!pressControl(control(root, name))) qFatal("%s is no button", name);
}

inline void trigger(const QObject& root, const char* name) {
    control<QAction>(root, name)->trigger();
}

inline void fire(const QObject& root, const char* name) {
    emit control<Timer>(root, name)->timeout();
}

} // namespace ondulis::bench
