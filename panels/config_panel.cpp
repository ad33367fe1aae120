// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration panel.
#include "panels/config_panel.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "settings/preferences.h"
#include "settings/settings_store.h"
#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "toolkit/control_ids.h"
#include "toolkit/panel_host.h"

namespace ondulis {

namespace {
// The height the start-at-login line adds below the one-icon box.
constexpr int kStartAtLoginLine = 24;
} // namespace

ConfigPanel::ConfigPanel(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel14"), QRect(724, 62, 238, 190), QColor(0x79, 0x8D, 0x4D)),
      window_(window) {
    hide();
    title_ = new Label(this, QStringLiteral("Label46"), QRect(2, 4, 232, 38), tr("Ondulis Config"));
    title_->setCentred(true, false);
    title_->setFont(pixelFont(QStringLiteral("Sans"), 21));
    title_->setTextColor(colors::Cream);
    oneIconBox_ = new QCheckBox(tr("Only one icon in traybar"), this);
    oneIconBox_->setObjectName(QStringLiteral("CheckBox3"));
    oneIconBox_->setGeometry(21, 130, 205, 24);
    oneIconBox_->setFont(pixelFont(QStringLiteral("Arial"), 16));
    {
        QPalette p = oneIconBox_->palette();
        p.setColor(QPalette::WindowText, colors::White);
        oneIconBox_->setPalette(p);
    }
    // On a line of its own under the first box, as it looks; the buttons move down by the line.
    startAtLoginBox_ = new QCheckBox(tr("Start at login"), this);
    startAtLoginBox_->setObjectName(QLatin1String(ids::config::startAtLoginBox));
    startAtLoginBox_->setGeometry(21, 60, 205, 24);
    startAtLoginBox_->setFont(oneIconBox_->font());
    startAtLoginBox_->setPalette(oneIconBox_->palette());
    clickChoiceBox_ = new Panel(this, QStringLiteral("Panel15"), QRect(32, 36, 174, 89),
                                QColor(0x55, 0xA6, 0x55));
    clickChoiceBox_->setLoweredBevel(true);
    clickChoiceCaption_ = new Label(clickChoiceBox_, QStringLiteral("Label33"),
                                    QRect(2, 2, 168, 18), tr("Click on Icon shows :"));
    clickChoiceCaption_->setFont(pixelFont(QStringLiteral("Arial Narrow"), 16));
    auto radio = [this](const char* name, const QString& caption, const QRect& r) {
        auto* rb = new QRadioButton(caption, clickChoiceBox_);
        rb->setObjectName(QString::fromUtf8(name));
        rb->setGeometry(r);
        rb->setFont(pixelFont(QStringLiteral("Arial"), 16));
        return rb;
    };
    clickChoices_ = {radio("RadioButton3", tr("Today's Power"), QRect(10, 18, 151, 24)),
                     radio("RadioButton4", tr("Graphical Power"), QRect(10, 38, 157, 24)),
                     radio("RadioButton5", tr("Statistics"), QRect(10, 60, 151, 24))};
    clickChoices_[0]->setChecked(true);
    okButton_ = makePanelButton(this, 19, QRect(46, 158, 60, 25), tr("OK"), QString());
    cancelButton_ = makePanelButton(this, 20, QRect(126, 158, 60, 25), tr("Cancel"), QString());
    frame_ = new ondulis::Shape(this, QStringLiteral("Shape5"));
    connect(okButton_.label, &Label::clicked, this, &ConfigPanel::confirm);
    connect(cancelButton_.label, &Label::clicked, this, &ConfigPanel::cancel);
    setAccessibleName(title_->text());
    // The click-action choice is kept in the settings file but never shown: the box and the
    // buttons move up into its place.
    clickChoiceBox_->hide();
    oneIconBox_->move(oneIconBox_->x(), 36);
    // The buttons and the panel's foot move down by the start-at-login and reminders' lines.
    const int added = kStartAtLoginLine + addRemindersLine(startAtLoginBox_);
    okButton_.panel->move(okButton_.panel->x(), 75 + added);
    cancelButton_.panel->move(cancelButton_.panel->x(), 75 + added);
    resize(width(), 126 + added);
    showSettings();
    const SettingsStore* settings = &window_.settings();
    connect(settings, &SettingsStore::oneIconChanged, this, &ConfigPanel::showSettings);
    connect(settings, &SettingsStore::clickActionChanged, this, &ConfigPanel::showSettings);
    connect(oneIconBox_, &QCheckBox::toggled, this, &ConfigPanel::keepChosen);
    for (QRadioButton* choice : clickChoices_)
        connect(choice, &QRadioButton::toggled, this, &ConfigPanel::keepChosen);
}

int ConfigPanel::addRemindersLine(QCheckBox* lineAbove) {
    remindersBox_ = new QCheckBox(tr("Remind me on critical days"), this);
    remindersBox_->setObjectName(QStringLiteral("criticalDayRemindersBox"));
    remindersBox_->setFont(lineAbove->font());
    remindersBox_->setPalette(lineAbove->palette());
    // A little wider than the line above: the English text needs it.
    remindersBox_->setGeometry(lineAbove->x(), lineAbove->geometry().bottom() + 1, 214,
                               lineAbove->height());
    // Tab goes through the lines in reading order, then to the buttons.
    setTabOrder(lineAbove, remindersBox_);
    return remindersBox_->geometry().bottom() - lineAbove->geometry().bottom();
}

void ConfigPanel::showSettings() {
    if (syncing_) return;
    const QScopedValueRollback syncing(syncing_, true);
    const SettingsStore& s = window_.settings();
    oneIconBox_->setChecked(s.oneIcon());
    clickChoices_[static_cast<std::size_t>(s.clickAction() - '1')]->setChecked(true);
}

void ConfigPanel::keepChosen() {
    if (syncing_) return;
    const QScopedValueRollback syncing(syncing_, true);
    SettingsStore& s = window_.settings();
    s.setOneIcon(oneIconBox_->isChecked());
    s.setClickAction(clickChoices_[2]->isChecked()   ? '3'
                     : clickChoices_[1]->isChecked() ? '2'
                                                     : '1');
}

void ConfigPanel::showStartAtLogin(bool on) {
    startAtLoginBox_->setChecked(on);
}

bool ConfigPanel::startAtLoginChosen() const {
    return startAtLoginBox_->isChecked();
}

void ConfigPanel::showPanel() {
    emit showing();
    PanelHost& w = window_;
    // Read afresh at every opening: OK writes it, Cancel leaves it.
    remindersBox_->setChecked(Preferences(w.state().settingsFile).criticalDayReminders());
    w.beginShowing(this);
    w.resize(width(), height());
    move(0, 0);
    show();
    frame_->place(1, 1, w.width() - 2, w.height() - 2);
    w.fadeIn(this);
}

void ConfigPanel::keyPressEvent(QKeyEvent* event) {
    if (!dialogKey(
            event, [this] { confirm(); }, [this] { cancel(); }))
        Panel::keyPressEvent(event);
}

void ConfigPanel::confirm() {
    // A file that cannot be written leaves the reminders as they were; the settings' own save,
    // in the same folder, says why.
    Preferences(window_.state().settingsFile).setCriticalDayReminders(remindersBox_->isChecked());
    emit confirmed();
}

void ConfigPanel::cancel() {
    emit cancelled();
}

} // namespace ondulis
