// Start-up: the banner, the settings load and save, today's powers, the day rollover.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/tondulism.h"
#include "app/toolkit/colors.h"
#include "app/toolkit/names.h"
#include "model/clock.h"
#include "model/convert.h"
#include "model/cycles.h"
#include "resources/pictures.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"

namespace ondulis {

namespace {

// Takes the program from its banner to the tray and keeps settings and powers up to date.
// FormCreate prepares the window and starts Timer1, whose single tick calls LOADINIT; that fills
// the fields from the settings file and runs BIOICON, or opens the birthday setup when it has no
// usable birthday. Timer3 later repeats BIOICON when the date has changed. The fields are the
// working copy that BIOICON and saveSettings read, while storedBirthday1 and storedBirthday2 keep
// the last real dates as a fallback. DATENOW must be set before BIOICON runs.
QString nameFromFile(const std::string& bytes) {
    return QString::fromStdString(storedNameAsUtf8(bytes));
}

} // namespace

// The leading space is needed because FormCreate appends the text directly to the title and to
// Label20.
QString Tondulism::wordSize() {
    return sizeof(void*) == 8 ? QStringLiteral(" 64 bits") : QStringLiteral(" 32 bits");
}

// The first candidate that is a directory wins; its contents are not looked at. cleanPath resolves
// the ".." and drops the last separator, so one is added back: with /opt/x/ the second candidate
// becomes /opt/share/ondulis/icobio/. If none exists, the path points into the Qt resources.
QString resolvePictureFolder(const QString& programFolder, const QString& configuredFolder) {
    const QString candidates[] = {
        programFolder + QStringLiteral("/icobio/"),
        programFolder + QStringLiteral("/../share/ondulis/icobio/"),
        configuredFolder + QStringLiteral("/"),
    };
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir()) return QDir::cleanPath(c) + QLatin1Char('/');
    return QStringLiteral(":/icobio/");
}

void Tondulism::buildStartup() {
    Label1 = new Label(this, QStringLiteral("Label1"), QRect(6, 4, 232, 31),
                       QStringLiteral("Loading Ondulis..."));
    Label1->setCentred(true, false);
    Label1->setFont(pixelFont(QStringLiteral("Sans"), 21));
    Label1->setTextColor(colors::Cream);
    Shape7 = new Shape(this, QStringLiteral("Shape7"));
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 2000);
    Timer3 = new Timer(this, QStringLiteral("Timer3"), 60000);
    connect(Timer1, &Timer::timeout, this, &Tondulism::Timer1Timer);
    connect(Timer3, &Timer::timeout, this, &Tondulism::Timer3Timer);
}

// Uses widgets from the build routines without null checks, Calendar1 excepted, so those must have
// run. It is meant for one call: a second would append the word size to Label20 again.
void Tondulism::FormCreate() {
    TEXTOR = TextStyle{};
    Button1->Tag = 0;
    Panel2->setColor(colors::Black);
    setApplicationTitle(QStringLiteral("Ondulis by TAVRO") + wordSize());
    Label20->setText(Label20->text() + wordSize());
    // OPATH was taken from the application (or the test's folder) when the window was made.
    settingsFile = QString::fromStdString(settingsPath(OPATH.toStdString()));
    // A save killed before its rename left its temporary file; only one instance runs here.
    removeLeftoverTemporaries(settingsFile.toStdString());
    pictureFolder = resolvePictureFolder(OPATH, QStringLiteral(ONDULIS_DATA_DIR "/icobio"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::heartPicture(16))));
    Label23->setFont(pointFont(Label23->font().family(), 10, true));
    Label24->setFont(pointFont(Label24->font().family(), 30, true));
    Panel13->setColor(colors::Silver);
    // With Panel15 hidden, CheckBox3 moves up into its place and the buttons go from y 158 to 75,
    // so the panel can shrink. The hidden radio buttons still carry the click action that LOADINIT
    // reads and saveSettings writes.
    Panel15->hide();
    CheckBox3->move(CheckBox3->x(), 36);
    pbutton19->move(pbutton19->x(), 75);
    pbutton20->move(pbutton20->x(), 75);
    Panel14->resize(Panel14->width(), 126);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(CheckBox4)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colors::Silver);
        w->setPalette(p);
    }
    // Frames are plain rectangles already (Shape draws nothing else).
    CUSTGRID = true;
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, colors::Red);
        setPalette(p);
    }
    Panel10->Tag = 0;
    for (Image* img : findChildren<Image*>())
        if (img->objectName().startsWith(QStringLiteral("ibutton")))
            img->setPicture(buttonStrip(), true);
    resize(232, 40);
    // The same date as kDefaultBirthday, held until the file or the user supplies another.
    maskEdit3->setText(QStringLiteral("1900"));
    maskEdit4->setText(QStringLiteral("1900"));
    maskEdit2->setText(QStringLiteral("12"));
    maskEdit5->setText(QStringLiteral("12"));
    maskEdit1->setText(QStringLiteral("31"));
    maskEdit6->setText(QStringLiteral("31"));
    centre();
    DATEREF = now();
    const Ymd today = decodeDate(DATEREF);
    calendarDate = QDate(today.year, today.month, today.day);
    if (Calendar1) Calendar1->setSelectedDate(calendarDate);
    Label1->move(Label1->x(), 6);
    Shape7->place(1, 1, width() - 2, height() - 2);
    processEvents();
    // The fade-in needs 17 ticks of 30 ms, about half a second, so the banner is fully opaque for
    // the rest of these 2 seconds.
    Timer1->setEnabled(true);
    show();
    alpha->Tag = FadeIn;
    alpha->setEnabled(true);
}

