// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/todays_powers.h"

#include <QCoreApplication>

#include "language/language.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "panels/today_panel.h"
#include "powers/names.h"
#include "powers/today_report.h"
#include "tray/tray_icons.h"
#include "model/convert.h"
#include "model/cycles.h"

namespace ondulis {

void TodaysPowers::compute() {
    computed_ = false;
    SharedState& s = window_.state();
    const SettingsStore& settings = window_.settings();
    try {
        const DateTime b1 = encodeFields(settings.birthday1());
        const std::int64_t today = dayNumber(s.powersDay);
        const QString d = QString::fromStdString(formatDate(s.powersDay));
        if (settings.comparing())
            // The heading belongs to today's power panel, and so do its translations.
            s.todayHeading = QCoreApplication::translate("ondulis::TodayPanel",
                                                         "Biorhythm of %1 and %2 for today : %3")
                                 .arg(shownName(settings.name1()), shownName(settings.name2()), d);
        else
            s.todayHeading =
                QCoreApplication::translate("ondulis::TodayPanel", "Biorhythm of %1 for today : %2")
                    .arg(shownName(settings.name1()), d);
        // An open panel's heading follows at once (a new day while it shows).
        if (TodayPanel* panel = window_.built<TodayPanel>()) panel->showHeading();
        const std::int64_t n1 = today - dayNumber(b1);
        for (std::size_t c = 0; c < kCycles.size(); ++c)
            s.person1Powers.value[c] = power(n1, kCycles[c].period);
        if (settings.comparing()) {
            const DateTime b2 = encodeFields(settings.birthday2());
            const std::int64_t n2 = today - dayNumber(b2);
            for (std::size_t c = 0; c < kCycles.size(); ++c)
                s.person2Powers.value[c] = power(n2, kCycles[c].period);
        }
        const PowersInput input{settings.name1(), settings.name2(), settings.birthday1(),
                                settings.birthday2(), settings.comparing()};
        window_.tray().showReport(makeTodayReport(input, s.powersDay), settings.oneIcon());
    } catch (const std::exception&) {
        window_.warn(dateCheckText(kDateFormatWarning));
        return;
    }
    computed_ = true;
}

} // namespace ondulis
