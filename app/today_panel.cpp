// Today's power: four bars with their percentages, for one or two persons.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"

namespace ondulis {

void Tondulism::buildTodayPanel() {
    Panel5 = new Panel(this, QStringLiteral("Panel5"), QRect(10, 10, 655, 300), QColor(0xB6, 0xD1, 0xB7));
    Panel5->hide();
    PaintBoxabout = new PaintBox(Panel5, QStringLiteral("PaintBoxabout"), QRect(0, 0, 655, 300));
    PaintBoxabout->onPaint = [this](QPainter& p) {
        if (BUFFERALL) p.drawImage(0, 0, *BUFFERALL);
    };
    Label2 = new Label(Panel5, QStringLiteral("Label2"), QRect(1, 3, 650, 18), QStringLiteral("20/12/2011"));
    Label2->setCentred(true, false);
    Label2->setFont(pixelFont(QStringLiteral("Arial"), 16, true));
    Label2->setTextColor(colors::White);
    auto nameLabel = [this](const char* name, const char* caption) {
        auto* l = new Label(Panel5, QString::fromUtf8(name), QRect(0, 19, 150, 18), QString::fromUtf8(caption));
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
        auto* l = new Label(Panel5, QString::fromUtf8(name), QRect(0, 150, 150, 82), QStringLiteral("Emo:100%"));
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
    b = makePanelButton(Panel5, 14, QRect(293, 263, 48, 28), QStringLiteral("Stat"), QStringLiteral("Show statistics"));
    pbutton14 = b.panel, ibutton14 = b.image, lbutton14 = b.label;
    b = makePanelButton(Panel5, 10, QRect(352, 263, 58, 28), QStringLiteral("Setup"),
                        QStringLiteral("Setup your birthday..."));
    pbutton10 = b.panel, ibutton10 = b.image, lbutton10 = b.label;
    b = makePanelButton(Panel5, 8, QRect(420, 263, 39, 28), QStringLiteral("OK"), QStringLiteral("Close the window..."));
    pbutton8 = b.panel, ibutton8 = b.image, lbutton8 = b.label;
    connect(lbutton9, &Label::clicked, this, &Tondulism::lbutton16Click);
    connect(lbutton14, &Label::clicked, this, &Tondulism::lbutton14Click);
    connect(lbutton10, &Label::clicked, this, &Tondulism::lbutton10Click);
    connect(lbutton8, &Label::clicked, this, &Tondulism::lbutton8Click);
}

void Tondulism::Button11Click() {
    // not written yet
}

} // namespace ondulis
