// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/panel_shelf.h"

#include <initializer_list>

#include "chart/chart_panel.h"
#include "chart/date_chooser.h"
#include "panels/about_panel.h"
#include "panels/config_panel.h"
#include "panels/setup_panel.h"
#include "panels/today_panel.h"
#include "statistics/statistics_panel.h"
#include "toolkit/panel_host.h"
#include "toolkit/widgets.h"

namespace ondulis {

template <typename P> P& PanelShelf::buildOnce(P*& part) {
    if (!part) {
        part = new P(host_);
        // The panel buttons' pressed and released looks.
        for (Image* img : part->template findChildren<Image*>())
            if (img->objectName().startsWith(QStringLiteral("ibutton")))
                img->setPicture(buttonStrip(), true);
        giveOwnStyle(part);
        if (onBuilt) onBuilt(*part);
    }
    return *part;
}

TodayPanel& PanelShelf::today() {
    return buildOnce(today_);
}

SetupPanel& PanelShelf::setup() {
    return buildOnce(setup_);
}

ConfigPanel& PanelShelf::config() {
    return buildOnce(config_);
}

ChartPanel& PanelShelf::chart() {
    return buildOnce(chart_);
}

DateChooser& PanelShelf::dateChooser() {
    return buildOnce(dateChooser_);
}

StatisticsPanel& PanelShelf::statistics() {
    return buildOnce(statistics_);
}

AboutPanel& PanelShelf::about() {
    return buildOnce(about_);
}

void PanelShelf::hideAllBut(const QWidget* shown) {
    for (QWidget* p : std::initializer_list<QWidget*>{today_, chart_, dateChooser_, statistics_,
                                                      config_, about_})
        if (p && p != shown) p->hide();
    // Today's power hides person 2's boxes of the setup too.
    if (setup_ && setup_ != shown) setup_->hideWithContents(shown && shown == today_);
}

} // namespace ondulis
