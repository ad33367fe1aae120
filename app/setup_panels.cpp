// The birthday setup and the configuration panels.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"
#include "model/clock.h"

namespace ondulis {

namespace {

// Builds the birthday setup (Panel12) and the configuration (Panel14), both hidden, and runs their
// buttons. The buttons leave a panel through a fade-out: the handler puts a request in the Tag of
// lbutton13 (open the setup) or lbutton14 (what comes next), sets alpha's direction and enables
// it, and endOfFade acts on the request once the fade is done. Button12Click and Button1Click fit
// the shared window to their panel and fade it in. Timer2 runs and the day check Timer3 rests
// while the setup is open. The edit fields hold the settings, which BIOICON computes from and
// saveSettings writes.
Label* smallCaption(QWidget* parent, const QString& name, const QRect& r, const QString& text) {
    auto* l = new Label(parent, name, r, text);
    l->setCentred(true, false);
    l->setFont(pixelFont(QStringLiteral("Sans"), 11));
    return l;
}

// Year, month and day edits with their captions and the two "/" labels.
void dateTriple(QWidget* panel, const QString& prefix, Edit*& year, Edit*& month, Edit*& day,
                const char* yearName, const char* monthName, const char* dayName) {
    const QFont f = pixelFont(QStringLiteral("Sans"), 20);
    // The edits come back through the pointer references, so the caller passes the window's own
    // members and later code finds them there.
    year = new Edit(panel, QString::fromUtf8(yearName), QRect(6, 26, 62, 32),
                    QStringLiteral("0000"), f);
    month = new Edit(panel, QString::fromUtf8(monthName), QRect(79, 26, 36, 32),
                     QStringLiteral("00"), f);
    day = new Edit(panel, QString::fromUtf8(dayName), QRect(130, 26, 36, 32), QStringLiteral("00"),
                   f);
    auto* c1 = new Label(panel, prefix + QStringLiteral("Year"), QRect(6, 12, 62, 14),
                         QStringLiteral("year"));
    // Each caption has the same middle as its edit: the month caption spans 67 to 127 and the
    // month edit 79 to 115, both centred on 97.
    auto* c2 = new Label(panel, prefix + QStringLiteral("Month"), QRect(67, 12, 60, 14),
                         QStringLiteral("month"));
    auto* c3 = new Label(panel, prefix + QStringLiteral("Day"), QRect(128, 12, 40, 14),
                         QStringLiteral("day"));
    for (Label* c : {c1, c2, c3}) {
        c->setFont(pixelFont(QStringLiteral("Sans"), 11));
        c->setCentred(true, false);
    }
    new Label(panel, prefix + QStringLiteral("Slash1"), QRect(70, 34, 8, 20), QStringLiteral("/"));
    new Label(panel, prefix + QStringLiteral("Slash2"), QRect(120, 34, 8, 20), QStringLiteral("/"));
}

} // namespace

// FormCreate and LOADINIT use these widgets without a null check, so this has to run before them.
void Tondulism::buildSetupPanels() {
    Panel12 = new Panel(this, QStringLiteral("Panel12"), QRect(450, 158, 238, 314),
                        QColor(0x74, 0x8D, 0x4E));
    Panel12->hide();
    Label31 = new Label(Panel12, QStringLiteral("Label31"), QRect(0, 4, 238, 38),
                        QStringLiteral("Birthday Setup"));
    Label31->setCentred(true, false);
    Label31->setFont(pixelFont(QStringLiteral("Sans"), 21));
    Label31->setTextColor(colors::Cream);

    const QColor pale(0xB1, 0xDA, 0xB1);
    Panel3 = new Panel(Panel12, QStringLiteral("Panel3"), QRect(32, 32, 174, 45), pale);
    Panel3->setLoweredBevel(true);
    Label9 = smallCaption(Panel3, QStringLiteral("Label9"), QRect(2, 0, 168, 18),
                          QStringLiteral("your name"));
    Edit1 = new Edit(Panel3, QStringLiteral("Edit1"), QRect(4, 14, 164, 27),
                     QStringLiteral("Your Name"), pixelFont(QStringLiteral("Arial"), 16));
    Edit1->setAlignment(Qt::AlignHCenter);
    Panel1 = new Panel(Panel12, QStringLiteral("Panel1"), QRect(32, 77, 174, 62), pale);
    Panel1->setLoweredBevel(true);
    Label18 = smallCaption(Panel1, QStringLiteral("Label18"), QRect(2, 0, 168, 18),
                           QStringLiteral("your birthday"));
    // Person 1's edits are numbered backwards: maskEdit3 is the year, maskEdit2 the month and
    // maskEdit1 the day. Person 2's run forwards, from maskEdit4 for the year to maskEdit6 for the
    // day.
    dateTriple(Panel1, QStringLiteral("Panel1"), maskEdit3, maskEdit2, maskEdit1, "maskEdit3",
               "maskEdit2", "maskEdit1");
    CheckBox1 = new QCheckBox(QStringLiteral("Compare with :"), Panel12);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(56, 141, 163, 24);
    CheckBox1->setFont(pixelFont(QStringLiteral("Arial"), 16));
    {
        QPalette p = CheckBox1->palette();
        p.setColor(QPalette::WindowText, colors::White);
        p.setColor(QPalette::Window, QColor(0x74, 0x8D, 0x4E));
        CheckBox1->setPalette(p);
    }
    Panel6 = new Panel(Panel12, QStringLiteral("Panel6"), QRect(32, 165, 174, 45),
                       QColor(0x55, 0xA6, 0x55));
    Panel6->setLoweredBevel(true);
    // Greyed out to match the unticked CheckBox1: toggled fires only on a change, so
    // CheckBox1Change would not set this first state.
    Panel6->setEnabled(false);
    Label12 = smallCaption(Panel6, QStringLiteral("Label12"), QRect(4, 0, 168, 18),
                           QStringLiteral("name to compare"));
    Edit2 = new Edit(Panel6, QStringLiteral("Edit2"), QRect(4, 14, 164, 27),
                     QStringLiteral("Other Name"), pixelFont(QStringLiteral("Arial"), 16));
    Edit2->setAlignment(Qt::AlignHCenter);
    Edit2->setEnabled(false);
    Panel7 = new Panel(Panel12, QStringLiteral("Panel7"), QRect(32, 210, 174, 62),
                       QColor(0x5C, 0xB6, 0x5C));
    Panel7->setLoweredBevel(true);
    Panel7->setEnabled(false);
    Label19 = smallCaption(Panel7, QStringLiteral("Label19"), QRect(2, 0, 168, 18),
                           QStringLiteral("birthday to compare"));
    dateTriple(Panel7, QStringLiteral("Panel7"), maskEdit4, maskEdit5, maskEdit6, "maskEdit4",
               "maskEdit5", "maskEdit6");
    for (QWidget* w : {maskEdit4, maskEdit5, maskEdit6})
        w->setEnabled(false);
    PanelButton b = makePanelButton(Panel12, 1, QRect(50, 276, 60, 25), QStringLiteral("OK"),
                                    QStringLiteral("OK for that date..."));
    pbutton1 = b.panel, ibutton1 = b.image, lbutton1 = b.label;
    b = makePanelButton(Panel12, 18, QRect(130, 276, 60, 25), QStringLiteral("Cancel"), QString());
    pbutton18 = b.panel, ibutton18 = b.image, lbutton18 = b.label;
    // Qt keeps a child that was hidden by itself hidden when its parent is shown, so Button12Click
    // has to show these seven again. The casts give the braced list one element type, which cannot
    // be deduced from mixed pointers.
    for (QWidget* w : {static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel1),
                       static_cast<QWidget*>(Panel6), static_cast<QWidget*>(Panel7),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(pbutton1),
                       static_cast<QWidget*>(pbutton18)})
        w->hide();
    Shape4 = new Shape(Panel12, QStringLiteral("Shape4"));
    connect(lbutton1, &Label::clicked, this, &Tondulism::lbutton1Click);
    connect(lbutton18, &Label::clicked, this, &Tondulism::lbutton18Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tondulism::CheckBox1Change);
    // textChanged fires for setText as well, so a birthday changed by code clears Panel10's Tag
    // just as typing does.
    for (Edit* e : {maskEdit3, maskEdit2, maskEdit1})
        connect(e, &QLineEdit::textChanged, this, &Tondulism::maskEdit3Change);

