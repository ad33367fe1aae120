// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computation of today's powers from the birthday setup's values: what today's power panel,
// the tray icons and their hints show.

namespace ondulis {

class MainWindow;

class TodaysPowers {
public:
    explicit TodaysPowers(MainWindow& window) : window_(window) {}
    // Computes both persons' powers for the powers' day, writes the panel's heading and updates
    // the tray. A birthday that is no date ends it with the date-format warning: computed() is
    // false.
    void compute();
    bool computed() const { return computed_; }

private:
    MainWindow& window_;
    bool computed_ = false;
};

} // namespace ondulis
