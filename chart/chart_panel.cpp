// The chart panel: drawing the curves around the reference date, and moving that date.
#include <QDate>

#include "app/tondulism.h"
#include "app/toolkit/colors.h"
#include "app/toolkit/names.h"
#include "chart/grille.h"
#include "model/clock.h"
#include "model/convert.h"

namespace ondulis {

void Tondulism::buildChartPanel() {
    Panel2 = new Panel(this, QStringLiteral("Panel2"), QRect(38, 10, 886, 857), colors::Gray);
    Panel2->hide();
    PB1 = new PaintBox(Panel2, QStringLiteral("PB1"), QRect(4, 52, 804, 340));
    // PB1's paint handler: the bitmap at (0, 0). The box paints all of itself, so the panel
    // under it is not filled first on every animation tick.
    PB1->setAttribute(Qt::WA_OpaquePaintEvent);
    PB1->onPaint = [this](QPainter& p) {
        if (!BUFFERALL || BUFFERALL->deviceIndependentSize().width() < PB1->width() ||
            BUFFERALL->deviceIndependentSize().height() < PB1->height())
            p.fillRect(PB1->rect(), colors::Black);
        if (BUFFERALL) p.drawImage(0, 0, *BUFFERALL);
    };
    connect(PB1, &PaintBox::clicked, this, &Tondulism::PB1Click);
    Label6 = new Label(Panel2, QStringLiteral("Label6"), QRect(0, 2, 812, 22), QString());
    Label6->setCentred(true, false);
    Label6->setFont(pixelFont(QStringLiteral("Sans"), 16));
    Label6->setTextColor(colors::White);
    Label22 = new Label(Panel2, QStringLiteral("Label22"), QRect(370, 36, 80, 16), QString());
    Label22->setFont(pixelFont(QStringLiteral("Sans"), 13));
    Label22->setTextColor(colors::Aqua);
    struct Legend {
        Label** box;
        const char* name;
        const char* caption;
        QColor ground;
        QColor text;
        QRect bounds; // person 2's boxes are always as tall as with two persons
    };
    const Legend legends[8] = {
        {&Labelemo1, "Labelemo1", "-EMOTIONAL-", colors::Red, colors::Black, QRect(49, 26, 90, 18)},
        {&Labelemo2, "Labelemo2", "-INTELLECT-", colors::Yellow, colors::Black,
         QRect(233, 26, 90, 18)},
        {&Labelemo3, "Labelemo3", "-PHYSICAL-", colors::Lime, colors::Black,
         QRect(487, 26, 90, 18)},
        {&Labelemo4, "Labelemo4", "-INTUITIVE-", colors::Fuchsia, colors::Black,
         QRect(671, 26, 90, 18)},
        {&Labelemo5, "Labelemo5", "-EMOTIONAL-", colors::Maroon, colors::Silver,
         QRect(96, 22, 90, 28)},
        {&Labelemo6, "Labelemo6", "-INTELLECT-", colors::Olive, colors::Silver,
         QRect(280, 22, 90, 28)},
        {&Labelemo7, "Labelemo7", "-PHYSICAL-", colors::Green, colors::Silver,
         QRect(534, 22, 90, 28)},
        {&Labelemo8, "Labelemo8", "-INTUITIVE-", colors::Purple, colors::Silver,
         QRect(718, 22, 90, 28)},
    };
    for (const Legend& l : legends) {
        auto* box =
            new Label(Panel2, QString::fromUtf8(l.name), l.bounds, QString::fromUtf8(l.caption));
        box->setCentred(true, false);
        box->setFont(pixelFont(QStringLiteral("Sans"), 13));
        box->setBackground(l.ground);
        box->setTextColor(l.text);
        *l.box = box;
    }
    struct NameLabel {
        Label** label;
        const char* name;
        QColor text;
        int left;
    };
    const NameLabel names[8] = {
        {&Labelemo20, "Labelemo20", colors::Black, 49},
        {&Labelemo22, "Labelemo22", colors::Black, 233},
        {&Labelemo24, "Labelemo24", colors::Black, 487},
        {&Labelemo25, "Labelemo25", colors::Black, 671},
        {&Labelemo21, "Labelemo21", colors::White, 96},
        {&Labelemo23, "Labelemo23", colors::White, 280},
        {&Labelemo26, "Labelemo26", colors::White, 534},
        {&Labelemo27, "Labelemo27", colors::White, 718},
    };
    for (const NameLabel& n : names) {
        auto* label =
            new Label(Panel2, QString::fromUtf8(n.name), QRect(n.left, 34, 90, 16), QString());
        label->setCentred(true, false);
        label->setFont(pixelFont(QStringLiteral("Sans"), 13));
        label->setTextColor(n.text);
        *n.label = label;
    }
    struct Btn {
        Panel** panel;
        Image** image;
        Label** label;
        int number;
        int left;
        int width;
        const char* caption;
        const char* hint;
    };
    const Btn buttons[10] = {
        {&pbutton2, &ibutton2, &lbutton2, 2, 596, 27, "OK", "Close the window..."},
        {&pbutton3, &ibutton3, &lbutton3, 3, 358, 87, "Choose Date", "Choose a date..."},
        {&pbutton5, &ibutton5, &lbutton5, 5, 450, 45, "Today", "Today reference..."},
        {&pbutton6, &ibutton6, &lbutton6, 6, 276, 35, "- 30", "30 days before..."},
        {&pbutton7, &ibutton7, &lbutton7, 7, 316, 35, "+ 30", "30 days after..."},
        {&pbutton11, &ibutton11, &lbutton11, 11, 543, 45, "Setup", "Setup your birthday..."},
        {&pbutton15, &ibutton15, &lbutton15, 15, 501, 35, "Stat", "Show statistics"},
        {&pbutton21, &ibutton21, &lbutton21, 21, 234, 35, ">", "Animate >"},
        {&pbutton22, &ibutton22, &lbutton22, 22, 193, 35, "<", "< Animate "},
        {&pbutton23, &ibutton23, &lbutton23, 23, 152, 35, "stop", "Stop animation"},
    };
    for (const Btn& b : buttons) {
        const PanelButton pb =
            makePanelButton(Panel2, b.number, QRect(b.left, 397, b.width, 24),
                            QString::fromUtf8(b.caption), QString::fromUtf8(b.hint));
        *b.panel = pb.panel;
        *b.image = pb.image;
        *b.label = pb.label;
    }
    pbutton23->hide();
    Shape1 = new Shape(Panel2, QStringLiteral("Shape1"));
    connect(lbutton2, &Label::clicked, this, &Tondulism::lbutton2Click);
    connect(lbutton3, &Label::clicked, this, &Tondulism::lbutton3Click);
    connect(lbutton5, &Label::clicked, this, &Tondulism::lbutton5Click);
    connect(lbutton6, &Label::clicked, this, &Tondulism::lbutton6Click);
    connect(lbutton7, &Label::clicked, this, &Tondulism::lbutton7Click);
    connect(lbutton11, &Label::clicked, this, &Tondulism::lbutton11Click);
    connect(lbutton15, &Label::clicked, this, &Tondulism::lbutton14Click);
    connect(lbutton21, &Label::clicked, this, &Tondulism::lbutton21Click);
    connect(lbutton22, &Label::clicked, this, &Tondulism::lbutton22Click);
    connect(lbutton23, &Label::clicked, this, &Tondulism::lbutton23Click);

    Timer4 = new Timer(this, QStringLiteral("Timer4"), 30);
    connect(Timer4, &Timer::timeout, this, &Tondulism::Timer4Timer);

    Panel4 = new Panel(this, QStringLiteral("Panel4"), QRect(470, 10, 258, 302),
                       QColor(0x00, 0x56, 0x00));
    Panel4->setLoweredBevel(true);
    Panel4->hide();
    Label7 = new Label(Panel4, QStringLiteral("Label7"), QRect(2, 8, 254, 18),
                       QStringLiteral("Choose a date for reference"));
    Label7->setCentred(true, false);
    Label7->setFont(pixelFont(QStringLiteral("Arial"), 16));
    Label7->setTextColor(colors::White);
    auto caption = [this](Label*& l, const char* name, const QRect& r, const char* text) {
        l = new Label(Panel4, QString::fromUtf8(name), r, QString::fromUtf8(text));
        l->setCentred(true, false);
        l->setFont(pixelFont(QStringLiteral("Sans"), 11));
        l->setTextColor(colors::White);
    };
    caption(Label28, "Label28", QRect(38, 202, 62, 18), "year");
    caption(Label29, "Label29", QRect(114, 202, 62, 18), "month");
    caption(Label30, "Label30", QRect(178, 202, 44, 18), "day");
    const QFont f = pixelFont(QStringLiteral("Sans"), 20);
    maskEdit7 = new Edit(Panel4, QStringLiteral("maskEdit7"), QRect(38, 216, 62, 32),
                         QStringLiteral("0000"), f);
    maskEdit8 = new Edit(Panel4, QStringLiteral("maskEdit8"), QRect(128, 216, 36, 32),
                         QStringLiteral("00"), f);
    maskEdit9 = new Edit(Panel4, QStringLiteral("maskEdit9"), QRect(184, 216, 36, 32),
                         QStringLiteral("00"), f);
    Label26 =
        new Label(Panel4, QStringLiteral("Label26"), QRect(110, 224, 8, 20), QStringLiteral("/"));
    Label27 =
        new Label(Panel4, QStringLiteral("Label27"), QRect(170, 224, 8, 20), QStringLiteral("/"));
    Label26->setTextColor(colors::Silver);
    Label27->setTextColor(colors::Silver);
    const PanelButton pb =
        makePanelButton(Panel4, 4, QRect(54, 262, 147, 25), QStringLiteral("OK for that Date"),
                        QStringLiteral("Choose that date..."));
    pbutton4 = pb.panel, ibutton4 = pb.image, lbutton4 = pb.label;
    connect(lbutton4, &Label::clicked, this, &Tondulism::lbutton4Click);
}

namespace {

QString dateText(DateTime t) {
    return QString::fromStdString(formatDate(t));
}

QString trimmedName(const QLineEdit* edit) {
    return shownTrimmedName(edit->text());
}

// Changes a caption only when it differs: an unchanged label is not laid out or repainted.
bool setCaption(Label* label, const QString& text) {
    if (label->text() == text) return false;
    label->setText(text);
    return true;
}

// The three chooser fields from a calendar date: two-digit day and month, four-digit year.
void showInFields(Tondulism& w, const QDate& d) {
    w.maskEdit9->setText(QString::fromStdString(twoDigits(d.day())));
    w.maskEdit8->setText(QString::fromStdString(twoDigits(d.month())));
    w.maskEdit7->setText(QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')));
}

// Redraws after DATEREF moved. A drawing that cannot be made (a damaged birthday) leaves the
// chart as it was: DATEREF goes back, any animation stops and the error is shown.
bool redraw(Tondulism& w, DateTime previous) {
    try {
        w.GRILLE();
        return true;
    } catch (const std::exception& e) {
        w.DATEREF = previous;
        w.Timer4->Tag = AnimStopped;
        w.reportError(QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace

void Tondulism::endChartAnimation() {
    Timer4->Tag = AnimStopped;
    Timer4->setEnabled(false);
}

void Tondulism::GRILLE() {
    // The bitmap belongs to the panel being shown: with the chart hidden it is another's.
    if (Panel2->isHidden()) return;
    // Both birthdays are converted before anything is replaced, so that a damaged one leaves
    // the bitmap, the labels and the screen as they were.
    const bool compare = CheckBox1->isChecked();
    const DateTime birthday1 = encodeFields(person1Fields());
    const DateTime birthday2 = compare ? encodeFields(person2Fields()) : 0;

    // Made at the size PB1 gets below, which is always the chart's.
    newBuffer(chart::kWidth, chart::kHeight);
    PB1->resize(PB1->width(), chart::kHeight);
    processEvents();
    // Handlers run in that pass. A nested GRILLE leaves its own bitmap, which is drawn on from
    // here (always through BUFFERALL). The end of a fade-out or another panel's show routine
    // may have closed the chart and released the bitmap or made its own: then there is
    // nothing of the chart's left to draw on.
    if (!BUFFERALL || Button1->Tag != 1 || Panel2->isHidden()) return;
    PB1->move(4, PB1->y());
    HAUTEUR = chart::kOffset;
    PB1->resize(chart::kWidth, PB1->height());
    // Panel2 needs no double-buffering switch: widgets always paint through a back buffer.
    PB1->move(PB1->x(), 52);

    chart::paintGrid(*BUFFERALL, DATEREF, HAUTEUR, TEXTOR.opaque);

    const QString name1 = trimmedName(Edit1);
    const QString name2 = trimmedName(Edit2);
    const QString title = QStringLiteral("Biorhythm from ") + dateText(DATEREF - chart::kSideDays) +
                          QStringLiteral(" to ") + dateText(DATEREF + chart::kSideDays) +
                          QStringLiteral(" of ") + name1;
    // The texts are set once, to what both persons' steps leave: a label set twice in one
    // drawing would be laid out and repainted twice on every animation tick.
    Label* const names1[4] = {Labelemo20, Labelemo22, Labelemo24, Labelemo25};
    Label* const names2[4] = {Labelemo21, Labelemo23, Labelemo26, Labelemo27};
    setCaption(Label6, compare ? title + QStringLiteral(" and ") + name2 : title);
    for (Label* l : names1)
        setCaption(l, compare ? name1 : QString());
    for (Label* l : names2)
        setCaption(l, name2);
    if (setCaption(Label22, dateText(DATEREF))) Label22->adjustSize();

    chart::paintCurves(*BUFFERALL, DATEREF, birthday1, colors::Person1, HAUTEUR);
    if (compare) chart::paintCurves(*BUFFERALL, DATEREF, birthday2, colors::Person2, HAUTEUR);
    PB1->update();
}

// Asks for a repaint; PB1's paint callback copies BUFFERALL at (0, 0).
void Tondulism::PB1Paint() {
    PB1->update();
}

void Tondulism::GRAF() {
    if (Timer2->enabled()) return;
    // A running animation goes on: the chart is shown again where it is.
    setAlphaBlendValue(0);
    pause(10);

    const bool two = CheckBox1->isChecked();
    Label* const boxes1[4] = {Labelemo1, Labelemo2, Labelemo3, Labelemo4};
    Label* const names1[4] = {Labelemo20, Labelemo22, Labelemo24, Labelemo25};
    static constexpr int kLeftsOne[4] = {49, 233, 487, 671};
    static constexpr int kLeftsTwo[4] = {4, 188, 442, 626};
    for (int c = 0; c < 4; ++c) {
        const int left = two ? kLeftsTwo[c] : kLeftsOne[c];
        boxes1[c]->setGeometry(left, two ? 22 : 26, boxes1[c]->width(), two ? 28 : 18);
        names1[c]->move(left, names1[c]->y());
    }
    for (QWidget* w : {Labelemo5, Labelemo6, Labelemo7, Labelemo8, Labelemo21, Labelemo23,
                       Labelemo26, Labelemo27})
        w->setVisible(two);

    pbutton6->move(pbutton6->x(), 395);
    for (QWidget* b : {pbutton3, pbutton5, pbutton7, pbutton2, pbutton11, pbutton15, pbutton23,
                       pbutton22, pbutton21})
        b->move(b->x(), pbutton6->y());

    for (QWidget* w : {static_cast<QWidget*>(Panel5), static_cast<QWidget*>(Panel3),
                       static_cast<QWidget*>(Panel1), static_cast<QWidget*>(pbutton1),
                       static_cast<QWidget*>(pbutton18), static_cast<QWidget*>(Panel12)})
        w->hide();

    resize(812, 430);
    Label6->setGeometry(0, Label6->y(), width(), Label6->height());
    // The title changes on every animation tick. Limited to its line of text, its repaint
    // stays clear of the legend boxes that start just under it.
    Label6->setMask(QRegion(0, 0, Label6->width(),
                            std::min(Label6->height(), QFontMetrics(Label6->font()).height())));
    centre();

    Panel2->setGeometry(0, 0, width(), height());
    Panel2->raise();
    Panel2->show();

    try {
        GRILLE();
    } catch (const std::exception& e) {
        // The window is not shown and no fade-in starts.
        reportError(QString::fromStdString(e.what()));
        return;
    }
    // Another panel's show routine ran inside the drawing: that panel has the window now.
    if (Panel2->isHidden()) return;

    Shape1->place(1, 1, width() - 2, height() - 2);

    setAlphaBlendValue(0);
    processEvents();
    alpha->Tag = FadeIn;
    show();
    PB1->update();
    alpha->setEnabled(true);
}

void Tondulism::MenuItem1Click() {
    if (menuBlocked()) return;
    alpha->Tag = FadeIn; // a fade-out under way turns into a fade-in
    processEvents();
    setWindowState(Qt::WindowNoState);
    Panel8->hide();
    Panel2->hide();
    Panel5->hide();
    processEvents();
    Panel10->hide();
    GRAF();
    processEvents();
    Panel2->raise();
}

void Tondulism::lbutton16Click() {
    if (Timer2->enabled()) return;
    lbutton14->Tag = NextChart;
    alpha->Tag = FadeOut;
    alpha->setEnabled(true);
}

void Tondulism::lbutton6Click() {
    Timer4->Tag = AnimStopped;
    processEvents();
    const DateTime previous = DATEREF;
    DATEREF -= 30;
    redraw(*this, previous);
}

void Tondulism::lbutton7Click() {
    Timer4->Tag = AnimStopped;
    processEvents();
    const DateTime previous = DATEREF;
    DATEREF += 30;
    redraw(*this, previous);
}

void Tondulism::lbutton5Click() {
    Timer4->Tag = AnimStopped;
    processEvents();
    const DateTime previous = DATEREF;
    DATEREF = now();
    redraw(*this, previous);
}

QCalendarWidget* Tondulism::calendar() {
    if (Calendar1) return Calendar1;
    // Made when the date chooser first opens: a month calendar costs about 2 MiB at idle.
    Calendar1 = new QCalendarWidget(Panel4);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(16, 30, 225, 160);
    Calendar1->setToolTip(QStringLiteral("Dbl click to select a date..."));
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setSelectedDate(calendarDate);
    connect(Calendar1, &QCalendarWidget::clicked, this, &Tondulism::Calendar1Click);
    connect(Calendar1, &QCalendarWidget::activated, this, &Tondulism::lbutton4Click);
    giveOwnStyle(Calendar1);
    Calendar1->show();
    return Calendar1;
}

void Tondulism::lbutton3Click() {
    Timer4->Tag = AnimStopped;
    processEvents();
    // The calendar keeps the start-up day or the user's last pick, not DATEREF.
    showInFields(*this, calendar()->selectedDate());
    Calendar1->move((Panel4->width() - Calendar1->width()) / 2, Calendar1->y());
    Panel4->move((width() - Panel4->width()) / 2, (height() - Panel4->height()) / 2);
    Panel4->raise();
    Panel4->show();
}

void Tondulism::Calendar1Click() {
    showInFields(*this, Calendar1->selectedDate());
}

void Tondulism::lbutton4Click() {
    Panel4->hide();
    DateTime chosen = 0;
    try {
        chosen = encodeFields({maskEdit7->text().toStdString(), maskEdit8->text().toStdString(),
                               maskEdit9->text().toStdString()});
    } catch (const std::exception& e) {
        // Stopped first, so that the chart stays as it was behind the report.
        Timer4->Tag = AnimStopped;
        reportError(QString::fromStdString(e.what()));
        return;
    }
    const DateTime previous = DATEREF;
    DATEREF = chosen;
    redraw(*this, previous);
}

void Tondulism::lbutton21Click() {
    pbutton23->show();
    Timer4->Tag = AnimForward;
    Timer4->setEnabled(true);
}

void Tondulism::lbutton22Click() {
    pbutton23->show();
    Timer4->Tag = AnimBackward;
    Timer4->setEnabled(true);
}

// The timer stays on; its next tick finds the state stopped and ends the animation.
void Tondulism::lbutton23Click() {
    Timer4->Tag = AnimStopped;
    pbutton23->hide();
}

void Tondulism::PB1Click() {
    Timer4->Tag = AnimStopped;
}

void Tondulism::Timer4Timer() {
    Timer4->setEnabled(false);
    // A stop clicked during this pass already prevents this tick's step.
    processEvents();
    // Another panel took the window during the pass: the animation ends with the chart.
    if (Panel2->isHidden()) {
        Timer4->Tag = AnimStopped;
        return;
    }
    const DateTime previous = DATEREF;
    if (Timer4->Tag == AnimForward) DATEREF += 1;
    if (Timer4->Tag == AnimBackward) DATEREF -= 1;
    if (Timer4->Tag > AnimStopped && redraw(*this, previous)) Timer4->setEnabled(true);
}

void Tondulism::lbutton2Click() {
    // Alpha blending is always on here; only the value changes.
    alpha->Tag = FadeOut;
    processEvents();
    lbutton14->Tag = NextNone;
    alpha->setEnabled(true);
}

} // namespace ondulis
