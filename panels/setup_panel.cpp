// SPDX-License-Identifier: GPL-3.0-or-later
// The birthday setup.
#include "panels/setup_panel.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>

#include "language/language.h"
#include "model/clock.h"
#include "settings/settings_store.h"
#include "toolkit/access.h"
#include "toolkit/application_title.h"
#include "toolkit/colors.h"
#include "toolkit/panel_host.h"

namespace ondulis {

namespace {

Label* smallCaption(QWidget* parent, const QString& name, const QRect& r, const QString& text) {
    auto* l = new Label(parent, name, r, text);
    l->setCentred(true, false);
    l->setFont(pixelFont(QStringLiteral("Sans"), 11));
    return l;
}

// Year, month and day edits with their captions and the two "/" labels.
DateEdits dateTriple(QWidget* box, const QString& prefix, const char* yearName,
                     const char* monthName, const char* dayName) {
    const QFont f = pixelFont(QStringLiteral("Sans"), 20);
    DateEdits edits;
    edits.year =
        new Edit(box, QString::fromUtf8(yearName), QRect(6, 26, 62, 32), QStringLiteral("0000"), f);
    edits.month =
        new Edit(box, QString::fromUtf8(monthName), QRect(79, 26, 36, 32), QStringLiteral("00"), f);
    edits.day =
        new Edit(box, QString::fromUtf8(dayName), QRect(130, 26, 36, 32), QStringLiteral("00"), f);
    auto* c1 = new Label(box, prefix + QStringLiteral("Year"), QRect(6, 12, 62, 14),
                         QCoreApplication::translate("ondulis::SetupPanel", "year"));
    auto* c2 = new Label(box, prefix + QStringLiteral("Month"), QRect(67, 12, 60, 14),
                         QCoreApplication::translate("ondulis::SetupPanel", "month"));
    auto* c3 = new Label(box, prefix + QStringLiteral("Day"), QRect(128, 12, 40, 14),
                         QCoreApplication::translate("ondulis::SetupPanel", "day"));
    for (Label* c : {c1, c2, c3}) {
        c->setFont(pixelFont(QStringLiteral("Sans"), 11));
        c->setCentred(true, false);
    }
    new Label(box, prefix + QStringLiteral("Slash1"), QRect(70, 34, 8, 20), QStringLiteral("/"));
    new Label(box, prefix + QStringLiteral("Slash2"), QRect(120, 34, 8, 20), QStringLiteral("/"));
    return edits;
}

void showText(QLineEdit* edit, const QString& text) {
    // An unchanged field is left alone: setting it would move the caret to its end.
    if (edit->text() != text) edit->setText(text);
}

void showText(QLineEdit* edit, const std::string& text) {
    showText(edit, QString::fromStdString(text));
}

} // namespace

DateFields DateEdits::fields() const {
    return {year->text().toStdString(), month->text().toStdString(), day->text().toStdString()};
}

void DateEdits::show(const DateFields& date) {
    showText(year, date.year);
    showText(month, date.month);
    showText(day, date.day);
}

SetupPanel::SetupPanel(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel12"), QRect(450, 158, 238, 314),
            QColor(0x74, 0x8D, 0x4E)),
      window_(window) {
    hide();
    title_ = new Label(this, QStringLiteral("Label31"), QRect(0, 4, 238, 38), tr("Birthday Setup"));
    title_->setCentred(true, false);
    title_->setFont(pixelFont(QStringLiteral("Sans"), 21));
    title_->setTextColor(colors::Cream);

    makePerson1Boxes();
    makeCompareBox();
    makePerson2Boxes();
    okButton_ =
        makePanelButton(this, 1, QRect(50, 276, 60, 25), tr("OK"), tr("OK for that date..."));
    cancelButton_ = makePanelButton(this, 18, QRect(130, 276, 60, 25), tr("Cancel"), QString());
    hideWithContents(true);
    name1Edit_->setAccessibleName(tr("Name, person 1"));
    birthday1_.year->setAccessibleName(tr("Year of birth, person 1"));
    birthday1_.month->setAccessibleName(tr("Month of birth, person 1"));
    birthday1_.day->setAccessibleName(tr("Day of birth, person 1"));
    name2Edit_->setAccessibleName(tr("Name, person 2"));
    birthday2_.year->setAccessibleName(tr("Year of birth, person 2"));
    birthday2_.month->setAccessibleName(tr("Month of birth, person 2"));
    birthday2_.day->setAccessibleName(tr("Day of birth, person 2"));
    setAccessibleName(title_->text());
    frame_ = new ondulis::Shape(this, QStringLiteral("Shape4"));
    connect(okButton_.label, &Label::clicked, this, &SetupPanel::confirm);
    connect(cancelButton_.label, &Label::clicked, this, &SetupPanel::cancel);
    showSettings();
    const SettingsStore* settings = &window_.settings();
    connect(settings, &SettingsStore::setupChanged, this, &SetupPanel::showSettings);
    for (Edit* e : {name1Edit_, birthday1_.year, birthday1_.month, birthday1_.day, name2Edit_,
                    birthday2_.year, birthday2_.month, birthday2_.day})
        connect(e, &QLineEdit::textChanged, this, &SetupPanel::keepTyped);
    connect(compareBox_, &QCheckBox::toggled, this, [this] {
        keepTyped();
        enablePerson2();
    });
}

void SetupPanel::makePerson1Boxes() {
    const QColor pale(0xB1, 0xDA, 0xB1);
    name1Box_ = new Panel(this, QStringLiteral("Panel3"), QRect(32, 32, 174, 45), pale);
    name1Box_->setLoweredBevel(true);
    name1Caption_ =
        smallCaption(name1Box_, QStringLiteral("Label9"), QRect(2, 0, 168, 18), tr("your name"));
    name1Edit_ = new Edit(name1Box_, QStringLiteral("Edit1"), QRect(4, 14, 164, 27), QString(),
                          pixelFont(QStringLiteral("Arial"), 16));
    name1Edit_->setAlignment(Qt::AlignHCenter);
    birthday1Box_ = new Panel(this, QStringLiteral("Panel1"), QRect(32, 77, 174, 62), pale);
    birthday1Box_->setLoweredBevel(true);
    birthday1Caption_ = smallCaption(birthday1Box_, QStringLiteral("Label18"), QRect(2, 0, 168, 18),
                                     tr("your birthday"));
    birthday1_ =
        dateTriple(birthday1Box_, QStringLiteral("Panel1"), "maskEdit3", "maskEdit2", "maskEdit1");
}

void SetupPanel::makeCompareBox() {
    compareBox_ = new QCheckBox(tr("Compare with :"), this);
    compareBox_->setObjectName(QStringLiteral("CheckBox1"));
    compareBox_->setGeometry(56, 141, 163, 24);
    compareBox_->setFont(pixelFont(QStringLiteral("Arial"), 16));
    {
        QPalette p = compareBox_->palette();
        p.setColor(QPalette::WindowText, colors::White);
        p.setColor(QPalette::Window, QColor(0x74, 0x8D, 0x4E));
        compareBox_->setPalette(p);
    }
}

void SetupPanel::makePerson2Boxes() {
    name2Box_ = new Panel(this, QStringLiteral("Panel6"), QRect(32, 165, 174, 45),
                          QColor(0x55, 0xA6, 0x55));
    name2Box_->setLoweredBevel(true);
    name2Box_->setEnabled(false);
    name2Caption_ = smallCaption(name2Box_, QStringLiteral("Label12"), QRect(4, 0, 168, 18),
                                 tr("name to compare"));
    name2Edit_ = new Edit(name2Box_, QStringLiteral("Edit2"), QRect(4, 14, 164, 27), QString(),
                          pixelFont(QStringLiteral("Arial"), 16));
    name2Edit_->setAlignment(Qt::AlignHCenter);
    name2Edit_->setEnabled(false);
    birthday2Box_ = new Panel(this, QStringLiteral("Panel7"), QRect(32, 210, 174, 62),
                              QColor(0x5C, 0xB6, 0x5C));
    birthday2Box_->setLoweredBevel(true);
    birthday2Box_->setEnabled(false);
    birthday2Caption_ = smallCaption(birthday2Box_, QStringLiteral("Label19"), QRect(2, 0, 168, 18),
                                     tr("birthday to compare"));
    birthday2_ =
        dateTriple(birthday2Box_, QStringLiteral("Panel7"), "maskEdit4", "maskEdit5", "maskEdit6");
    for (QWidget* w : {birthday2_.year, birthday2_.month, birthday2_.day})
        w->setEnabled(false);
}

void SetupPanel::showSettings() {
    // Filled one field at a time, the fields would hand half a birthday back to the settings.
    if (syncing_) return;
    const QScopedValueRollback syncing(syncing_, true);
    const SettingsStore& s = window_.settings();
    showText(name1Edit_, s.name1());
    birthday1_.show(s.birthday1());
    showText(name2Edit_, s.name2());
    birthday2_.show(s.birthday2());
    compareBox_->setChecked(s.comparing());
    enablePerson2();
}

void SetupPanel::keepTyped() {
    if (syncing_) return;
    const QScopedValueRollback syncing(syncing_, true);
    SettingsStore& s = window_.settings();
    s.setName1(name1Edit_->text());
    s.setBirthday1(birthday1_.fields());
    s.setName2(name2Edit_->text());
    s.setBirthday2(birthday2_.fields());
    s.setComparing(compareBox_->isChecked());
}

void SetupPanel::hideWithContents(bool person2) {
    for (QWidget* w : std::initializer_list<QWidget*>{name1Box_, birthday1Box_, okButton_.panel,
                                                      cancelButton_.panel})
        w->hide();
    if (person2)
        for (QWidget* w : std::initializer_list<QWidget*>{name2Box_, birthday2Box_, compareBox_})
            w->hide();
    hide();
}

void SetupPanel::showPanel() {
    PanelHost& w = window_;
    w.beginShowing(this);
    for (QWidget* c :
         std::initializer_list<QWidget*>{birthday1Box_, name1Box_, name2Box_, birthday2Box_,
                                         compareBox_, okButton_.panel, cancelButton_.panel})
        c->show();
    resize(238, 314);
    w.resize(width(), height());
    move(0, 0);
    show();
    w.state().powersDay = now();
    frame_->place(1, 1, w.width() - 2, w.height() - 2);
    w.fadeIn(this, name1Edit_);
    emit shown();
}

void SetupPanel::enablePerson2() {
    const bool on = compareBox_->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{name2Box_, birthday2Box_, name2Edit_, birthday2_.year,
                                         birthday2_.month, birthday2_.day})
        w->setEnabled(on);
}