// Stopped first because LOADINIT processes events and pauses, and another tick in that time would
// start a second load.
void Tondulism::Timer1Timer() {
    Timer1->setEnabled(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::WindowGreen);
    setPalette(p);
    Label1->setText(QStringLiteral("Ondulis runs..."));
    SENSICON = false;
    LOADINIT();
    // This runs inside the timer's own signal, so the object may go only after control is back in
    // the event loop.
    Timer1->deleteLater();
    Timer1 = nullptr;
}

// The timer rests during the work so that ticks cannot overlap. BIOICON catches a bad date itself,
// so the restart at the end is still reached.
void Tondulism::Timer3Timer() {
    Timer3->setEnabled(false);
    // The whole date, so that a sleep from the 5th of one month to the 5th of the next counts.
    const DateTime current = now();
    if (formatDate(current) != formatDate(DATENOW)) {
        // Moved before BIOICON, which computes from it. A tick at 23:59:30 finds the date
        // unchanged; the next, at 00:00:30, finds a new one and recomputes.
        DATENOW = current;
        BIOICON();
    }
    Timer3->setEnabled(true);
}

// A missing file, an unreadable one and a birthday out of range all end in fallback, which opens
// the birthday setup. A missing file does so without a warning.
void Tondulism::LOADINIT() {
    auto fallback = [this] {
        // One-icon mode read from the file stays: three stale icons would stay beside the one
        // after the setup. Without a file the switch is off and all four show.
        const bool one = CheckBox3->isChecked();
        TrayIcon1->show();
        for (QSystemTrayIcon* icon : {TrayIcon2, TrayIcon3, TrayIcon4})
            icon->setVisible(!one);
        DATENOW = now();
        MenuItem5Click();
    };
    const FirstLine first = readFirstLine(settingsFile.toStdString());
    if (first.status == ReadStatus::Missing) return fallback();
    if (first.status == ReadStatus::Unreadable) {
        warn(QStringLiteral("The settings file %1 cannot be read (%2). Ondulis starts without "
                            "it; it is written again only when you confirm a setup.")
                 .arg(settingsFile, QString::fromStdString(first.error)));
        return fallback();
    }
    const SettingsFields f = parseLine(first.line);
    Edit1->setText(nameFromFile(f.name1));
    maskEdit3->setText(QString::fromStdString(f.year1));
    maskEdit2->setText(QString::fromStdString(f.month1));
    maskEdit1->setText(QString::fromStdString(f.day1));
    Edit2->setText(nameFromFile(f.name2));
    maskEdit4->setText(QString::fromStdString(f.year2));
    maskEdit5->setText(QString::fromStdString(f.month2));
    maskEdit6->setText(QString::fromStdString(f.day2));
    // Only real dates are remembered, because saveSettings may write them later in place of a bad
    // entry.
    if (isCalendarDate(person1Fields())) storedBirthday1 = person1Fields();
    if (isCalendarDate(person2Fields())) storedBirthday2 = person2Fields();
    CheckBox1->setChecked(f.compare);
    CheckBox3->setChecked(f.oneIcon);
    // With any other character, the button checked in buildSetupPanels stays checked.
    if (f.clickAction == '1') RadioButton3->setChecked(true);
    if (f.clickAction == '2') RadioButton4->setChecked(true);
    if (f.clickAction == '3') RadioButton5->setChecked(true);
    const bool one = CheckBox3->isChecked();
    TrayIcon1->show();
    TrayIcon2->setVisible(!one);
    TrayIcon3->setVisible(!one);
    TrayIcon4->setVisible(!one);
    processEvents();
    pause(20);
    // setChecked emits toggled only when the state changes; this call sets person 2's fields in
    // either case.
    CheckBox1Change();
    DATENOW = now();
    const auto y = strToInt(maskEdit3->text().toStdString());
    const auto m = strToInt(maskEdit2->text().toStdString());
    const auto d = strToInt(maskEdit1->text().toStdString());
    // Each value is tested before it is read, since strToInt may give none. These are plain ranges
    // and do not look at the length of the month.
    if (y && m && d && *y >= 1 && *y <= 2999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31) {
        BIOICON();
        Timer3->setEnabled(true);
        alpha->Tag = FadeOut;
        alpha->setEnabled(true);
    } else {
        fallback();
    }
}

