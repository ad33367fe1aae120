// The window shell: the fade, the end-of-fade dispatch and the close buttons.
#include <QApplication>

#include "app/tondulism.h"

namespace ondulis {

void Tondulism::buildShell() {
    alpha = new Timer(this, QStringLiteral("alpha"), 30);
    connect(alpha, &Timer::timeout, this, &Tondulism::alphaTimer);
    Button1 = new Button(this, QStringLiteral("Button1"));
    Button11 = new Button(this, QStringLiteral("Button11"));
    Button12 = new Button(this, QStringLiteral("Button12"));
    connect(Button1, &QPushButton::clicked, this, &Tondulism::Button1Click);
    connect(Button11, &QPushButton::clicked, this, &Tondulism::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &Tondulism::Button12Click);
}

void Tondulism::alphaTimer() {
    alpha->setEnabled(false);
    processEvents();
    // The direction is read after the event pass: a close pressed meanwhile counts at once.
    if (alpha->Tag == FadeIn) {
        if (alphaBlendValue() + 15 < 255) {
            setAlphaBlendValue(alphaBlendValue() + 15);
            alpha->setEnabled(true);
        } else {
            setAlphaBlendValue(255);
        }
        return;
    }
    if (alphaBlendValue() - 15 > 0) {
        setAlphaBlendValue(alphaBlendValue() - 15);
        alpha->setEnabled(true);
        return;
    }
    endOfFade();
}

void Tondulism::endOfFade() {
    setAlphaBlendValue(0);
    Label1->hide();
    Shape7->hide();
    Timer4->Tag = AnimStopped;
    for (QWidget* p : {Panel5, Panel10, Panel2, Panel8, Panel14, Panel4}) p->hide();
    processEvents();
    if (Button1->Tag == 1) {
        releaseBuffer();
        pause(10);
    }
    if (lbutton13->Tag == 1) {
        lbutton13->Tag = 0;
        processEvents();
        Button12->click();
        return;
    }
    switch (lbutton14->Tag) {
    case NextNone:
        PB2->Tag = 0;
        PB3->Tag = 0;
        hide();
        break;
    case NextToday:
        Button11->click();
        break;
    case NextStatistics:
        lbutton14->Tag = NextNone;
        alpha->Tag = FadeIn;
        processEvents();
        MenuItem7Click();
        break;
    case NextChart:
        lbutton14->Tag = NextNone;
        alpha->Tag = FadeIn;
        processEvents();
        GRAF();
        processEvents();
        Panel2->raise();
        break;
    default:
        break;
    }
}

void Tondulism::lbutton8Click() {
    alpha->Tag = FadeOut;
    lbutton14->Tag = NextNone;
    alpha->setEnabled(true);
}

void Tondulism::lbutton12Click() {
    alpha->Tag = FadeOut;
    lbutton14->Tag = NextNone;
    alpha->setEnabled(true);
}

void Tondulism::PaintBoxaboutPaint() { PaintBoxabout->update(); }

} // namespace ondulis