    Panel14 = new Panel(this, QStringLiteral("Panel14"), QRect(724, 62, 238, 190),
                        QColor(0x79, 0x8D, 0x4D));
    Panel14->hide();
    Label46 = new Label(Panel14, QStringLiteral("Label46"), QRect(2, 4, 232, 38),
                        QStringLiteral("Ondulis Config"));
    Label46->setCentred(true, false);
    Label46->setFont(pixelFont(QStringLiteral("Sans"), 21));
    Label46->setTextColor(colors::Cream);
    CheckBox3 = new QCheckBox(QStringLiteral("Only one icon in traybar"), Panel14);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setGeometry(21, 130, 205, 24);
    CheckBox3->setFont(pixelFont(QStringLiteral("Arial"), 16));
    {
        QPalette p = CheckBox3->palette();
        p.setColor(QPalette::WindowText, colors::White);
        CheckBox3->setPalette(p);
    }
    Panel15 = new Panel(Panel14, QStringLiteral("Panel15"), QRect(32, 36, 174, 89),
                        QColor(0x55, 0xA6, 0x55));
    Panel15->setLoweredBevel(true);
    Label33 = new Label(Panel15, QStringLiteral("Label33"), QRect(2, 2, 168, 18),
                        QStringLiteral("Click on Icon shows :"));
    Label33->setFont(pixelFont(QStringLiteral("Arial Narrow"), 16));
    // Sharing Panel15 as parent makes the three buttons one exclusive group in Qt: checking one
    // unchecks the others.
    auto radio = [this](const char* name, const char* caption, const QRect& r) {
        auto* rb = new QRadioButton(QString::fromUtf8(caption), Panel15);
        rb->setObjectName(QString::fromUtf8(name));
        rb->setGeometry(r);
        rb->setFont(pixelFont(QStringLiteral("Arial"), 16));
        return rb;
    };
    RadioButton3 = radio("RadioButton3", "Today's Power", QRect(10, 18, 151, 24));
    RadioButton4 = radio("RadioButton4", "Graphical Power", QRect(10, 38, 157, 24));
    RadioButton5 = radio("RadioButton5", "Statistics", QRect(10, 60, 151, 24));
    // This choice stands when the settings file names none of the three, and saveSettings writes
    // '1' for it.
    RadioButton3->setChecked(true);
    b = makePanelButton(Panel14, 19, QRect(46, 158, 60, 25), QStringLiteral("OK"), QString());
    pbutton19 = b.panel, ibutton19 = b.image, lbutton19 = b.label;
    b = makePanelButton(Panel14, 20, QRect(126, 158, 60, 25), QStringLiteral("Cancel"), QString());
    pbutton20 = b.panel, ibutton20 = b.image, lbutton20 = b.label;
    Shape5 = new Shape(Panel14, QStringLiteral("Shape5"));
    connect(lbutton19, &Label::clicked, this, &Tondulism::lbutton19Click);
    connect(lbutton20, &Label::clicked, this, &Tondulism::lbutton20Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &Tondulism::CheckBox3Change);
}

