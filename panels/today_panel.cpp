// SPDX-License-Identifier: GPL-3.0-or-later
// Today's power: four bars with their percentages, for one or two persons.
#include "panels/today_panel.h"

#include <QKeyEvent>
#include <QPainter>

#include "language/language.h"
#include "model/cycles.h"
#include "powers/names.h"
#include "settings/settings_store.h"
#include "toolkit/colors.h"
#include "toolkit/panel_host.h"

namespace ondulis {

TodayPanel::TodayPanel(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel5"), QRect(10, 10, 655, 300), QColor(0xB6, 0xD1, 0xB7)),
      window_(window) {
    hide();
    background_ = new PaintBox(this, QStringLiteral("PaintBoxabout"), QRect(0, 0, 655, 300));
    background_->onPaint = [this](QPainter& p) {
        if (const QImage* picture = window_.sharedPicture()) p.drawImage(0, 0, *picture);
    };
    heading_ = new Label(this, QStringLiteral("Label2"), QRect(1, 3, 650, 18), QString());
    showHeading();
    heading_->setCentred(true, false);
    heading_->setFont(pixelFont(QStringLiteral("Arial"), 16, true));
    heading_->setTextColor(colors::White);
    auto nameLabel = [this](const char* name, const QString& caption) {
        auto* l = new Label(this, QString::fromUtf8(name), QRect(0, 19, 150, 18), caption);
        l->setCentred(true, false);
        l->setFont(pixelFont(QStringLiteral("Arial Narrow"), 16));
        l->setTextColor(colors::White);
        return l;
    };
    cycleNames_ = {
        nameLabel("Labelemo9", tr("Emotional")), nameLabel("Labelemo13", tr("Intellectual")),
        nameLabel("Labelemo14", tr("Physical")), nameLabel("Labelemo15", tr("Intuitive"))};
    auto valueLabel = [this](const char* name) {
        auto* l = new Label(this, QString::fromUtf8(name), QRect(0, 150, 150, 82),
                            QStringLiteral("Emo:100%"));
        l->setCentred(true, false);
        l->setFont(pixelFont(QStringLiteral("Arial Narrow"), 21));
        l->setTextColor(colors::White);
        return l;
    };
    // Created in this order; each person's four are the cycles in order.
    Label* const emotional1 = valueLabel("Labelemo");
    Label* const emotional2 = valueLabel("Labelemo10");
    Label* const intellectual1 = valueLabel("Labelemo11");
    Label* const intellectual2 = valueLabel("Labelemo12");
    Label* const physical1 = valueLabel("Labelemo16");
    Label* const physical2 = valueLabel("Labelemo17");
    Label* const intuitive1 = valueLabel("Labelemo18");
    Label* const intuitive2 = valueLabel("Labelemo19");
    person1Values_ = {emotional1, intellectual1, physical1, intuitive1};
    person2Values_ = {emotional2, intellectual2, physical2, intuitive2};
    frame_ = new ondulis::Shape(this, QStringLiteral("Shape2"));
    graphicButton_ = makePanelButton(this, 9, QRect(189, 263, 97, 28), tr("Graphic"),
                                     tr("Show the graphic level of powers..."));
    statisticsButton_ =
        makePanelButton(this, 14, QRect(293, 263, 48, 28), tr("Stat"), tr("Show statistics"));
    setupButton_ = makePanelButton(this, 10, QRect(352, 263, 58, 28), tr("Setup"),
                                   tr("Setup your birthday..."));
    okButton_ =
        makePanelButton(this, 8, QRect(420, 263, 39, 28), tr("OK"), tr("Close the window..."));
    PanelHost* w = &window;
    connect(graphicButton_.label, &Label::clicked, this, [w] {
        if (!w->busy()) w->leaveFor(PanelId::Chart);
    });
    connect(statisticsButton_.label, &Label::clicked, this,
            [w] { w->leaveFor(PanelId::Statistics); });
    connect(setupButton_.label, &Label::clicked, this,
            [w] { w->leaveFor(PanelId::Setup, PanelId::Today); });
    connect(okButton_.label, &Label::clicked, this, [w] { w->leaveFor(PanelId::None); });
}

void TodayPanel::showHeading() {
    const SharedState& s = window_.state();
    // Empty until the first computation wrote it.
    heading_->setText(s.report.day != 0 ? s.report.heading() : QString());
}

namespace {

constexpr int kColumnLeft[4] = {10, 170, 330, 490}; // left edge of each column's well
constexpr int kWellTop = 40;
constexpr int kWellBottom = 240; // exclusive; the well is 200 pixels high, 2 per percent

// The first six characters as typed; a pair of surrogates counts as one character.
QString firstSix(const QString& name) {
    qsizetype end = 0;
    for (int n = 0; n < 6 && end < name.size(); ++n)
        end += (name.at(end).isHighSurrogate() && end + 1 < name.size() &&
                name.at(end + 1).isLowSurrogate())
                   ? 2
                   : 1;
    return name.left(end);
}

// A bar of the given power standing in the well, with a black line over its top row.
void paintBar(QImage& image, int left, int right, int power, const QColor& color) {
    const int b = power * 200 / 100;
    if (b <= 0) return;
    gradientFill(image, left, kWellBottom - b, right, kWellBottom, color, colors::Black,
                 GradientDirection::Vertical);
    gradientFill(image, left, kWellBottom - b, right, kWellBottom - b + 1, colors::Black,
                 colors::Black, GradientDirection::Vertical);
}

} // namespace

void TodayPanel::showPanel() {
    PanelHost& w = window_;
    hide();
    w.beginShowing(this);
    w.resize(655, 284);
    okButton_.panel->move(okButton_.panel->x(), 245);
    for (const PanelButton& b : {graphicButton_, setupButton_, statisticsButton_})
        b.panel->move(b.panel->x(), okButton_.panel->y());
    setGeometry(0, 0, w.width(), w.height());
    background_->setGeometry(0, 0, width(), height());

    w.makeSharedPicture(w.width(), w.height());
    QImage& canvas = *w.sharedPicture();
    paintFiveBands(canvas, background_->width(), background_->height());

    // The powers of the last computation, the names and the comparison as they are set.
    const SettingsStore& settings = w.settings();
    const bool compare = settings.comparing();
    const auto& p1 = w.state().report.person1.value;
    const auto& p2 = w.state().report.person2.value;
    const QString name1 = firstSix(settings.name1());
    const QString name2 = firstSix(settings.name2());
    for (std::size_t c = 0; c < 4; ++c) {
        const int x0 = kColumnLeft[c];
        gradientFill(canvas, x0 - 1, kWellTop - 1, x0 + 151, kWellBottom + 1, colors::White,
                     colors::White, GradientDirection::Vertical);
        gradientFill(canvas, x0, kWellTop, x0 + 150, kWellBottom, colors::Silver, colors::Black,
                     GradientDirection::Vertical);
        cycleNames_[c]->setGeometry(x0, 19, 150, cycleNames_[c]->height());
        Label* const value1 = person1Values_[c];
        Label* const value2 = person2Values_[c];
        if (!compare) {
            paintBar(canvas, x0, x0 + 150, p1[c], colors::Person1[c]);
            value2->hide();
            value1->setGeometry(x0, 150, 150, value1->height());
            value1->setText(QString::number(p1[c]) + QLatin1Char('%'));
            continue;
        }
        paintBar(canvas, x0, x0 + 74, p1[c], colors::Person1[c]);
        value1->setGeometry(x0, 150, 75, value1->height());
        value1->setText(name1 + QStringLiteral("\r\n") + QString::number(p1[c]) + QLatin1Char('%'));
        paintBar(canvas, x0 + 76, x0 + 150, p2[c], colors::Person2[c]);
        // The intellectual column's second label stands two pixels left of its bar.
        const int left2 = c == Intellectual ? 244 : x0 + 76;
        value2->setGeometry(left2, 150, 75, value2->height());
        value2->setText(name2 + QStringLiteral("\r\n") + QString::number(p2[c]) + QLatin1Char('%'));
        value2->show();
    }
    frame_->place(1, 1, w.width() - 2, w.height() - 2);
    nameValues(compare);
    show();
    w.fadeIn(this);
}

void TodayPanel::nameValues(bool compare) {
    const auto& p1 = window_.state().report.person1.value;
    const auto& p2 = window_.state().report.person2.value;
    const QString name1 = shownName(window_.settings().name1());
    const QString name2 = shownName(window_.settings().name2());
    QStringList values;
    for (std::size_t c = 0; c < 4; ++c) {
        const QString cycle = cycleNames_[c]->text();
        QString value1, value2;
        if (compare) {
            value1 = tr("%1, %2: %3 %").arg(cycle, name1).arg(p1[c]);
            value2 = tr("%1, %2: %3 %").arg(cycle, name2).arg(p2[c]);
        } else {
            value1 = tr("%1: %2 %").arg(cycle).arg(p1[c]);
        }
        person1Values_[c]->setAccessibleName(value1);
        person2Values_[c]->setAccessibleName(value2);
        values << value1;
        if (compare) values << value2;
    }
    setAccessibleName(heading_->text());
    setAccessibleDescription(values.join(QStringLiteral("; ")));
}

void TodayPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        Panel::keyPressEvent(event);
        return;
    }
    window_.leaveFor(PanelId::None);
}

} // namespace ondulis
