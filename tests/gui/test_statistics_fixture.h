// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window past its start-up, with the birthdays typed in, for the statistics panel's tests.
#include <QEvent>
#include <QTest>

#include "guitest.h"
#include "model/clock.h"

namespace ondulis::test {

struct StatisticsWindow {
    // The clock stands at 05/03/2013 14:00 unless a test moves fixture.clock.
    StatisticsWindow() : fixture(QString(), fromCivil(2013, 3, 5, 14, 0)) {
        fixture.startWindow();
        w = fixture.window.get();
        // Start-up is not what these tests are about: no settings load, no banner fade.
        control<Timer>(*w, ids::banner::settingsLoadTimer)->setEnabled(false);
        control<Timer>(*w, ids::window::fadeTimer)->setEnabled(false);
        w->fade().setDirection(FadeDirection::In);
        w->fade().setAlphaBlendValue(0);
        w->hide();
        control<Label>(*w, ids::banner::caption)->hide();
        control<Shape>(*w, ids::banner::frame)->hide();
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Name)
            ->setText(QStringLiteral("Ann"));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Name)
            ->setText(QStringLiteral("Bob"));
        setPerson1(1980, 6, 15);
        setPerson2(1980, 6, 15);
        panelOf<StatisticsPanel>(*w).invalidate();
    }

    void setPerson1(int year, int month, int day) {
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Year)
            ->setText(QString::number(year));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Month)
            ->setText(QString::number(month));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Day)
            ->setText(QString::number(day));
    }
    void setPerson2(int year, int month, int day) {
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Year)
            ->setText(QString::number(year));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Month)
            ->setText(QString::number(month));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Day)
            ->setText(QString::number(day));
    }

    // Closes the panel with its OK and waits for the window to go.
    void closePanel() {
        press(panelNamed(*w, ids::statistics::panel), ids::statistics::okButton);
        QTRY_VERIFY(!w->isVisible());
    }

    QStringList texts(StringGrid* grid) const {
        QStringList all;
        for (int r = 0; r < grid->rowCount(); ++r)
            all << grid->cell(r);
        return all;
    }

    WindowFixture fixture;
    MainWindow* w = nullptr;
};

// Records every look the progress banner is painted with: caption, ground, text colour.
class BannerRecorder : public QObject {
public:
    explicit BannerRecorder(MainWindow* window) : w(window) {
        control<Label>(panelNamed(*w, ids::statistics::panel), ids::statistics::progressCaption)
            ->installEventFilter(this);
        control<Panel>(panelNamed(*w, ids::statistics::panel), ids::statistics::progressBanner)
            ->installEventFilter(this);
    }
    QStringList looks; // consecutive repeats dropped
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control<Panel>(panelNamed(*w, ids::statistics::panel),
                                      ids::statistics::progressBanner) &&
            event->type() == QEvent::Show)
            ++shown;
        if (watched == control<Label>(panelNamed(*w, ids::statistics::panel),
                                      ids::statistics::progressCaption) &&
            event->type() == QEvent::Paint) {
            const QString look = QStringLiteral("%1 %2 on %3")
                                     .arg(control<Label>(panelNamed(*w, ids::statistics::panel),
                                                         ids::statistics::progressCaption)
                                              ->text(),
                                          control<Label>(panelNamed(*w, ids::statistics::panel),
                                                         ids::statistics::progressCaption)
                                              ->textColor()
                                              .name(),
                                          control<Panel>(panelNamed(*w, ids::statistics::panel),
                                                         ids::statistics::progressBanner)
                                              ->color()
                                              .name());
            if (looks.isEmpty() || looks.last() != look) looks << look;
        }
        return false;
    }

private:
    MainWindow* w;
};

} // namespace ondulis::test
