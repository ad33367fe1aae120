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
    // Off first, so that a step never runs inside another one's event pass.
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
    // The birthday setup is left alone: the show routines hide it when they need to.
    for (QWidget* p : {Panel5, Panel10, Panel2, Panel8, Panel14, Panel4})
        p->hide();
    processEvents();
    if (Button1->Tag == 1) {
        releaseBuffer();
        pause(10);
    }
    if (lbutton13->Tag == 1) {
        // The next-panel code stays: it names the panel to come back to after the setup.
        lbutton13->Tag = 0;
        processEvents();
        guarded([this] { Button12Click(); });
        return;
    }
    switch (lbutton14->Tag) {
    case NextNone:
        PB2->Tag = 0;
        PB3->Tag = 0;
        hide();
        break;
    case NextToday:
        // The code stays 3, so a setup opened from this panel comes back here again.
        guarded([this] { Button11Click(); });
        break;
    case NextStatistics:
        lbutton14->Tag = NextNone;
        alpha->Tag = FadeIn;
        processEvents();
        guarded([this] { MenuItem7Click(); });
        break;
    case NextChart:
        lbutton14->Tag = NextNone;
        alpha->Tag = FadeIn;
        processEvents();
        guarded([this] { GRAF(); });
        processEvents();
        Panel2->raise();
        break;
    default:
        break;
    }
}

// OK of today's power; the about panel's OK runs the same.
void Tondulism::lbutton8Click() {
    alpha->Tag = FadeOut;
    lbutton14->Tag = NextNone;
    alpha->setEnabled(true);
}

void Tondulism::lbutton12Click() {
    lbutton8Click();
}

void Tondulism::PaintBoxaboutPaint() {
    PaintBoxabout->update();
}

} // namespace ondulis