// A visible window fades out first and endOfFade then calls Button12Click; a hidden one has
// nothing to fade, so the call comes at once. NextNone makes the window hide after the setup,
// unless Button12Click finds the chart still shown.
void Tondulism::MenuItem5Click() {
    if (menuBlocked()) return;
    lbutton14->Tag = NextNone;
    if (isVisible()) {
        lbutton13->Tag = 1;
        lbutton14->Tag = NextNone;
        // alphaTimer reads the direction on each tick, so it is set before the timer is enabled.
        // Going down from 255 in steps of 15, the opacity is 15 after 16 ticks, and the 17th calls
        // endOfFade.
        alpha->Tag = FadeOut;
        processEvents();
        setWindowState(Qt::WindowNoState);
        alpha->setEnabled(true);
        return;
    }
    Button12Click();
}

// Arranges everything at opacity 0, then fades in. lbutton14's Tag may already name the panel to
// return to, so it must not be reset here.
void Tondulism::Button12Click() {
    Timer3->setEnabled(false); // no day check while the setup is open
    endChartAnimation();
    setAlphaBlendValue(0);
    Panel5->hide();
    Panel8->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel3, Panel6, Panel7, CheckBox1,
                                                      pbutton1, pbutton18})
        w->show();
    Panel12->resize(238, 314);
    resize(Panel12->width(), Panel12->height());
    Panel12->move(0, 0);
    Panel12->show();
    centre();
    // BIOICON computes for DATENOW, which the stopped day check no longer moves, so the day is
    // refreshed here.
    DATENOW = now();
    // isHidden tests the chart's own flag and works even while the window is not shown. endOfFade
    // hides Panel2 before it comes here, so this branch serves a setup opened directly over the
    // chart.
    if (!Panel2->isHidden()) {
        Panel2->hide();
        lbutton14->Tag = NextChart;
    }
    setAlphaBlendValue(0);
    alpha->Tag = FadeIn;
    // Uses the window's new size: 238 by 314 gives a frame of 236 by 312. Placed before the
    // resize, it would fit the previous panel.
    Shape4->place(1, 1, width() - 2, height() - 2);
    processEvents();
    show();
    alpha->setEnabled(true);
    // The icons animate, and the animation keeps the guarded menu items quiet.
    Timer2->setEnabled(true);
}

