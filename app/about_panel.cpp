// The about panel: what the program does, its version, the project page and the donation link.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"

namespace ondulis {

void Tondulism::buildAboutPanel() {
    Panel8 = new Panel(this, QStringLiteral("Panel8"), QRect(450, 28, 519, 512), QColor(0x7D, 0xB4, 0x7D));
    Panel8->hide();
    PB3 = new PaintBox(Panel8, QStringLiteral("PB3"), QRect(0, 0, 519, 512));
    PB3->onPaint = [this](QPainter& p) {
        if (PB3->Tag == 1 && BUFFERALL) p.drawImage(0, 0, *BUFFERALL);
    };
    Label20 = new Label(Panel8, QStringLiteral("Label20"), QRect(-2, 6, 518, 26),
                        QStringLiteral("Ondulis by TAVRO v.2.12.11.22"));
    Label20->setCentred(true, false);
    Label20->setFont(pixelFont(QStringLiteral("Sans"), 21));
    Label20->setTextColor(colors::Cream);
    Label21 = new Label(Panel8, QStringLiteral("Label21"), QRect(5, 30, 507, 398), QStringLiteral("About Ondulis..."));
    Label21->setCentred(true, false);
    Label21->setFont(pixelFont(QStringLiteral("Sans"), 13));
    Label21->setTextColor(colors::White);
    OvcURL1 = new Label(Panel8, QStringLiteral("OvcURL1"), QRect(0, 426, 519, 19), QStringLiteral(ONDULIS_PROJECT_URL));
    OvcURL1->setCentred(true, true);
    QFont link = pixelFont(QStringLiteral("Sans"), 16);
    link.setUnderline(true);
    OvcURL1->setFont(link);
    OvcURL1->setTextColor(colors::White);
    OvcURL1->setToolTip(QStringLiteral("Click to download update"));
    Image1 = new Image(Panel8, QStringLiteral("Image1"), QRect(234, 452, 147, 47));
    Image1->setToolTip(QStringLiteral("Good idea to help us with some money.."));
    Label23 = new Label(Panel8, QStringLiteral("Label23"), QRect(20, 458, 228, 22),
                        QStringLiteral("That is the best thing to do >"));
    Label23->setCentred(true, false);
    Label23->setBackground(colors::Red);
    Label23->setFont(pixelFont(QStringLiteral("Arial Narrow"), 13, true));
    Label23->setTextColor(QColor(0x80, 0xFF, 0x80));
    Panel9 = new Panel(Panel8, QStringLiteral("Panel9"), QRect(115, 239, 291, 150), colors::Red);
    Panel9->setLoweredBevel(true);
    Panel9->hide();
    Label24 = new Label(Panel9, QStringLiteral("Label24"), QRect(0, 5, 289, 140),
                        QStringLiteral("THANK YOU\r\n I LOVE YOU"));
    Label24->setCentred(true, true);
    Label24->setFont(pixelFont(QStringLiteral("Arial Narrow"), 40, true));
    Label24->setTextColor(colors::Lime);
    const PanelButton b = makePanelButton(Panel8, 12, QRect(400, 470, 75, 25), QStringLiteral("OK"),
                                          QStringLiteral("Close the panel..."));
    pbutton12 = b.panel, ibutton12 = b.image, lbutton12 = b.label;
    Shape6 = new Shape(Panel8, QStringLiteral("Shape6"));
    Timer5 = new Timer(this, QStringLiteral("Timer5"), 5000);
    connect(Timer5, &Timer::timeout, this, &Tondulism::Timer5Timer);
    connect(lbutton12, &Label::clicked, this, &Tondulism::lbutton12Click);
    connect(OvcURL1, &Label::clicked, this, &Tondulism::OvcURL1Click);
    connect(OvcURL1, &Label::mouseDown, this, &Tondulism::OvcURL1MouseDown);
    connect(OvcURL1, &Label::mouseUp, this, &Tondulism::OvcURL1MouseUp);
    connect(Image1, &Image::mouseDown, this, &Tondulism::Image1MouseDown);
    connect(Image1, &Image::mouseUp, this, &Tondulism::Image1MouseUp);
    connect(Image1, &Image::clicked, this, &Tondulism::Image1Click);
    connect(Label23, &Label::clicked, this, &Tondulism::Image1Click);
}

void Tondulism::MenuItem4Click() {
    // not written yet
}
void Tondulism::PB3Paint() { PB3->update(); }
void Tondulism::OvcURL1Click() {}
void Tondulism::OvcURL1MouseDown() {}
void Tondulism::OvcURL1MouseUp() {}
void Tondulism::Image1MouseDown() {}
void Tondulism::Image1MouseUp() {}
void Tondulism::Image1Click() {}
void Tondulism::Timer5Timer() {
    Timer5->setEnabled(false);
    Panel9->hide();
}

} // namespace ondulis
