// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels, each built the first time it is asked for: most users open them seldom, and a
// program that lives in the tray all day should not hold them from the start.
#include <functional>
#include <type_traits>

class QWidget;

namespace ondulis {

class PanelHost;
class TodayPanel;
class ChartPanel;
class DateChooser;
class StatisticsPanel;
class SetupPanel;
class ConfigPanel;
class AboutPanel;

class PanelShelf {
public:
    explicit PanelShelf(PanelHost& host) : host_(host) {}

    TodayPanel& today();
    SetupPanel& setup();
    ConfigPanel& config();
    ChartPanel& chart();
    DateChooser& dateChooser();
    StatisticsPanel& statistics();
    AboutPanel& about();
    // A panel if it has been built, else null: hiding or stopping a panel never builds it.
    template <typename P> P* built() const;
    // Hides every built panel but the one given (the date chooser and the setup's fields too):
    // panels stack in the order they were built, so a show routine cannot leave one standing.
    void hideAllBut(const QWidget* shown);
    // Each panel once built, for its requests to be connected.
    std::function<void(QWidget& panel)> onBuilt;

private:
    template <typename P> P& buildOnce(P*& part);

    PanelHost& host_;
    TodayPanel* today_ = nullptr;
    ChartPanel* chart_ = nullptr;
    DateChooser* dateChooser_ = nullptr;
    StatisticsPanel* statistics_ = nullptr;
    SetupPanel* setup_ = nullptr;
    ConfigPanel* config_ = nullptr;
    AboutPanel* about_ = nullptr;
};

template <typename P> P* PanelShelf::built() const {
    if constexpr (std::is_same_v<P, TodayPanel>)
        return today_;
    else if constexpr (std::is_same_v<P, SetupPanel>)
        return setup_;
    else if constexpr (std::is_same_v<P, ConfigPanel>)
        return config_;
    else if constexpr (std::is_same_v<P, ChartPanel>)
        return chart_;
    else if constexpr (std::is_same_v<P, DateChooser>)
        return dateChooser_;
    else if constexpr (std::is_same_v<P, StatisticsPanel>)
        return statistics_;
    else {
        static_assert(std::is_same_v<P, AboutPanel>);
        return about_;
    }
}

} // namespace ondulis