namespace {

// Joins the parts as they stand, without padding: 1980, 2 and 31 give 1980/2/31.
QString slashed(const DateFields& date) {
    return QString::fromStdString(date.year + "/" + date.month + "/" + date.day);
}

const DateFields kDefaultBirthday{"1900", "12", "31"};

} // namespace

// Chooses the birthdays, composes the line, updates the fields, writes the file and only then
// remembers the dates. With 1980/02/31 typed for person 1 and 1980/02/28 stored, keep1 is true and
// the stored date goes to both file and fields. Failures are reported here, so callers need only
// react to false.
bool Tondulism::saveSettings() {
    // A birthday that is no date is never written: it would fail every later start (or, for
    // a greyed-out person 2, every save). The person's last stored one is written instead;
    // without one, a birthday in use would silently become 1900/12/31, so nothing is saved.
    const DateFields typed1 = person1Fields();
    const DateFields typed2 = person2Fields();
    const bool keep1 = !isCalendarDate(typed1);
    const bool keep2 = !isCalendarDate(typed2);
    const bool person2InUse = CheckBox1->isChecked();
    const auto refuse = [this](int person, const DateFields& typed) {
        reportError(QStringLiteral("The settings were not saved: the birthday of person %1 (%2) "
                                   "is not a date. Correct it in the birthday setup.")
                        .arg(person)
                        .arg(slashed(typed)));
        return false;
    };
    if (keep1 && !storedBirthday1) return refuse(1, typed1);
    if (keep2 && person2InUse && !storedBirthday2) return refuse(2, typed2);
    // Person 2 out of use, never a date this run: the default is saved, and said.
    const bool defaultFor2 = keep2 && !storedBirthday2;
    // Past the two refusals, keep1 implies a stored birthday, so it can be dereferenced. The
    // default can be reached only for a person 2 who is out of use.
    const DateFields b1 = keep1 ? *storedBirthday1 : typed1;
    const DateFields b2 = keep2 ? storedBirthday2.value_or(kDefaultBirthday) : typed2;
    SettingsFields f;
    f.name1 = Edit1->text().toStdString();
    f.year1 = b1.year;
    f.month1 = b1.month;
    f.day1 = b1.day;
    f.name2 = Edit2->text().toStdString();
    f.year2 = b2.year;
    f.month2 = b2.month;
    f.day2 = b2.day;
    f.compare = CheckBox1->isChecked();
    f.oneIcon = CheckBox3->isChecked();
    // The same codes that LOADINIT turns back into a checked button; '1' covers the case where
    // neither of the others is checked.
    f.clickAction = RadioButton5->isChecked() ? '3' : RadioButton4->isChecked() ? '2' : '1';
    ComposedLine composed;
    // If composeLine throws, neither the fields nor the file have been changed yet.
    try {
        composed = composeLine(f);
    } catch (const std::exception& e) {
        reportError(QStringLiteral("The settings were not saved: %1")
                        .arg(QString::fromStdString(e.what())));
        return false;
    }
    // The fields show what is written.
    if (keep1) maskEdit3->setText(QString::fromStdString(b1.year));
    // Month and day are taken from composeLine in either case, the year only when a fallback
    // replaced it. This precedes the write, so the fields keep these values even if writing fails.
    maskEdit2->setText(QString::fromStdString(composed.month1));
    maskEdit1->setText(QString::fromStdString(composed.day1));
    if (keep2) maskEdit4->setText(QString::fromStdString(b2.year));
    maskEdit5->setText(QString::fromStdString(composed.month2));
    maskEdit6->setText(QString::fromStdString(composed.day2));
    // An empty string means success; otherwise the text is the reason shown to the user.
    const std::string error = saveLineAtomically(settingsFile.toStdString(), composed.line);
    if (!error.empty()) {
        reportError(
            QStringLiteral("The settings were not saved: %1").arg(QString::fromStdString(error)));
        return false;
    }
    // Updated only after a successful write, so a later fallback is a date that the file has held.
    storedBirthday1 = DateFields{b1.year, composed.month1, composed.day1};
    storedBirthday2 = DateFields{b2.year, composed.month2, composed.day2};
    // Said only now, because the message states that the default was saved.
    if (defaultFor2)
        warn(QStringLiteral("The birthday of person 2 (%1) was not a date; %2 was saved in its "
                            "place.")
                 .arg(slashed(typed2), slashed(kDefaultBirthday)));
    // A birthday put back that is in use: the tray and the heading follow it again.
    if (keep1 || (keep2 && person2InUse)) BIOICON();
    return true;
}

