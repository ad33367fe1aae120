// The statistics panel: the fifteen result grids, their options and their cell painting.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"
#include "statistics/search.h"

namespace ondulis {

void Tondulism::buildStatisticsPanel() {
    Panel10 = new Panel(this, QStringLiteral("Panel10"), QRect(500, 34, 692, 464), QColor(0x7A, 0xB4, 0x7A));
    Panel10->hide();
    PB2 = new PaintBox(Panel10, QStringLiteral("PB2"), QRect(0, 0, 692, 464));
    PB2->onPaint = [this](QPainter& p) {
        if (PB2->Tag == 1 && BUFFERALL) p.drawImage(0, 0, *BUFFERALL);
    };
    Label25 = new Label(Panel10, QStringLiteral("Label25"), QRect(0, 4, 692, 34), QString());
    Label25->setCentred(true, false);
    Label25->setFont(pixelFont(QStringLiteral("Arial Narrow"), 21));
    struct GridPlace {
        StringGrid** grid;
        int number;
        const char* title;
        int left;
        int top;
    };
    const GridPlace places[15] = {
        {&StringGrid1, 1, "Emotion", 123, 29},        {&StringGrid2, 2, "Intellect", 236, 29},
        {&StringGrid3, 3, "Physical", 349, 29},       {&StringGrid4, 4, "Intuitive", 462, 29},
        {&StringGrid5, 5, "Emo+Intel", 10, 156},      {&StringGrid8, 8, "Phy+Intel", 123, 156},
        {&StringGrid10, 10, "Phys+Intui", 236, 156},  {&StringGrid6, 6, "Phys+Emo", 349, 156},
        {&StringGrid9, 9, "Intel+Intui", 462, 156},   {&StringGrid7, 7, "Emo+Intui", 575, 156},
        {&StringGrid11, 11, "Phy+Em+Int", 67, 282},   {&StringGrid14, 14, "Phy+Int+Intui", 180, 282},
        {&StringGrid13, 13, "Em+Int+Intui", 293, 282}, {&StringGrid15, 15, "Phy+Em+Intui", 406, 282},
        {&StringGrid16, 16, "All together", 519, 282},
    };
    for (const GridPlace& g : places) {
        auto* grid = new StringGrid(Panel10, QStringLiteral("StringGrid%1").arg(g.number),
                                    QRect(g.left, g.top, 107, 120), QString::fromUtf8(g.title));
        grid->setToolTip(QStringLiteral("Dbl Click to show the graphic"));
        const QByteArray draw = QStringLiteral("StringGrid%1DrawCell").arg(g.number).toLatin1();
        const QByteArray dbl = QStringLiteral("StringGrid%1DblClick").arg(g.number).toLatin1();
        grid->onDrawCell = [this, draw](int col, int row, const QRect& rect, int state) {
            QMetaObject::invokeMethod(this, draw.constData(), Qt::DirectConnection, Q_ARG(int, col),
                                      Q_ARG(int, row), Q_ARG(QRect, rect), Q_ARG(int, state));
        };
        connect(grid, &StringGrid::doubleClicked, this,
                [this, dbl] { QMetaObject::invokeMethod(this, dbl.constData(), Qt::DirectConnection); });
        *g.grid = grid;
    }
    Panel13 = new Panel(Panel10, QStringLiteral("Panel13"), QRect(70, 409, 390, 48), colors::Silver);
    Panel13->setLoweredBevel(true);
    auto option = [](QAbstractButton* b, const char* name, const QRect& r, const QFont& f, const char* hint) {
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(r);
        b->setFont(f);
        b->setToolTip(QString::fromUtf8(hint));
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, colors::White);
        b->setPalette(p);
    };
    CheckBox4 = new QCheckBox(QStringLiteral("From today (not birthday)"), Panel13);
    option(CheckBox4, "CheckBox4", QRect(9, 3, 236, 18), pixelFont(QStringLiteral("Arial"), 16),
           "Calcul from today or from birthday");
    CheckBox2 = new QCheckBox(QStringLiteral("Show the worst days"), Panel13);
    option(CheckBox2, "CheckBox2", QRect(9, 23, 236, 21), pixelFont(QStringLiteral("Sans"), 19),
           "Switch for bad or good days");
    RadioButton1 = new QRadioButton(Panel13);
    option(RadioButton1, "RadioButton1", QRect(238, 2, 146, 24), pixelFont(QStringLiteral("Arial"), 16), "");
    RadioButton2 = new QRadioButton(Panel13);
    option(RadioButton2, "RadioButton2", QRect(238, 24, 146, 20), pixelFont(QStringLiteral("Arial"), 16), "");
    RadioButton1->setChecked(true);
    RadioButton1->hide();
    RadioButton2->hide();
    connect(CheckBox2, &QCheckBox::toggled, this, &Tondulism::CheckBox2Change);
    connect(CheckBox4, &QCheckBox::toggled, this, &Tondulism::CheckBox2Change);
    connect(RadioButton1, &QRadioButton::toggled, this, &Tondulism::CheckBox2Change);

