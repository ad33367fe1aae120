// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's date chooser.
#include "chart/date_chooser.h"

#include <QCalendarWidget>
#include <QKeyEvent>

#include "language/language.h"
#include "model/convert.h"
#include "model/validation.h"
#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "toolkit/panel_host.h"

namespace ondulis {

DateChooser::DateChooser(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel4"), QRect(470, 10, 258, 302), QColor(0x00, 0x56, 0x00)),
      window_(window) {
    setLoweredBevel(true);
    hide();
    // The calendar shows the start-up day until the user picks one.
    calendarDay_ = window.state().startDay;
    caption_ = new Label(this, QStringLiteral("Label7"), QRect(2, 8, 254, 18),
                         tr("Choose a date for reference"));
    caption_->setCentred(true, false);
    caption_->setFont(pixelFont(QStringLiteral("Arial"), 16));
    caption_->setTextColor(colors::White);
    auto fieldCaption = [this](const char* name, const QRect& r, const QString& text) {
        auto* l = new Label(this, QString::fromUtf8(name), r, text);
        l->setCentred(true, false);
        l->setFont(pixelFont(QStringLiteral("Sans"), 11));
        l->setTextColor(colors::White);
    };
    fieldCaption("Label28", QRect(38, 202, 62, 18), tr("year"));
    fieldCaption("Label29", QRect(114, 202, 62, 18), tr("month"));
    fieldCaption("Label30", QRect(178, 202, 44, 18), tr("day"));
    const QFont f = pixelFont(QStringLiteral("Sans"), 20);
    yearEdit_ = new Edit(this, QStringLiteral("maskEdit7"), QRect(38, 216, 62, 32),
                         QStringLiteral("0000"), f);
    monthEdit_ = new Edit(this, QStringLiteral("maskEdit8"), QRect(128, 216, 36, 32),
                          QStringLiteral("00"), f);
    dayEdit_ = new Edit(this, QStringLiteral("maskEdit9"), QRect(184, 216, 36, 32),
                        QStringLiteral("00"), f);
    for (const auto& [name, left] : {std::pair{"Label26", 110}, std::pair{"Label27", 170}}) {
        auto* slash =
            new Label(this, QString::fromUtf8(name), QRect(left, 224, 8, 20), QStringLiteral("/"));
        slash->setTextColor(colors::Silver);
    }
    okButton_ = makePanelButton(this, 4, QRect(54, 262, 147, 25), tr("OK for that Date"),
                                tr("Choose that date..."));
    yearEdit_->setAccessibleName(tr("Year of the reference date"));
    monthEdit_->setAccessibleName(tr("Month of the reference date"));
    dayEdit_->setAccessibleName(tr("Day of the reference date"));
    connect(okButton_.label, &Label::clicked, this, &DateChooser::confirm);
}

QCalendarWidget* DateChooser::calendar() {
    if (calendar_) return calendar_;
    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("Calendar1"));
    calendar_->setGeometry(16, 30, 225, 160);
    calendar_->setToolTip(tr("Dbl click to select a date..."));
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setSelectedDate(calendarDay_);
    connect(calendar_, &QCalendarWidget::clicked, this, &DateChooser::calendarClicked);
    // A double click filled the fields already; Enter on a day the arrow keys reached did not.
    connect(calendar_, &QCalendarWidget::activated, this, [this] {
        calendarClicked();
        confirm();
    });
    giveOwnStyle(calendar_);
    calendar_->setAccessibleName(caption_->text());
    // Its table of days takes the keyboard: a screen reader reads the caption there too.
    if (auto* days = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")))
        days->setAccessibleName(caption_->text());
    // Made last, it still comes first for the Tab key: it stands above the fields.
    QWidget* previous = calendar_;
    for (QWidget* next :
         std::initializer_list<QWidget*>{yearEdit_, monthEdit_, dayEdit_, okButton_.label}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    calendar_->show();
    return calendar_;
}

// The three fields from a calendar date: two-digit day and month, four-digit year.
void DateChooser::showInFields(const QDate& day) {
    dayEdit_->setText(QString::fromStdString(twoDigits(day.day())));
    monthEdit_->setText(QString::fromStdString(twoDigits(day.month())));
    yearEdit_->setText(QStringLiteral("%1").arg(day.year(), 4, 10, QLatin1Char('0')));
}

void DateChooser::open() {
    // The calendar keeps the start-up day or the user's last pick, not the chart's day.
    showInFields(calendar()->selectedDate());
    calendar_->move((width() - calendar_->width()) / 2, calendar_->y());
    move((window_.width() - width()) / 2, (window_.height() - height()) / 2);
    raise();
    show();
    window_.takeFocus(this, calendar_);
}

void DateChooser::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Escape closes the chooser and the chart keeps its day.
    const auto close = [this] {
        hide();
        emit dayNotChosen();
    };
    if (!dialogKey(
            event, [this] { confirm(); }, close))
        Panel::keyPressEvent(event);
}

void DateChooser::calendarClicked() {
    showInFields(calendar_->selectedDate());
}

void DateChooser::confirm() {
    hide();
    DateTime chosen = 0;
    try {
        chosen = encodeFields({yearEdit_->text().toStdString(), monthEdit_->text().toStdString(),
                               dayEdit_->text().toStdString()});
    } catch (const std::exception& e) {
        emit dayInvalid(errorText(e));
        return;
    }
    emit dayChosen(chosen);
}

} // namespace ondulis
