// SPDX-License-Identifier: GPL-3.0-or-later
// The about panel: what the program does, its version, the project page and the donation link.
#include "panels/about_panel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

#include "language/language.h"
#include "resources/pictures.h"
#include "toolkit/colors.h"
#include "toolkit/panel_host.h"
#include "weblink/browser.h"

namespace ondulis {

namespace {

void openAddress(const char* address) {
    // The desktop's own way first: Qt asks the OpenURI portal inside a sandbox and runs xdg-open
    // outside. The finder only when that fails; nothing to tell the user when no browser starts
    // either: the link just does nothing.
    if (QDesktopServices::openUrl(QUrl(QString::fromUtf8(address)))) return;
    (void)defaultBrowser().open(address);
}

} // namespace

AboutPanel::AboutPanel(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel8"), QRect(450, 28, 519, 512), QColor(0x7D, 0xB4, 0x7D)),
      window_(window) {
    hide();
    background_ = new PaintBox(this, QStringLiteral("PB3"), QRect(0, 0, 519, 512));
    background_->onPaint = [this](QPainter& p) {
        if (const QImage* picture = window_.sharedPicture(); backgroundArmed_ && picture)
            p.drawImage(0, 0, *picture);
    };
    title_ = new Label(this, QStringLiteral("Label20"), QRect(-2, 6, 518, 26),
                       QStringLiteral("Ondulis by TAVRO v.2.12.11.22"));
    title_->setCentred(true, false);
    title_->setFont(pixelFont(QStringLiteral("Sans"), 21));
    title_->setTextColor(colors::Cream);
    aboutText_ =
        new Label(this, QStringLiteral("Label21"), QRect(5, 30, 507, 398), tr("About Ondulis..."));
    aboutText_->setCentred(true, false);
    aboutText_->setFont(pixelFont(QStringLiteral("Sans"), 13));
    aboutText_->setTextColor(colors::White);
    projectLink_ = new Label(this, QStringLiteral("OvcURL1"), QRect(0, 426, 519, 19),
                             QStringLiteral(ONDULIS_PROJECT_URL));
    projectLink_->setCentred(true, true);
    QFont link = pixelFont(QStringLiteral("Sans"), 16);
    link.setUnderline(true);
    projectLink_->setFont(link);
    projectLink_->setTextColor(colors::White);
    projectLink_->setToolTip(tr("Click to download update"));
    donationPicture_ = new Image(this, QStringLiteral("Image1"), QRect(234, 452, 147, 47));
    donationPicture_->setPicture(pictures::donationPicture(), false);
    donationPicture_->resize(donationPicture_->picture().size());
    donationPicture_->setToolTip(tr("Good idea to help us with some money.."));
    donationCaption_ = new Label(this, QStringLiteral("Label23"), QRect(20, 458, 228, 22),
                                 tr("That is the best thing to do >"));
    donationCaption_->setCentred(true, false);
    donationCaption_->setBackground(colors::Red);
    donationCaption_->setFont(pixelFont(QStringLiteral("Arial Narrow"), 13, true));
    donationCaption_->setTextColor(QColor(0x80, 0xFF, 0x80));
    thanks_ = new Panel(this, QStringLiteral("Panel9"), QRect(115, 239, 291, 150), colors::Red);
    thanks_->setLoweredBevel(true);
    thanks_->hide();
    thanksText_ = new Label(thanks_, QStringLiteral("Label24"), QRect(0, 5, 289, 140),
                            withCrLf(tr("THANK YOU\n I LOVE YOU")));
    thanksText_->setCentred(true, true);
    thanksText_->setFont(pixelFont(QStringLiteral("Arial Narrow"), 40, true));
    thanksText_->setTextColor(colors::Lime);
    okButton_ =
        makePanelButton(this, 12, QRect(400, 470, 75, 25), tr("OK"), tr("Close the panel..."));
    frame_ = new ondulis::Shape(this, QStringLiteral("Shape6"));
    thanksTimer_ = new Timer(&window, QStringLiteral("Timer5"), 5000);
    connect(thanksTimer_, &Timer::timeout, this, &AboutPanel::hideThanks);
    connectControls();
    prepareAtStart();
}

void AboutPanel::connectControls() {
    connect(okButton_.label, &Label::clicked, this, [this] { window_.leaveFor(PanelId::None); });
    connect(projectLink_, &Label::clicked, this, &AboutPanel::openProjectPage);
    // The press effects put the controls back at their fixed places, wherever the press began.
    connect(projectLink_, &Label::mouseDown, this, [this] { projectLink_->move(1, 427); });
    connect(projectLink_, &Label::mouseUp, this, [this] { projectLink_->move(0, 426); });
    connect(donationPicture_, &Image::mouseDown, this,
            [this] { donationPicture_->move(235, 453); });
    connect(donationPicture_, &Image::mouseUp, this, [this] { donationPicture_->move(234, 452); });
    connect(donationPicture_, &Image::clicked, this, &AboutPanel::donate);
    connect(donationCaption_, &Label::clicked, this, &AboutPanel::donate);
    // The link and the note that asks for a donation take the keyboard too.
    projectLink_->makePressable(QAccessible::Link);
    donationCaption_->makePressable(QAccessible::Button);
    donationCaption_->setAccessibleDescription(donationPicture_->toolTip());
}

void AboutPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        Panel::keyPressEvent(event);
        return;
    }
    window_.leaveFor(PanelId::None);
}

