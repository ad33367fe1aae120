// SPDX-License-Identifier: GPL-3.0-or-later
// The chart panel: drawing the curves around the chart's day, and moving that day.
#include "chart/chart_panel.h"

#include <QPainter>

#include <QFontMetrics>
#include <QKeyEvent>

#include "chart/chart_drawing.h"
#include "language/language.h"
#include "model/clock.h"
#include "model/convert.h"
#include "model/cycles.h"
#include "powers/names.h"
#include "settings/settings_store.h"
#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "toolkit/panel_host.h"

namespace ondulis {

namespace {

QString dateText(DateTime t) {
    return QString::fromStdString(formatDate(t));
}

// Changes a caption only when it differs: an unchanged label is not laid out or repainted.
bool setCaption(Label* label, const QString& text) {
    if (label->text() == text) return false;
    label->setText(text);
    return true;
}

} // namespace

ChartPanel::ChartPanel(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel2"), QRect(38, 10, 886, 857), colors::Gray),
      window_(window) {
    hide();
    plot_ = new PaintBox(this, QStringLiteral("PB1"), QRect(4, 52, 804, 340));
    // The picture at (0, 0). The box paints all of itself, so the panel under it is not filled
    // first on every animation tick.
    plot_->setAttribute(Qt::WA_OpaquePaintEvent);
    plot_->onPaint = [this](QPainter& p) {
        const QImage* picture = window_.sharedPicture();
        if (!picture || picture->deviceIndependentSize().width() < plot_->width() ||
            picture->deviceIndependentSize().height() < plot_->height())
            p.fillRect(plot_->rect(), colors::Black);
        if (picture) p.drawImage(0, 0, *picture);
    };
    // A click on the chart stops an animation and does nothing else.
    connect(plot_, &PaintBox::clicked, this, &ChartPanel::stopAnimation);
    // The keyboard reaches the plot, so a screen reader can read its description.
    plot_->setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(plot_, QAccessible::Chart);
    // Made in stacking order: the name labels stand over the legend boxes.
    makeTexts();
    makeLegend();
    makeNameLabels();
    makeButtons();
    connectButtons();
    animationTimer_ = new Timer(&window_, QStringLiteral("Timer4"), 30);
    connect(animationTimer_, &Timer::timeout, this, &ChartPanel::animationStep);
    setColor(colors::Black);
}

void ChartPanel::makeTexts() {
    title_ = new Label(this, QStringLiteral("Label6"), QRect(0, 2, 812, 22), QString());
    title_->setCentred(true, false);
    title_->setFont(pixelFont(QStringLiteral("Sans"), 16));
    title_->setTextColor(colors::White);
    dayLabel_ = new Label(this, QStringLiteral("Label22"), QRect(370, 36, 80, 16), QString());
    dayLabel_->setFont(pixelFont(QStringLiteral("Sans"), 13));
    dayLabel_->setTextColor(colors::Aqua);
}

void ChartPanel::makeLegend() {
    struct Legend {
        const char* name;
        const char* caption;
        QColor ground;
        QColor text;
        QRect bounds; // person 2's boxes are always as tall as with two persons
    };
    const Legend legends[8] = {
        {"Labelemo1", QT_TR_NOOP("-EMOTIONAL-"), colors::Red, colors::Black, QRect(49, 26, 90, 18)},
        {"Labelemo2", QT_TR_NOOP("-INTELLECT-"), colors::Yellow, colors::Black,
         QRect(233, 26, 90, 18)},
        {"Labelemo3", QT_TR_NOOP("-PHYSICAL-"), colors::Lime, colors::Black,
         QRect(487, 26, 90, 18)},
        {"Labelemo4", QT_TR_NOOP("-INTUITIVE-"), colors::Fuchsia, colors::Black,
         QRect(671, 26, 90, 18)},
        {"Labelemo5", QT_TR_NOOP("-EMOTIONAL-"), colors::Maroon, colors::Silver,
         QRect(96, 22, 90, 28)},
        {"Labelemo6", QT_TR_NOOP("-INTELLECT-"), colors::Olive, colors::Silver,
         QRect(280, 22, 90, 28)},
        {"Labelemo7", QT_TR_NOOP("-PHYSICAL-"), colors::Green, colors::Silver,
         QRect(534, 22, 90, 28)},
        {"Labelemo8", QT_TR_NOOP("-INTUITIVE-"), colors::Purple, colors::Silver,
         QRect(718, 22, 90, 28)},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        const Legend& l = legends[i];
        auto* box = new Label(this, QString::fromUtf8(l.name), l.bounds, tr(l.caption));
        box->setCentred(true, false);
        box->setFont(pixelFont(QStringLiteral("Sans"), 13));
        box->setBackground(l.ground);
        box->setTextColor(l.text);
        (i < 4 ? person1Legend_[i] : person2Legend_[i - 4]) = box;
    }
}

void ChartPanel::makeNameLabels() {
    struct NameLabel {
        Label** label;
        const char* name;
        QColor text;
        int left;
    };
    const NameLabel names[8] = {
        {&person1Names_[0], "Labelemo20", colors::Black, 49},
        {&person1Names_[1], "Labelemo22", colors::Black, 233},
        {&person1Names_[2], "Labelemo24", colors::Black, 487},
        {&person1Names_[3], "Labelemo25", colors::Black, 671},
        {&person2Names_[0], "Labelemo21", colors::White, 96},
        {&person2Names_[1], "Labelemo23", colors::White, 280},
        {&person2Names_[2], "Labelemo26", colors::White, 534},
        {&person2Names_[3], "Labelemo27", colors::White, 718},
    };
    for (const NameLabel& n : names) {
        auto* label =
            new Label(this, QString::fromUtf8(n.name), QRect(n.left, 34, 90, 16), QString());
        label->setCentred(true, false);
        label->setFont(pixelFont(QStringLiteral("Sans"), 13));
        label->setTextColor(n.text);
        *n.label = label;
    }
}

void ChartPanel::makeButtons() {
    struct ButtonPlace {
        PanelButton* button;
        int number;
        int left;
        int width;
        const char* caption;
        const char* hint;
    };
    const ButtonPlace buttons[10] = {
        {&buttons_.ok, 2, 596, 27, QT_TR_NOOP("OK"), QT_TR_NOOP("Close the window...")},
        {&buttons_.chooseDate, 3, 358, 87, QT_TR_NOOP("Choose Date"),
         QT_TR_NOOP("Choose a date...")},
        {&buttons_.today, 5, 450, 45, QT_TR_NOOP("Today"), QT_TR_NOOP("Today reference...")},
        {&buttons_.back30, 6, 276, 35, "- 30", QT_TR_NOOP("30 days before...")},
        {&buttons_.forward30, 7, 316, 35, "+ 30", QT_TR_NOOP("30 days after...")},
        {&buttons_.setup, 11, 543, 45, QT_TR_NOOP("Setup"), QT_TR_NOOP("Setup your birthday...")},
        {&buttons_.statistics, 15, 501, 35, QT_TR_NOOP("Stat"), QT_TR_NOOP("Show statistics")},
        {&buttons_.forward, 21, 234, 35, ">", QT_TR_NOOP("Animate >")},
        {&buttons_.backward, 22, 193, 35, "<", QT_TR_NOOP("< Animate ")},
        {&buttons_.stop, 23, 152, 35, QT_TR_NOOP("stop"), QT_TR_NOOP("Stop animation")},
    };
    for (const ButtonPlace& b : buttons)
        *b.button = makePanelButton(this, b.number, QRect(b.left, 397, b.width, 24), tr(b.caption),
                                    tr(b.hint));
    buttons_.stop.panel->hide();
    // The Tab key follows the row from left to right, after the plot.
    QWidget* previous = plot_;
    for (PanelButton* b : {&buttons_.stop, &buttons_.backward, &buttons_.forward, &buttons_.back30,
                           &buttons_.forward30, &buttons_.chooseDate, &buttons_.today,
                           &buttons_.statistics, &buttons_.setup, &buttons_.ok}) {
        QWidget::setTabOrder(previous, b->label);
        previous = b->label;
    }
}

void ChartPanel::connectButtons() {
    frame_ = new ondulis::Shape(this, QStringLiteral("Shape1"));
    connect(buttons_.ok.label, &Label::clicked, this, &ChartPanel::fadeOutOfView);
    connect(buttons_.chooseDate.label, &Label::clicked, this, &ChartPanel::openDateChooser);
    connect(buttons_.today.label, &Label::clicked, this, &ChartPanel::backToToday);
    connect(buttons_.back30.label, &Label::clicked, this, &ChartPanel::stepBack30Days);
    connect(buttons_.forward30.label, &Label::clicked, this, &ChartPanel::stepForward30Days);
    connect(buttons_.setup.label, &Label::clicked, this,
            [this] { window_.leaveFor(PanelId::Setup, PanelId::Chart); });
    connect(buttons_.statistics.label, &Label::clicked, this,
            [this] { window_.leaveFor(PanelId::Statistics); });
    connect(buttons_.forward.label, &Label::clicked, this, &ChartPanel::runForward);
    connect(buttons_.backward.label, &Label::clicked, this, &ChartPanel::runBackward);
    connect(buttons_.stop.label, &Label::clicked, this, &ChartPanel::stopAndHideStopButton);
}

void ChartPanel::endAnimation() {
    animation_ = ChartAnimation::Stopped;
    animationTimer_->setEnabled(false);
}

void ChartPanel::drawChart() {
    PanelHost& w = window_;
    // The picture belongs to the panel being shown: with the chart hidden it is another's.
    if (isHidden()) return;
    // Both birthdays are converted before anything is replaced, so that a damaged one leaves
    // the picture, the labels and the screen as they were.
    const bool compare = w.settings().comparing();
    const DateTime birthday1 = encodeFields(w.settings().birthday1());
    const DateTime birthday2 = compare ? encodeFields(w.settings().birthday2()) : 0;

    // Made at the size the plot gets below, which is always the chart's.
    w.makeSharedPicture(chart::kWidth, chart::kHeight);
    plot_->resize(plot_->width(), chart::kHeight);
    w.processEvents();
    // Handlers run in that pass. A nested drawing leaves its own picture, which is drawn on
    // from here (always fetched afresh). The end of a fade-out or another panel's show routine
    // may have closed the chart and released the picture or made its own: then there is
    // nothing of the chart's left to draw on.
    if (!w.sharedPicture() || isHidden()) return;
    plot_->move(4, plot_->y());
    plot_->resize(chart::kWidth, plot_->height());
    // The panel needs no double buffering: widgets always paint through a back buffer.
    plot_->move(plot_->x(), 52);

    const DateTime day = w.state().chartDay;
    chart::paintAxes(*w.sharedPicture(), day, chart::kOffset, w.state().canvasTextStyle.opaque);

    const QString name1 = shownTrimmedName(w.settings().name1());
    const QString name2 = shownTrimmedName(w.settings().name2());
    const QString from = dateText(day - chart::kSideDays);
    const QString to = dateText(day + chart::kSideDays);
    // The texts are set once, to what both persons' steps leave: a label set twice in one
    // drawing would be laid out and repainted twice on every animation tick.
    setCaption(title_, compare
                           ? tr("Biorhythm from %1 to %2 of %3 and %4").arg(from, to, name1, name2)
                           : tr("Biorhythm from %1 to %2 of %3").arg(from, to, name1));
    for (Label* l : person1Names_)
        setCaption(l, compare ? name1 : QString());
    for (Label* l : person2Names_)
        setCaption(l, name2);
    if (setCaption(dayLabel_, dateText(day))) dayLabel_->adjustSize();

    chart::paintCurves(*w.sharedPicture(), day, birthday1, colors::Person1, chart::kOffset);
    if (compare)
        chart::paintCurves(*w.sharedPicture(), day, birthday2, colors::Person2, chart::kOffset);
    plot_->update();
    // A running animation is read when it stops, not on every day it passes.
    if (animation_ == ChartAnimation::Stopped) describePlot(birthday1, compare, birthday2);
}

void ChartPanel::describePlot(DateTime birthday1, bool compare, DateTime birthday2) {
    const DateTime day = window_.state().chartDay;
    auto powersOf = [day](const QString& name, DateTime birthday) {
        const Powers p = powersOn(birthday, day);
        return tr("%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %")
            .arg(name)
            .arg(p.value[0])
            .arg(p.value[1])
            .arg(p.value[2])
            .arg(p.value[3]);
    };
    QString description = tr("Powers on %1.").arg(dateText(day)) + QLatin1Char(' ') +
                          powersOf(shownTrimmedName(window_.settings().name1()), birthday1) +
                          QLatin1Char('.');
    if (compare)
        description += QLatin1Char(' ') +
                       powersOf(shownTrimmedName(window_.settings().name2()), birthday2) +
                       QLatin1Char('.');
    // Each sends its change to a screen reader when it differs.
    if (plot_->accessibleName() != title_->text()) plot_->setAccessibleName(title_->text());
    if (plot_->accessibleDescription() != description) {
        plot_->setAccessibleDescription(description);
        // A screen reader does not read a description that changes: the new day is said.
        if (isVisible() && window()->isActiveWindow()) announce(plot_, description);
    }
    if (accessibleName() != title_->text()) setAccessibleName(title_->text());
}

// A drawing that cannot be made (a damaged birthday) leaves the chart as it was: the day goes
// back, any animation stops and the error is shown.
bool ChartPanel::redraw(DateTime previous) {
    try {
        drawChart();
        return true;
    } catch (const std::exception& e) {
        window_.state().chartDay = previous;
        animation_ = ChartAnimation::Stopped;
        window_.reportError(errorText(e));
        return false;
    }
}

void ChartPanel::showPanel() {
    PanelHost& w = window_;
    // A running animation goes on: the chart is shown again where it is.
    w.fade().setAlphaBlendValue(0);
    w.pause(10);

    const bool two = w.settings().comparing();
    static constexpr int kLeftsOne[4] = {49, 233, 487, 671};
    static constexpr int kLeftsTwo[4] = {4, 188, 442, 626};
    for (std::size_t c = 0; c < 4; ++c) {
        const int left = two ? kLeftsTwo[c] : kLeftsOne[c];
        person1Legend_[c]->setGeometry(left, two ? 22 : 26, person1Legend_[c]->width(),
                                       two ? 28 : 18);
        person1Names_[c]->move(left, person1Names_[c]->y());
    }
    for (Label* l : person2Legend_)
        l->setVisible(two);
    for (Label* l : person2Names_)
        l->setVisible(two);

    buttons_.back30.panel->move(buttons_.back30.panel->x(), 395);
    for (const PanelButton& b :
         {buttons_.chooseDate, buttons_.today, buttons_.forward30, buttons_.ok, buttons_.setup,
          buttons_.statistics, buttons_.stop, buttons_.backward, buttons_.forward})
        b.panel->move(b.panel->x(), buttons_.back30.panel->y());

    w.beginShowing(this);

    w.resize(812, 430);
    title_->setGeometry(0, title_->y(), w.width(), title_->height());
    // The title changes on every animation tick. Limited to its line of text, its repaint
    // stays clear of the legend boxes that start just under it.
    title_->setMask(QRegion(0, 0, title_->width(),
                            std::min(title_->height(), QFontMetrics(title_->font()).height())));
    w.centre();

    setGeometry(0, 0, w.width(), w.height());
    raise();
    show();

    try {
        drawChart();
    } catch (const std::exception& e) {
        // The window is not shown and no fade-in starts.
        w.reportError(errorText(e));
        return;
    }
    // Another panel's show routine ran inside the drawing: that panel has the window now.
    if (isHidden()) return;

    frame_->place(1, 1, w.width() - 2, w.height() - 2);

    w.fade().setAlphaBlendValue(0);
    w.processEvents();
    w.fade().setDirection(FadeDirection::In);
    w.show();
    // A screen reader lands on the plot and reads its day.
    w.takeFocus(this, screenReaderListening() ? plot_ : nullptr);
    plot_->update();
    w.fade().timer().setEnabled(true);
}

void ChartPanel::stepBack30Days() {
    stopAnimation();
    window_.processEvents();
    const DateTime previous = window_.state().chartDay;
    window_.state().chartDay -= 30;
    redraw(previous);
}

void ChartPanel::stepForward30Days() {
    stopAnimation();
    window_.processEvents();
    const DateTime previous = window_.state().chartDay;
    window_.state().chartDay += 30;
    redraw(previous);
}

void ChartPanel::backToToday() {
    stopAnimation();
    window_.processEvents();
    const DateTime previous = window_.state().chartDay;
    window_.state().chartDay = now();
    redraw(previous);
}

void ChartPanel::showDay(DateTime day) {
    const DateTime previous = window_.state().chartDay;
    window_.state().chartDay = day;
    redraw(previous);
}

void ChartPanel::openDateChooser() {
    stopAnimation();
    window_.processEvents();
    emit dateChooserWanted();
}

void ChartPanel::runForward() {
    buttons_.stop.panel->show();
    animation_ = ChartAnimation::Forward;
    animationTimer_->setEnabled(true);
}

void ChartPanel::runBackward() {
    buttons_.stop.panel->show();
    animation_ = ChartAnimation::Backward;
    animationTimer_->setEnabled(true);
}

// The timer stays on; its next tick finds the animation stopped and ends it.
void ChartPanel::stopAndHideStopButton() {
    stopAnimation();
    buttons_.stop.panel->hide();
}

void ChartPanel::animationStep() {
    animationTimer_->setEnabled(false);
    // A stop clicked during this pass already prevents this tick's step.
    window_.processEvents();
    // Another panel took the window during the pass: the animation ends with the chart.
    if (isHidden()) {
        stopAnimation();
        return;
    }
    DateTime& day = window_.state().chartDay;
    const DateTime previous = day;
    if (animation_ == ChartAnimation::Forward) day += 1;
    if (animation_ == ChartAnimation::Backward) day -= 1;
    if (animation_ != ChartAnimation::Stopped && redraw(previous))
        animationTimer_->setEnabled(true);
    else if (animation_ == ChartAnimation::Stopped)
        // The animation ended: the plot is read at the day it stopped on.
        guardedDescribe();
}

void ChartPanel::guardedDescribe() {
    try {
        const bool compare = window_.settings().comparing();
        describePlot(encodeFields(window_.settings().birthday1()), compare,
                     compare ? encodeFields(window_.settings().birthday2()) : 0);
    } catch (const std::exception&) {
        // A birthday that is no date has no powers to read; the drawing reported it already.
    }
}

void ChartPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        fadeOutOfView();
        break;
    case Qt::Key_PageUp:
        stepBack30Days();
        break;
    case Qt::Key_PageDown:
        stepForward30Days();
        break;
    case Qt::Key_Home:
        backToToday();
        break;
    default:
        Panel::keyPressEvent(event);
        break;
    }
}

void ChartPanel::fadeOutOfView() {
    window_.leaveFor(PanelId::None);
}

} // namespace ondulis
