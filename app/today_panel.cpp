// Today's power: four bars with their percentages, for one or two persons.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"

namespace ondulis {

void Tondulism::buildTodayPanel() {
    Panel5 = new Panel(this, QStringLiteral("Panel5"), QRect(10, 10, 655, 300),
                       QColor(0xB6, 0xD1, 0xB7));
    Panel5->hide();
    PaintBoxabout = new PaintBox(Panel5, QStringLiteral("PaintBoxabout"), QRect(0, 0, 655, 300));
    PaintBoxabout->onPaint = [this](QPainter& p) {
        if (BUFFERALL) p.drawImage(0, 0, *BUFFERALL);
    };
    Label2 = new Label(Panel5, QStringLiteral("Label2"), QRect(1, 3, 650, 18),
                       QStringLiteral("20/12/2011"));
    Label2->setCentred(true, false);
    Label2->setFont(pixelFont(QStringLiteral("Arial"), 16, true));
    Label2->setTextColor(colors::White);
    auto nameLabel = [this](const char* name, const char* caption) {
        auto* l = new Label(Panel5, QString::fromUtf8(name), QRect(0, 19, 150, 18),
                            QString::fromUtf8(caption));
        l->setCentred(true, false);
        l->setFont(pixelFont(QStringLiteral("Arial Narrow"), 16));
        l->setTextColor(colors::White);
        return l;
    };
    Labelemo9 = nameLabel("Labelemo9", "Emotional");
    Labelemo13 = nameLabel("Labelemo13", "Intellectual");
    Labelemo14 = nameLabel("Labelemo14", "Physical");
    Labelemo15 = nameLabel("Labelemo15", "Intuitive");
    auto valueLabel = [this](const char* name) {
        auto* l = new Label(Panel5, QString::fromUtf8(name), QRect(0, 150, 150, 82),
                            QStringLiteral("Emo:100%"));
        l->setCentred(true, false);
        l->setFont(pixelFont(QStringLiteral("Arial Narrow"), 21));
        l->setTextColor(colors::White);
        return l;
    };
    Labelemo = valueLabel("Labelemo");
    Labelemo10 = valueLabel("Labelemo10");
    Labelemo11 = valueLabel("Labelemo11");
    Labelemo12 = valueLabel("Labelemo12");
    Labelemo16 = valueLabel("Labelemo16");
    Labelemo17 = valueLabel("Labelemo17");
    Labelemo18 = valueLabel("Labelemo18");
    Labelemo19 = valueLabel("Labelemo19");
    Shape2 = new Shape(Panel5, QStringLiteral("Shape2"));
    PanelButton b = makePanelButton(Panel5, 9, QRect(189, 263, 97, 28), QStringLiteral("Graphic"),
                                    QStringLiteral("Show the graphic level of powers..."));
    pbutton9 = b.panel, ibutton9 = b.image, lbutton9 = b.label;
    b = makePanelButton(Panel5, 14, QRect(293, 263, 48, 28), QStringLiteral("Stat"),
                        QStringLiteral("Show statistics"));
    pbutton14 = b.panel, ibutton14 = b.image, lbutton14 = b.label;
    b = makePanelButton(Panel5, 10, QRect(352, 263, 58, 28), QStringLiteral("Setup"),
                        QStringLiteral("Setup your birthday..."));
    pbutton10 = b.panel, ibutton10 = b.image, lbutton10 = b.label;
    b = makePanelButton(Panel5, 8, QRect(420, 263, 39, 28), QStringLiteral("OK"),
                        QStringLiteral("Close the window..."));
    pbutton8 = b.panel, ibutton8 = b.image, lbutton8 = b.label;
    connect(lbutton9, &Label::clicked, this, &Tondulism::lbutton16Click);
    connect(lbutton14, &Label::clicked, this, &Tondulism::lbutton14Click);
    connect(lbutton10, &Label::clicked, this, &Tondulism::lbutton10Click);
    connect(lbutton8, &Label::clicked, this, &Tondulism::lbutton8Click);
}

namespace {

// Columns are 160 pixels apart and wells 150 wide, which leaves 10 between them; the last well
// ends at 640 in a window 655 wide.
constexpr int kColumnLeft[4] = {10, 170, 330, 490}; // left edge of each column's well
constexpr int kWellTop = 40;
constexpr int kWellBottom = 240; // exclusive; the well is 200 pixels high, 2 per percent

// The first six characters as typed; a pair of surrogates counts as one character.
QString firstSix(const QString& name) {
    // Counts n in characters but end in UTF-16 units, so the cut cannot split a pair: five letters
    // and an emoji give end = 7. A shorter name is returned whole.
    qsizetype end = 0;
    for (int n = 0; n < 6 && end < name.size(); ++n)
        end += (name.at(end).isHighSurrogate() && end + 1 < name.size() &&
                name.at(end + 1).isLowSurrogate())
                   ? 2
                   : 1;
    return name.left(end);
}

// A bar of the given power standing in the well, with a black line over its top row.
void paintBar(QImage& image, int left, int right, int power, const QColor& color) {
    // A power of 37 gives 74 rows, from y = 166 down to 240. Zero draws nothing, not even the
    // black line.
    const int b = power * 200 / 100;
    if (b <= 0) return;
    gradientFill(image, left, kWellBottom - b, right, kWellBottom, color, colors::Black,
                 GradientDirection::Vertical);
    gradientFill(image, left, kWellBottom - b, right, kWellBottom - b + 1, colors::Black,
                 colors::Black, GradientDirection::Vertical);
}

} // namespace

void Tondulism::Button11Click() {
    if (menuBlocked()) return;
    endChartAnimation();
    if (alphaBlendValue() > 0) setAlphaBlendValue(0);
    Panel2->hide();
    setWindowState(Qt::WindowNoState);
    // Panel14 too: the configuration may be showing when this is chosen from the menu.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel8, Panel5, Panel4, Panel6, Panel10,
                                                      Panel7, CheckBox1, Panel3, Panel2, Panel1,
                                                      pbutton1, pbutton18, Panel12, Panel14})
        w->hide();
    resize(655, 284);
    pbutton8->move(pbutton8->x(), 245);
    for (QWidget* w : {pbutton9, pbutton10, pbutton14})
        w->move(w->x(), pbutton8->y());
    Panel5->setGeometry(0, 0, width(), height());
    PaintBoxabout->setGeometry(0, 0, Panel5->width(), Panel5->height());

    newBuffer(width(), height());
    QImage& canvas = *BUFFERALL;
    paintFiveBands(canvas, PaintBoxabout->width(), PaintBoxabout->height());

    const bool compare = CheckBox1->isChecked();
    const int p1[4] = {EMO, INT, PHY, INTUI};
    const int p2[4] = {EMO2, INT2, PHY2, INTUI2};
    Label* const names[4] = {Labelemo9, Labelemo13, Labelemo14, Labelemo15};
    Label* const values1[4] = {Labelemo, Labelemo11, Labelemo16, Labelemo18};
    Label* const values2[4] = {Labelemo10, Labelemo12, Labelemo17, Labelemo19};
    const QString name1 = firstSix(Edit1->text());
    const QString name2 = firstSix(Edit2->text());
    for (int c = 0; c < 4; ++c) {
        const int x0 = kColumnLeft[c];
        gradientFill(canvas, x0 - 1, kWellTop - 1, x0 + 151, kWellBottom + 1, colors::White,
                     colors::White, GradientDirection::Vertical);
        gradientFill(canvas, x0, kWellTop, x0 + 150, kWellBottom, colors::Silver, colors::Black,
                     GradientDirection::Vertical);
        names[c]->setGeometry(x0, 19, 150, names[c]->height());
        if (!compare) {
            paintBar(canvas, x0, x0 + 150, p1[c], colors::Person1[c]);
            values2[c]->hide();
            values1[c]->setGeometry(x0, 150, 150, values1[c]->height());
            values1[c]->setText(QString::number(p1[c]) + QLatin1Char('%'));
            continue;
        }
        paintBar(canvas, x0, x0 + 74, p1[c], colors::Person1[c]);
        values1[c]->setGeometry(x0, 150, 75, values1[c]->height());
        values1[c]->setText(name1 + QStringLiteral("\r\n") + QString::number(p1[c]) +
                            QLatin1Char('%'));
        paintBar(canvas, x0 + 76, x0 + 150, p2[c], colors::Person2[c]);
        // The intellectual column's second label stands two pixels left of its bar.
        const int left2 = values2[c] == Labelemo12 ? 244 : x0 + 76;
        values2[c]->setGeometry(left2, 150, 75, values2[c]->height());
        values2[c]->setText(name2 + QStringLiteral("\r\n") + QString::number(p2[c]) +
                            QLatin1Char('%'));
        values2[c]->show();
    }
    Shape2->place(1, 1, width() - 2, height() - 2);
    Panel5->show();
    centre();
    setAlphaBlendValue(0);
    alpha->Tag = FadeIn;
    processEvents();
    show();
    alpha->setEnabled(true);
}

} // namespace ondulis
