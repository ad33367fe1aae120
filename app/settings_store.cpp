// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_store.h"

#include "app/main_window.h"
#include "panels/setup_panel.h"
#include "app/startup_banner.h"
#include "app/todays_powers.h"
#include "tray/tray_icons.h"
#include "model/clock.h"
#include "model/convert.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"

namespace ondulis {

namespace {

QString nameFromFile(const std::string& bytes) {
    return QString::fromStdString(storedNameAsUtf8(bytes));
}

QString slashed(const DateFields& date) {
    return QString::fromStdString(date.year + "/" + date.month + "/" + date.day);
}

const DateFields kDefaultBirthday{"1900", "12", "31"};

} // namespace

SettingsStore::SettingsStore(MainWindow& window)
    : QObject(&window), window_(window),
      // The setup's own placeholders until a file or the user gives names.
      name1_(QCoreApplication::translate("ondulis::SetupPanel", "Your Name")),
      name2_(QCoreApplication::translate("ondulis::SetupPanel", "Other Name")) {}

void SettingsStore::setName1(const QString& name) {
    if (name == name1_) return;
    name1_ = name;
    emit setupChanged();
}

void SettingsStore::setName2(const QString& name) {
    if (name == name2_) return;
    name2_ = name;
    emit setupChanged();
}

void SettingsStore::setBirthday1(const DateFields& date) {
    if (date == birthday1_) return;
    birthday1_ = date;
    emit birthday1Changed();
    emit setupChanged();
}

void SettingsStore::setBirthday2(const DateFields& date) {
    if (date == birthday2_) return;
    birthday2_ = date;
    emit setupChanged();
}

void SettingsStore::setComparing(bool on) {
    if (on == comparing_) return;
    comparing_ = on;
    emit setupChanged();
}

void SettingsStore::setOneIcon(bool on) {
    if (on == oneIcon_) return;
    oneIcon_ = on;
    emit oneIconChanged(on);
}

void SettingsStore::setClickAction(char action) {
    if (action < '1' || action > '3' || action == clickAction_) return;
    clickAction_ = action;
    emit clickActionChanged();
}

void SettingsStore::load() {
    MainWindow& w = window_;
    TrayIcons& tray = w.tray();
    auto fallback = [&] {
        // One-icon mode read from the file stays: three stale icons would stay beside the one
        // after the setup. Without a file the switch is off and all four show.
        tray.showIconsFor(oneIcon());
        w.state().powersDay = now();
        w.setup().openFromMenu();
    };
    const QString file = w.state().settingsFile;
    const FirstLine first = readFirstLine(file.toStdString());
    if (first.status == ReadStatus::Missing) return fallback();
    if (first.status == ReadStatus::Unreadable) {
        w.warn(tr("The settings file %1 cannot be read (%2). Ondulis starts without "
                  "it; it is written again only when you confirm a setup.")
                   .arg(file, QString::fromStdString(first.error)));
        return fallback();
    }
    const SettingsFields f = parseLine(first.line);
    setName1(nameFromFile(f.name1));
    setBirthday1({f.year1, f.month1, f.day1});
    setName2(nameFromFile(f.name2));
    setBirthday2({f.year2, f.month2, f.day2});
    if (isCalendarDate(birthday1_)) storedBirthday1_ = birthday1_;
    if (isCalendarDate(birthday2_)) storedBirthday2_ = birthday2_;
    setComparing(f.compare);
    setOneIcon(f.oneIcon);
    setClickAction(f.clickAction);
    saved_ = setupValues();
    tray.showIconsFor(oneIcon());
    w.processEvents();
    w.pause(20);
    w.state().powersDay = now();
    const DateFields b1 = birthday1_;
    const auto y = strToInt(b1.year);
    const auto m = strToInt(b1.month);
    const auto d = strToInt(b1.day);
    if (y && m && d && *y >= 1 && *y <= 2999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31) {
        w.powers().compute();
        w.banner().setDayCheckRunning(true);
        w.setFadeDirection(FadeDirection::Out);
        w.fadeTimer().setEnabled(true);
    } else {
        fallback();
    }
}

bool SettingsStore::save() {
    MainWindow& w = window_;
    // A birthday that is no date is never written: it would fail every later start (or, for
    // a greyed-out person 2, every save). The person's last stored one is written instead;
    // without one, a birthday in use would silently become 1900/12/31, so nothing is saved.
    const DateFields typed1 = birthday1_;
    const DateFields typed2 = birthday2_;
    const bool keep1 = !isCalendarDate(typed1);
    const bool keep2 = !isCalendarDate(typed2);
    const bool person2InUse = comparing_;
    const auto refuse = [&w](int person, const DateFields& typed) {
        w.reportError(tr("The settings were not saved: the birthday of person %1 "
                         "(%2) is not a date. Correct it in the birthday setup.")
                          .arg(person)
                          .arg(slashed(typed)));
        return false;
    };
    if (keep1 && !storedBirthday1_) return refuse(1, typed1);
    if (keep2 && person2InUse && !storedBirthday2_) return refuse(2, typed2);
    // Person 2 out of use, never a date this run: the default is saved, and said.
    const bool defaultFor2 = keep2 && !storedBirthday2_;
    const DateFields b1 = keep1 ? *storedBirthday1_ : typed1;
    const DateFields b2 = keep2 ? storedBirthday2_.value_or(kDefaultBirthday) : typed2;
    SettingsFields f;
    f.name1 = name1_.toStdString();
    f.year1 = b1.year;
    f.month1 = b1.month;
    f.day1 = b1.day;
    f.name2 = name2_.toStdString();
    f.year2 = b2.year;
    f.month2 = b2.month;
    f.day2 = b2.day;
    f.compare = person2InUse;
    f.oneIcon = oneIcon_;
    f.clickAction = clickAction_;
    ComposedLine composed;
    try {
        composed = composeLine(f);
    } catch (const std::exception& e) {
        w.reportError(tr("The settings were not saved: %1").arg(QString::fromStdString(e.what())));
        return false;
    }
    // The fields show what is written.
    setBirthday1({keep1 ? b1.year : typed1.year, composed.month1, composed.day1});
    setBirthday2({keep2 ? b2.year : typed2.year, composed.month2, composed.day2});
    const std::string error =
        saveLineAtomically(w.state().settingsFile.toStdString(), composed.line);
    if (!error.empty()) {
        w.reportError(tr("The settings were not saved: %1").arg(QString::fromStdString(error)));
        return false;
    }
    storedBirthday1_ = DateFields{b1.year, composed.month1, composed.day1};
    storedBirthday2_ = DateFields{b2.year, composed.month2, composed.day2};
    saved_ = setupValues();
    if (defaultFor2)
        w.warn(tr("The birthday of person 2 (%1) was not a date; %2 was saved in its "
                  "place.")
                   .arg(slashed(typed2), slashed(kDefaultBirthday)));
    // A birthday put back that is in use: the tray and the heading follow it again.
    if (keep1 || (keep2 && person2InUse)) w.powers().compute();
    return true;
}

} // namespace ondulis
