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
        control<Timer>(*w, "Timer1")->setEnabled(false);
        control<Timer>(*w, "alpha")->setEnabled(false);
        w->fade().setDirection(FadeDirection::In);
        w->fade().setAlphaBlendValue(0);
        w->hide();
        control<Label>(*w, "Label1")->hide();
        control<Shape>(*w, "Shape7")->hide();
        control<Edit>(*w, "Edit1")->setText(QStringLiteral("Ann"));
        control<Edit>(*w, "Edit2")->setText(QStringLiteral("Bob"));
        setPerson1(1980, 6, 15);
        setPerson2(1980, 6, 15);
        w->panels().statistics().invalidate();
    }

    void setPerson1(int year, int month, int day) {
        control<Edit>(*w, "maskEdit3")->setText(QString::number(year));
        control<Edit>(*w, "maskEdit2")->setText(QString::number(month));
        control<Edit>(*w, "maskEdit1")->setText(QString::number(day));
    }
    void setPerson2(int year, int month, int day) {
        control<Edit>(*w, "maskEdit4")->setText(QString::number(year));
        control<Edit>(*w, "maskEdit5")->setText(QString::number(month));
        control<Edit>(*w, "maskEdit6")->setText(QString::number(day));
    }

    // Closes the panel with its OK and waits for the window to go.
    void closePanel() {
        press(*w, "lbutton13");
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
        control<Label>(*w, "Panel11Caption")->installEventFilter(this);
        control<Panel>(*w, "Panel11")->installEventFilter(this);
    }
    QStringList looks; // consecutive repeats dropped
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control<Panel>(*w, "Panel11") && event->type() == QEvent::Show) ++shown;
        if (watched == control<Label>(*w, "Panel11Caption") && event->type() == QEvent::Paint) {
            const QString look = QStringLiteral("%1 %2 on %3")
                                     .arg(control<Label>(*w, "Panel11Caption")->text(),
                                          control<Label>(*w, "Panel11Caption")->textColor().name(),
                                          control<Panel>(*w, "Panel11")->color().name());
            if (looks.isEmpty() || looks.last() != look) looks << look;
        }
        return false;
    }

private:
    MainWindow* w;
};

} // namespace ondulis::test