// Two fade-outs are prepared at once. The first endOfFade sees lbutton13's Tag at 1, clears it and
// opens the setup; after OK or Cancel the next one finds 0 and follows lbutton14 back to today's
// powers.
void Tondulism::lbutton10Click() {
    lbutton13->Tag = 1;
    lbutton14->Tag = NextToday;
    alpha->Tag = FadeOut;
    processEvents();
    alpha->setEnabled(true);
}

// The same round trip as lbutton10Click, with the chart to return to. The animation is marked
// stopped ahead of the event pass, so events handled there already see the mark.
void Tondulism::lbutton11Click() {
    Timer4->Tag = AnimStopped;
    processEvents();
    lbutton14->Tag = NextChart;
    lbutton13->Tag = 1;
    alpha->Tag = FadeOut;
    processEvents();
    alpha->setEnabled(true);
}

// endOfFade resets this code when it opens the statistics, so each trip through the setup has to
// set it again.
void Tondulism::lbutton17Click() {
    lbutton14->Tag = NextStatistics;
    lbutton13->Tag = 1;
    alpha->Tag = FadeOut;
    processEvents();
    alpha->setEnabled(true);
}

void Tondulism::maskEdit3Change() {
    Panel10->Tag = 0;
}

// Reads the box, not the signal's argument, so LOADINIT can call it directly. The edits are listed
// beside their panels because Qt does not enable a child that was disabled by itself when its
// parent is enabled.
void Tondulism::CheckBox1Change() {
    const bool on = CheckBox1->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Panel6, Panel7, Edit2, maskEdit4, maskEdit5, maskEdit6})
        w->setEnabled(on);
}

