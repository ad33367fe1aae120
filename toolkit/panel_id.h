// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels the window shows, one at a time: what a menu item, a button or the tray asks the
// window's shell to open.

namespace ondulis {

enum class PanelId { None, Today, Chart, Statistics, Setup, Config, About };

} // namespace ondulis
