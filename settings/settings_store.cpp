// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <QCoreApplication>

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

SettingsStore::SettingsStore(QObject* parent)
    : QObject(parent),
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

SettingsStore::LoadResult SettingsStore::load() {
    LoadResult result;
    const FirstLine first = readFirstLine(file_.toStdString());
    if (first.status == ReadStatus::Missing) return result;
    if (first.status == ReadStatus::Unreadable) {
        result.warning = tr("The settings file %1 cannot be read (%2). Ondulis starts without "
                            "it; it is written again only when you confirm a setup.")
                             .arg(file_, QString::fromStdString(first.error));
        return result;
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
    const auto y = strToInt(birthday1_.year);
    const auto m = strToInt(birthday1_.month);
    const auto d = strToInt(birthday1_.day);
    result.birthdayUsable =
        y && m && d && *y >= 1 && *y <= 2999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31;
    return result;
}

SettingsStore::SaveResult SettingsStore::compose(ComposedLine& composed, bool& keep1, bool& keep2) {
    // A birthday that is no date is never written: it would fail every later start (or, for
    // a greyed-out person 2, every save). The person's last stored one is written instead;
    // without one, a birthday in use would silently become 1900/12/31, so nothing is saved.
    const DateFields typed1 = birthday1_;
    const DateFields typed2 = birthday2_;
    keep1 = !isCalendarDate(typed1);
    keep2 = !isCalendarDate(typed2);
    SaveResult result;
    const auto refuse = [&result](int person, const DateFields& typed) {
        result.error = tr("The settings were not saved: the birthday of person %1 "
                          "(%2) is not a date. Correct it in the birthday setup.")
                           .arg(person)
                           .arg(slashed(typed));
        return result;
    };
    if (keep1 && !storedBirthday1_) return refuse(1, typed1);
    if (keep2 && comparing_ && !storedBirthday2_) return refuse(2, typed2);
    // Person 2 out of use, never a date this run: the default is saved, and said.
    if (keep2 && !storedBirthday2_)
        result.notice = tr("The birthday of person 2 (%1) was not a date; %2 was saved in its "
                           "place.")
                            .arg(slashed(typed2), slashed(kDefaultBirthday));
    const DateFields b1 = keep1 ? *storedBirthday1_ : typed1;
    const DateFields b2 = keep2 ? storedBirthday2_.value_or(kDefaultBirthday) : typed2;
    SettingsFields f{name1_.toStdString(), b1.year,  b1.month,    b1.day,
                     name2_.toStdString(), b2.year,  b2.month,    b2.day,
                     comparing_,           oneIcon_, clickAction_};
    try {
        composed = composeLine(f);
    } catch (const std::exception& e) {
        result.error = tr("The settings were not saved: %1").arg(QString::fromStdString(e.what()));
        return result;
    }
    // The fields show what is written.
    setBirthday1({b1.year, composed.month1, composed.day1});
    setBirthday2({b2.year, composed.month2, composed.day2});
    result.saved = true;
    return result;
}

SettingsStore::SaveResult SettingsStore::save() {
    const bool person2InUse = comparing_;
    ComposedLine composed;
    bool keep1 = false;
    bool keep2 = false;
    SaveResult result = compose(composed, keep1, keep2);
    if (!result.saved) return result;
    const std::string error = saveLineAtomically(file_.toStdString(), composed.line);
    if (!error.empty()) {
        result.saved = false;
        result.error = tr("The settings were not saved: %1").arg(QString::fromStdString(error));
        return result;
    }
    storedBirthday1_ = birthday1_;
    storedBirthday2_ = birthday2_;
    saved_ = setupValues();
    // A birthday put back that is in use: the tray and the heading follow it again.
    result.birthdayPutBack = keep1 || (keep2 && person2InUse);
    return result;
}

} // namespace ondulis
