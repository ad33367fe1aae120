// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings between a load and a save: the birthday setup's names, birthdays and
// comparison, and the configuration's choices. They live here rather than in the panels'
// fields, so that those panels are built only when first shown; a built panel shows every
// change made here and writes every change typed into it back.
#include <QObject>
#include <optional>

#include "model/validation.h"
#include "powers/today_report.h"

namespace ondulis {

struct ComposedLine;

class SettingsStore : public QObject {
    Q_OBJECT

public:
    explicit SettingsStore(QObject* parent);
    // Where the settings are read and written.
    void setFile(const QString& file) { file_ = file; }

    struct LoadResult {
        // A file was read whose person 1's birthday is in range: the powers can be computed.
        bool birthdayUsable = false;
        QString warning; // why the file could not be read, for the user
    };
    // Reads the file; what it holds replaces the values here.
    LoadResult load();

    struct SaveResult {
        bool saved = false;
        QString error;  // why nothing was written
        QString notice; // what was written in place of what was typed
        // A birthday that is no date was put back to the stored one: the powers follow it.
        bool birthdayPutBack = false;
    };
    SaveResult save();

    // What today's powers are computed from.
    PowersInput powersInput() const { return {name1_, name2_, birthday1_, birthday2_, comparing_}; }

    // As typed: a birthday may be no date until the setup's OK checks it.
    QString name1() const { return name1_; }
    QString name2() const { return name2_; }
    DateFields birthday1() const { return birthday1_; }
    DateFields birthday2() const { return birthday2_; }
    void setName1(const QString& name);
    void setName2(const QString& name);
    void setBirthday1(const DateFields& date);
    void setBirthday2(const DateFields& date);
    // Person 2 counts only while this is on.
    bool comparing() const { return comparing_; }
    void setComparing(bool on);
    bool oneIcon() const { return oneIcon_; }
    void setOneIcon(bool on);
    // '1' today's power, '2' the chart, '3' the statistics; any other byte leaves it as it is.
    char clickAction() const { return clickAction_; }
    void setClickAction(char action);
    // Names, birthdays or the comparison differ from what was last read from or written to
    // the file (before either: from a first start's).
    bool setupUnsaved() const { return setupValues() != saved_; }

signals:
    // A name, a birthday or the comparison changed.
    void setupChanged();
    // Person 1's birthday changed: the statistics compute again.
    void birthday1Changed();
    // The tray follows at once, as when the user ticks the box.
    void oneIconChanged(bool on);
    void clickActionChanged();

private:
    struct SetupValues {
        QString name1, name2;
        DateFields birthday1, birthday2;
        bool comparing = false;
        bool operator==(const SetupValues&) const = default;
    };
    SetupValues setupValues() const { return {name1_, name2_, birthday1_, birthday2_, comparing_}; }

    // The line written from the values, or the reason there is none.
    SaveResult compose(ComposedLine& composed, bool& keep1, bool& keep2);
    QString file_;
    QString name1_;
    QString name2_;
    // What a first start shows: 1900/12/31 for both.
    DateFields birthday1_{"1900", "12", "31"};
    DateFields birthday2_{"1900", "12", "31"};
    bool comparing_ = false;
    bool oneIcon_ = false;
    char clickAction_ = '1';
    // Each person's last birthday read from or written to the settings file that was a date:
    // what a save writes in place of a birthday that is not. None until one was read or written.
    std::optional<DateFields> storedBirthday1_;
    std::optional<DateFields> storedBirthday2_;
    SetupValues saved_ = setupValues();
};

} // namespace ondulis