void AboutPanel::prepareAtStart() {
    title_->setText(title_->text() + tr(" %1 bits").arg(sizeof(void*) * 8));
    donationCaption_->setFont(pointFont(donationCaption_->font().family(), 10, true));
    thanksText_->setFont(pointFont(thanksText_->font().family(), 30, true));
}

void AboutPanel::showPanel() {
    PanelHost& w = window_;
    // The fade belongs to this routine from here on: a fade-out still running must not end
    // inside one of the event passes below and take the panel and its picture away.
    w.fade().timer().setEnabled(false);
    hide();
    w.beginShowing(this);
    showAboutText();
    w.resize(width(), height());
    move(0, 0);
    show();
    w.centre();
    w.processEvents();
    w.makeSharedPicture(w.width(), w.height());
    w.pause(10);
    w.processEvents();
    backgroundArmed_ = false;
    // Another handler may have let the picture go during the pass.
    if (!w.sharedPicture()) w.makeSharedPicture(w.width(), w.height());
    paintFiveBands(*w.sharedPicture(), w.width(), w.height());
    w.processEvents();
    w.fade().setAlphaBlendValue(0);
    w.fade().setDirection(FadeDirection::In);
    w.processEvents();
    backgroundArmed_ = true;
    frame_->place(1, 1, w.width() - 2, w.height() - 2);
    w.processEvents();
    w.show();
    setAccessibleName(title_->text());
    w.takeFocus(this);
    w.repaint();
    // Shown over another panel, the window's own repaint does not reach the paint box.
    background_->repaint();
    w.fade().timer().setEnabled(true);
}

void AboutPanel::showAboutText() {
    aboutText_->move(aboutText_->x(), 60);
    // Size 15 would be 20 pixels, and at 20 the about text needs some 456 of its label's 398
    // pixels and runs under the link, and the note overflows its red box: both stay 15 pixels.
    QFont text = aboutText_->font();
    text.setFamily(QStringLiteral("Arial"));
    setPixelHeight(text, 15);
    aboutText_->setFont(text);
    QFont note = donationCaption_->font();
    note.setFamily(QStringLiteral("Arial"));
    setPixelHeight(note, 15);
    donationCaption_->setFont(note);
    aboutText_->setText(
        withCrLf(tr("Your Biorhythm in icons traybar...\n"
                    "Emotional, Intellectual, Physical and Intuitive power of the day.\n"
                    "\n"
                    "People who believe in biorhythms hold that\n"
                    "rhythmic biological cycles, starting at birth\n"
                    "and swinging as steady sine waves all life long,\n"
                    "affect our mental, physical and emotional\n"
                    "abilities, so that the level of each of them\n"
                    "can be predicted from one day to the next.\n"
                    "\n"
                    "Most biorhythm models use four cycles:\n"
                    "a 23-day \"physical\" cycle,\n"
                    "a 28-day \"emotional\" cycle,\n"
                    "a 33-day \"intellectual\" cycle,\n"
                    "a 38-day  \"intuitive\" cycle.\n"
                    "\n"
                    "The Ondulis developers\n"
                    "contact@ondulis.org\n"
                    "Built with C++ and Qt")));
}

void AboutPanel::openProjectPage() {
    openAddress(ONDULIS_PROJECT_URL);
}

void AboutPanel::donate() {
    QFont big = thanksText_->font();
    setPointSize(big, 30);
    thanksText_->setFont(big);
    thanks_->show();
    window_.processEvents();
    // Off and on again: the five seconds count from this click.
    thanksTimer_->setEnabled(false);
    thanksTimer_->setEnabled(true);
    openAddress(ONDULIS_DONATION_URL);
}

void AboutPanel::hideThanks() {
    thanksTimer_->setEnabled(false);
    thanks_->hide();
}

} // namespace ondulis