void SetupPanel::confirm() {
    PanelHost& w = window_;
    emit confirming();
    const SettingsStore& settings = w.settings();
    const bool compare = settings.comparing();
    const DateFields birthday1 = settings.birthday1();
    const DateFields birthday2 = settings.birthday2();
    const DateCheck check = validateBirthdays(birthday1, compare, birthday2);
    if (check != DateCheck::Accept) {
        w.warn(dateCheckText(messageText(check)));
        return;
    }
    // A day the month lacks passes the range check. The computation's own warning is shown,
    // but the setup stays open instead of closing with the icons still animating.
    if (!isCalendarDate(birthday1) || (compare && !isCalendarDate(birthday2))) {
        w.warn(dateCheckText(kDateFormatWarning));
        return;
    }
    emit ended(SetupEnd::Confirmed);
}

void SetupPanel::keyPressEvent(QKeyEvent* event) {
    if (!dialogKey(
            event, [this] { confirm(); }, [this] { cancel(); }))
        Panel::keyPressEvent(event);
}

void SetupPanel::cancel() {
    emit ended(SetupEnd::Cancelled);
}

bool SetupPanel::mayQuit() {
    PanelHost& w = window_;
    if (isHidden() || !w.isVisible() || !w.settings().setupUnsaved()) return true;
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    tr("The birthday setup holds changes that are not saved. Quit and lose "
                       "them?"),
                    QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("quitQuestion"));
    QPushButton* quit = box.addButton(QCoreApplication::translate("ondulis::TrayIcons", "Quit"),
                                      QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Enter and Escape keep what was typed.
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == quit;
}

} // namespace ondulis