namespace {

// The configuration can replace an open birthday setup; closing it ends that setup as the
// setup's Cancel would, so the menu does not stay locked by the animation.
void endSetupUnderConfig(Tondulism& w) {
    // A running Timer2 is the sign that a setup was open; without it there is nothing to end.
    if (!w.Timer2->enabled()) return;
    w.Timer2->setEnabled(false);
    w.BIOICON();
    w.processEvents();
    w.Timer3->setEnabled(true);
}

} // namespace

// Nothing is computed or saved until the dates pass the range checks and then the calendar check.
// Each early return leaves the setup open with the typed text in place.
void Tondulism::lbutton1Click() {
    RadioButton1->setChecked(true);
    const bool compare = CheckBox1->isChecked();
    const DateCheck check = validateBirthdays(person1Fields(), compare, person2Fields());
    if (check != DateCheck::Accept) {
        const std::string_view text = messageText(check);
        warn(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    // A day the month lacks passes the range check. The computation's own warning is shown,
    // but the setup stays open instead of closing with the icons still animating.
    if (!isCalendarDate(person1Fields()) || (compare && !isCalendarDate(person2Fields()))) {
        // For example, 1990/02/30 has a month within 1 to 12 and a day within 1 to 31, but that
        // February ends on the 28th.
        warn(QString::fromUtf8(kDateFormatWarning.data(),
                               static_cast<qsizetype>(kDateFormatWarning.size())));
        return;
    }
    // Checked above: the computation cannot fail.
    BIOICON();
    if (!saveSettings()) {
        // The panel stays open, and so does the setup: the animation keeps the menu guarded.
        Timer2->setEnabled(true);
        return;
    }
    Label2->show();
    Timer3->setEnabled(true);
    // lbutton14's Tag is left alone: endOfFade uses it to go back to the panel the setup came
    // from, or hides the window on NextNone.
    alpha->Tag = FadeOut;
    alpha->setEnabled(true);
}

// Ends the setup without saving. A date that BIOICON cannot use only brings its warning, so the
// day check and the fade-out still follow.
void Tondulism::lbutton18Click() {
    Timer2->setEnabled(false);
    BIOICON();
    processEvents();
    Timer3->setEnabled(true);
    alpha->Tag = FadeOut;
    alpha->setEnabled(true);
}

void Tondulism::MenuItem8Click() {
    setWindowState(Qt::WindowNoState);
    Button1Click();
}

// Opens without a fade-out, so it has to hide the other panels itself, an open birthday setup
// included. The timers of such a setup are settled later, by this panel's OK or Cancel.
void Tondulism::Button1Click() {
    endChartAnimation();
    setAlphaBlendValue(0);
    for (QWidget* p : {Panel5, Panel8, Panel10, Panel12, Panel2})
        p->hide();
    // The size is read from the panel because FormCreate reduces the height it was built with from
    // 190 to 126.
    resize(Panel14->width(), Panel14->height());
    Panel14->move(0, 0);
    Panel14->show();
    centre();
    setAlphaBlendValue(0);
    alpha->Tag = FadeIn;
    processEvents();
    Shape5->place(1, 1, width() - 2, height() - 2);
    processEvents();
    show();
    alpha->setEnabled(true);
}

void Tondulism::lbutton19Click() {
    // The replaced setup ends before the save, so a failed save leaves only the configuration
    // open, with the day check running.
    endSetupUnderConfig(*this);
    if (!saveSettings()) return;
    Timer3->setEnabled(true);
    lbutton14->Tag = NextNone;
    // Left at 1, this request would win over NextNone in endOfFade and open the setup instead of
    // hiding the window.
    lbutton13->Tag = 0;
    alpha->Tag = FadeOut;
    alpha->setEnabled(true);
}

// Takes the same steps as OK without the save, so the settings file is not written.
void Tondulism::lbutton20Click() {
    endSetupUnderConfig(*this);
    Timer3->setEnabled(true);
    lbutton14->Tag = NextNone;
    lbutton13->Tag = 0;
    alpha->Tag = FadeOut;
    alpha->setEnabled(true);
}

} // namespace ondulis
