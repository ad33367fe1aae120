// The chart panel: drawing the curves around the reference date, and moving that date.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"

namespace ondulis {

void Tondulism::buildChartPanel() {
    Panel2 = new Panel(this, QStringLiteral("Panel2"), QRect(38, 10, 886, 857), colors::Gray);
    Panel2->hide();
    PB1 = new PaintBox(Panel2, QStringLiteral("PB1"), QRect(4, 52, 804, 340));
    PB1->onPaint = [this](QPainter& p) {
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
        int left;
    };
    const Legend legends[8] = {
        {&Labelemo1, "Labelemo1", "-EMOTIONAL-", colors::Red, colors::Black, 49},
        {&Labelemo2, "Labelemo2", "-INTELLECT-", colors::Yellow, colors::Black, 233},
        {&Labelemo3, "Labelemo3", "-PHYSICAL-", colors::Lime, colors::Black, 487},
        {&Labelemo4, "Labelemo4", "-INTUITIVE-", colors::Fuchsia, colors::Black, 671},
        {&Labelemo5, "Labelemo5", "-EMOTIONAL-", colors::Maroon, colors::Silver, 96},
        {&Labelemo6, "Labelemo6", "-INTELLECT-", colors::Olive, colors::Silver, 280},
        {&Labelemo7, "Labelemo7", "-PHYSICAL-", colors::Green, colors::Silver, 534},
        {&Labelemo8, "Labelemo8", "-INTUITIVE-", colors::Purple, colors::Silver, 718},
    };
    for (const Legend& l : legends) {
        auto* box = new Label(Panel2, QString::fromUtf8(l.name), QRect(l.left, 26, 90, 18), QString::fromUtf8(l.caption));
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
        {&Labelemo20, "Labelemo20", colors::Black, 49},  {&Labelemo22, "Labelemo22", colors::Black, 233},
        {&Labelemo24, "Labelemo24", colors::Black, 487}, {&Labelemo25, "Labelemo25", colors::Black, 671},
        {&Labelemo21, "Labelemo21", colors::White, 96},  {&Labelemo23, "Labelemo23", colors::White, 280},
        {&Labelemo26, "Labelemo26", colors::White, 534}, {&Labelemo27, "Labelemo27", colors::White, 718},
    };
    for (const NameLabel& n : names) {
        auto* label = new Label(Panel2, QString::fromUtf8(n.name), QRect(n.left, 34, 90, 16), QString());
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
        const PanelButton pb = makePanelButton(Panel2, b.number, QRect(b.left, 397, b.width, 24),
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

    Panel4 = new Panel(this, QStringLiteral("Panel4"), QRect(470, 10, 258, 302), QColor(0x00, 0x56, 0x00));
    Panel4->setLoweredBevel(true);
    Panel4->hide();
    Label7 = new Label(Panel4, QStringLiteral("Label7"), QRect(2, 8, 254, 18), QStringLiteral("Choose a date for reference"));
    Label7->setCentred(true, false);
    Label7->setFont(pixelFont(QStringLiteral("Arial"), 16));
    Label7->setTextColor(colors::White);
    Calendar1 = new QCalendarWidget(Panel4);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(16, 30, 225, 160);
    Calendar1->setToolTip(QStringLiteral("Dbl click to select a date..."));
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(Calendar1, &QCalendarWidget::clicked, this, &Tondulism::Calendar1Click);
    connect(Calendar1, &QCalendarWidget::activated, this, &Tondulism::lbutton4Click);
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
    maskEdit7 = new Edit(Panel4, QStringLiteral("maskEdit7"), QRect(38, 216, 62, 32), QStringLiteral("0000"), f);
    maskEdit8 = new Edit(Panel4, QStringLiteral("maskEdit8"), QRect(128, 216, 36, 32), QStringLiteral("00"), f);
    maskEdit9 = new Edit(Panel4, QStringLiteral("maskEdit9"), QRect(184, 216, 36, 32), QStringLiteral("00"), f);
    Label26 = new Label(Panel4, QStringLiteral("Label26"), QRect(110, 224, 8, 20), QStringLiteral("/"));
    Label27 = new Label(Panel4, QStringLiteral("Label27"), QRect(170, 224, 8, 20), QStringLiteral("/"));
    Label26->setTextColor(colors::Silver);
    Label27->setTextColor(colors::Silver);
    const PanelButton pb = makePanelButton(Panel4, 4, QRect(54, 262, 147, 25), QStringLiteral("OK for that Date"),
                                           QStringLiteral("Choose that date..."));
    pbutton4 = pb.panel, ibutton4 = pb.image, lbutton4 = pb.label;
    connect(lbutton4, &Label::clicked, this, &Tondulism::lbutton4Click);
}

void Tondulism::GRILLE() {
    // not written yet
}
void Tondulism::PB1Paint() { PB1->update(); }
void Tondulism::GRAF() {}
void Tondulism::MenuItem1Click() {}
void Tondulism::lbutton16Click() {}
void Tondulism::lbutton6Click() {}
void Tondulism::lbutton7Click() {}
void Tondulism::lbutton5Click() {}
void Tondulism::lbutton3Click() {}
void Tondulism::Calendar1Click() {}
void Tondulism::lbutton4Click() {}
void Tondulism::lbutton21Click() {}
void Tondulism::lbutton22Click() {}
void Tondulism::lbutton23Click() {}
void Tondulism::PB1Click() { Timer4->Tag = AnimStopped; }
void Tondulism::Timer4Timer() { Timer4->setEnabled(false); }
void Tondulism::lbutton2Click() {}

} // namespace ondulis