    Panel11 = new Panel(Panel10, QStringLiteral("Panel11"), QRect(60, 406, 577, 54), colors::Red);
    Panel11->setLoweredBevel(true);
    Panel11Caption = new Label(Panel11, QStringLiteral("Panel11Caption"), QRect(0, 0, 577, 54),
                               QStringLiteral("Calculating..."));
    Panel11Caption->setCentred(true, true);
    Panel11Caption->setFont(pixelFont(QStringLiteral("Arial"), 29));
    Panel11Caption->setTextColor(colors::White);
    Panel11->hide();
    PanelButton b = makePanelButton(Panel10, 16, QRect(472, 426, 60, 25), QStringLiteral("Graphic"),
                                    QStringLiteral("Show the graphic level of powers..."));
    pbutton16 = b.panel, ibutton16 = b.image, lbutton16 = b.label;
    b = makePanelButton(Panel10, 17, QRect(540, 426, 55, 25), QStringLiteral("Setup"),
                        QStringLiteral("Setup your birthday..."));
    pbutton17 = b.panel, ibutton17 = b.image, lbutton17 = b.label;
    b = makePanelButton(Panel10, 13, QRect(604, 426, 30, 25), QStringLiteral("OK"), QStringLiteral("Close the panel..."));
    pbutton13 = b.panel, ibutton13 = b.image, lbutton13 = b.label;
    Shape3 = new Shape(Panel10, QStringLiteral("Shape3"));
    connect(lbutton16, &Label::clicked, this, &Tondulism::lbutton16Click);
    connect(lbutton17, &Label::clicked, this, &Tondulism::lbutton17Click);
    connect(lbutton13, &Label::clicked, this, &Tondulism::lbutton13Click);
}

void Tondulism::STATIS() {
    // not written yet
}
void Tondulism::MenuItem7Click() {}
void Tondulism::lbutton14Click() {}
void Tondulism::lbutton13Click() {}
void Tondulism::CheckBox2Change() {}
void Tondulism::PB2Paint() { PB2->update(); }
void Tondulism::StringGridDblClick(StringGrid* grid) { (void)grid; }

void Tondulism::StringGrid1DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid2DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid3DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid4DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid5DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid6DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid7DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid8DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid9DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid10DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid11DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid13DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid14DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid15DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid16DrawCell(int, int, const QRect&, int) {}
void Tondulism::StringGrid1DblClick() { StringGridDblClick(StringGrid1); }
void Tondulism::StringGrid2DblClick() { StringGridDblClick(StringGrid2); }
void Tondulism::StringGrid3DblClick() { StringGridDblClick(StringGrid3); }
void Tondulism::StringGrid4DblClick() { StringGridDblClick(StringGrid4); }
void Tondulism::StringGrid5DblClick() { StringGridDblClick(StringGrid5); }
void Tondulism::StringGrid6DblClick() { StringGridDblClick(StringGrid6); }
void Tondulism::StringGrid7DblClick() { StringGridDblClick(StringGrid7); }
void Tondulism::StringGrid8DblClick() { StringGridDblClick(StringGrid8); }
void Tondulism::StringGrid9DblClick() { StringGridDblClick(StringGrid9); }
void Tondulism::StringGrid10DblClick() { StringGridDblClick(StringGrid10); }
void Tondulism::StringGrid11DblClick() { StringGridDblClick(StringGrid11); }
void Tondulism::StringGrid13DblClick() { StringGridDblClick(StringGrid13); }
void Tondulism::StringGrid14DblClick() { StringGridDblClick(StringGrid14); }
void Tondulism::StringGrid15DblClick() { StringGridDblClick(StringGrid15); }
void Tondulism::StringGrid16DblClick() { StringGridDblClick(StringGrid16); }

} // namespace ondulis