// The result can be dropped here, as saveSettings reports a failure itself.
void Tondulism::SAVEINIT() {
    saveSettings();
}

// Errors do not leave this method: they end in a warning. pbutton1's Tag is the only result, 0
// from the start and 1 after a complete run.
void Tondulism::BIOICON() {
    pbutton1->Tag = 0;
    try {
        // Encoded ahead of the heading, so a bad birthday of person 1 throws before Label2 is
        // changed.
        const DateTime b1 = encodeFields(person1Fields());
        const std::int64_t today = dayNumber(DATENOW);
        const QString d = QString::fromStdString(formatDate(DATENOW));
        if (CheckBox1->isChecked())
            Label2->setText(QStringLiteral("Biorhythm of ") + shownName(Edit1->text()) +
                            QStringLiteral(" and ") + shownName(Edit2->text()) +
                            QStringLiteral(" for today : ") + d);
        else
            Label2->setText(QStringLiteral("Biorhythm of ") + shownName(Edit1->text()) +
                            QStringLiteral(" for today : ") + d);
        // Days since birth: born on 1 January and computed for 11 January of the same year, this
        // is 10, and 0 on the day of birth. Each power follows from this count and the cycle's
        // period, and must fit a signed byte, -128 to 127.
        const std::int64_t n1 = today - dayNumber(b1);
        EMO = static_cast<std::int8_t>(power(n1, kCycles[Emotional].period));
        INT = static_cast<std::int8_t>(power(n1, kCycles[Intellectual].period));
        PHY = static_cast<std::int8_t>(power(n1, kCycles[Physical].period));
        INTUI = static_cast<std::int8_t>(power(n1, kCycles[Intuitive].period));
        if (CheckBox1->isChecked()) {
            // Encoded only while comparing, so a bad date in person 2's greyed-out fields does not
            // stop the computation. Without comparison the second set of powers keeps its former
            // values.
            const DateTime b2 = encodeFields(person2Fields());
            const std::int64_t n2 = today - dayNumber(b2);
            EMO2 = static_cast<std::int8_t>(power(n2, kCycles[Emotional].period));
            INT2 = static_cast<std::int8_t>(power(n2, kCycles[Intellectual].period));
            PHY2 = static_cast<std::int8_t>(power(n2, kCycles[Physical].period));
            INTUI2 = static_cast<std::int8_t>(power(n2, kCycles[Intuitive].period));
        }
        // Comes last in the block, so a date that fails to encode leaves the tray as it was.
        trayUpdate();
    } catch (const std::exception&) {
        warn(QString::fromUtf8(kDateFormatWarning.data(),
                               static_cast<int>(kDateFormatWarning.size())));
        return;
    }
    pbutton1->Tag = 1;
}

} // namespace ondulis
