// The about panel: what the program does, its version, the project page and the donation link.
#include "app/tondulism.h"
#include "app/toolkit/colors.h"
#include "resources/pictures.h"
#include "weblink/browser.h"

namespace ondulis {

namespace {

const char* const kAboutLines[19] = {
    "Your Biorhythm in icons traybar...",
    "Emotional, Intellectual, Physical and Intuitive power of the day.",
    "",
    "People who believe in biorhythms hold that",
    "rhythmic biological cycles, starting at birth",
    "and swinging as steady sine waves all life long,",
    "affect our mental, physical and emotional",
    "abilities, so that the level of each of them",
    "can be predicted from one day to the next.",
    "",
    "Most biorhythm models use four cycles:",
    "a 23-day \"physical\" cycle,",
    "a 28-day \"emotional\" cycle,",
    "a 33-day \"intellectual\" cycle,",
    "a 38-day  \"intuitive\" cycle.",
    "",
    "The Ondulis developers",
    "contact@ondulis.org",
    "Built with C++ and Qt",
};

QString aboutText() {
    QStringList lines;
    for (const char* line : kAboutLines)
        lines << QString::fromUtf8(line);
    return lines.join(QStringLiteral("\r\n"));
}

void openAddress(const char* address) {
    // Nothing to tell the user when no browser starts: the link just does nothing.
    (void)OPENURLINBROWSER(address);
}

} // namespace

void Tondulism::buildAboutPanel() {
    Panel8 = new Panel(this, QStringLiteral("Panel8"), QRect(450, 28, 519, 512),
                       QColor(0x7D, 0xB4, 0x7D));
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
    Label21 = new Label(Panel8, QStringLiteral("Label21"), QRect(5, 30, 507, 398),
                        QStringLiteral("About Ondulis..."));
    Label21->setCentred(true, false);
    Label21->setFont(pixelFont(QStringLiteral("Sans"), 13));
    Label21->setTextColor(colors::White);
    OvcURL1 = new Label(Panel8, QStringLiteral("OvcURL1"), QRect(0, 426, 519, 19),
                        QStringLiteral(ONDULIS_PROJECT_URL));
    OvcURL1->setCentred(true, true);
    QFont link = pixelFont(QStringLiteral("Sans"), 16);
    link.setUnderline(true);
    OvcURL1->setFont(link);
    OvcURL1->setTextColor(colors::White);
    OvcURL1->setToolTip(QStringLiteral("Click to download update"));
    Image1 = new Image(Panel8, QStringLiteral("Image1"), QRect(234, 452, 147, 47));
    Image1->setPicture(pictures::donationPicture(), false);
    Image1->resize(Image1->picture().size());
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
    if (menuBlocked()) return;
    endChartAnimation();
    // The fade belongs to this routine from here on: a fade-out still running must not end
    // inside one of the event passes below and take the panel and its bitmap away.
    alpha->setEnabled(false);
    if (alphaBlendValue() > 0) setAlphaBlendValue(0);
    setWindowState(Qt::WindowNoState);
    for (QWidget* p : {Panel5, Panel4, Panel10, Panel2, Panel12, Panel8})
        p->hide();
    Label21->move(Label21->x(), 60);
    // Size 15 would be 20 pixels, and at 20 the about text needs some 456 of its label's 398
    // pixels and runs under the link, and the note overflows its red box: both stay 15 pixels.
    QFont text = Label21->font();
    text.setFamily(QStringLiteral("Arial"));
    setPixelHeight(text, 15);
    Label21->setFont(text);
    QFont note = Label23->font();
    note.setFamily(QStringLiteral("Arial"));
    setPixelHeight(note, 15);
    Label23->setFont(note);
    Label21->setText(aboutText());
    for (QWidget* w : {static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel2),
                       static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Panel1),
                       static_cast<QWidget*>(pbutton1), static_cast<QWidget*>(Panel12),
                       static_cast<QWidget*>(pbutton18)})
        w->hide();
    resize(Panel8->width(), Panel8->height());
    Panel8->move(0, 0);
    Panel8->show();
    centre();
    processEvents();
    newBuffer(width(), height());
    pause(10);
    processEvents();
    PB2->Tag = 0;
    // Another handler may have let the bitmap go during the pass.
    if (!BUFFERALL) newBuffer(width(), height());
    paintFiveBands(*BUFFERALL, width(), height());
    processEvents();
    setAlphaBlendValue(0);
    alpha->Tag = FadeIn;
    processEvents();
    PB3->Tag = 1;
    Shape6->place(1, 1, width() - 2, height() - 2);
    processEvents();
    show();
    repaint();
    // Shown over another panel, the window's own repaint does not reach the paint box.
    PB3->repaint();
    alpha->setEnabled(true);
}

void Tondulism::PB3Paint() {
    PB3->update();
}

void Tondulism::OvcURL1Click() {
    openAddress(ONDULIS_PROJECT_URL);
}

// The press effects put the controls back at their fixed places, wherever the press began.
void Tondulism::OvcURL1MouseDown() {
    OvcURL1->move(1, 427);
}
void Tondulism::OvcURL1MouseUp() {
    OvcURL1->move(0, 426);
}
void Tondulism::Image1MouseDown() {
    Image1->move(235, 453);
}
void Tondulism::Image1MouseUp() {
    Image1->move(234, 452);
}

void Tondulism::Image1Click() {
    QFont big = Label24->font();
    setPointSize(big, 30);
    Label24->setFont(big);
    Panel9->show();
    processEvents();
    // Off and on again: the five seconds count from this click.
    Timer5->setEnabled(false);
    Timer5->setEnabled(true);
    openAddress(ONDULIS_DONATION_URL);
}

void Tondulism::Timer5Timer() {
    Timer5->setEnabled(false);
    Panel9->hide();
}

} // namespace ondulis
