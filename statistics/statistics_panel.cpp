// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics panel: the fifteen result grids, their options and their cell painting.
#include "statistics/statistics_panel.h"

#include <QPainter>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWindow>
#include <utility>

#include "language/language.h"
#include "model/clock.h"
#include "model/convert.h"
#include "powers/names.h"
#include "settings/settings_store.h"
#include "statistics/search.h"
#include "toolkit/access.h"
#include "toolkit/colors.h"
#include "toolkit/panel_host.h"

namespace ondulis {

namespace {

// Narrow enough for the longest title, "Phy+Int+Intui", in italic within the 90-pixel column.
QFont gridFont() {
    return pixelFont(QStringLiteral("Arial"), 13);
}

// dd/mm/yyyy, built straight into the string: some 7,700 of them per run.
QString dateText(DateTime t) {
    // The parts land at fixed places, day at 0, month at 3 and year at 6. openChartAt() cuts the
    // shown text at those same places, so the two must change together.
    const Ymd d = decodeDate(t);
    QChar c[10];
    // Writes the digits from the right and pads with zeros: put(3, 7, 2) sets c[4] to '7' and
    // then, with value down to 0, c[3] to '0'.
    auto put = [&c](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            c[at + i] = QChar(u'0' + value % 10);
    };
    put(0, d.day, 2);
    c[2] = u'/';
    put(3, d.month, 2);
    c[5] = u'/';
    put(6, d.year, 4);
    return QString(c, 10);
}

// The birthday the search starts from, or none when a field is no number or the birthday (or
// the search's end) is no calendar date.
std::optional<Ymd> searchableBirthday(const DateFields& fields) {
    try {
        const Ymd birthday{strToIntOrThrow(fields.year), strToIntOrThrow(fields.month),
                           strToIntOrThrow(fields.day)};
        searchEndDate(birthday);
        return birthday;
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

// At most five dates fit without a scroll bar: the narrower lists shrink to them.
void fitNarrowGrids(const std::array<StringGrid*, 15>& grids) {
    using enum ResultList;
    for (ResultList list :
         {PhysicalEmotionalIntellectual, EmotionalIntellectualIntuitive,
          PhysicalIntellectualIntuitive, PhysicalEmotionalIntuitive, AllTogether}) {
        StringGrid* g = grids[indexOf(list)];
        g->resize(g->rowCount() < 7 ? 92 : 107, g->height());
    }
}

// The days as day numbers: each grid makes a row's text when the row is drawn or read.
void keepDays(std::array<std::vector<std::int32_t>, 15>& days, const StatisticsLists& lists) {
    for (std::size_t i = 0; i < lists.dates.size(); ++i) {
        days[i].clear();
        days[i].shrink_to_fit();
        days[i].reserve(lists.dates[i].size());
        for (DateTime d : lists.dates[i])
            days[i].push_back(static_cast<std::int32_t>(dayNumber(d)));
    }
}

} // namespace

StatisticsPanel::StatisticsPanel(PanelHost& window)
    : Panel(&window, QStringLiteral("Panel10"), QRect(500, 34, 692, 464), QColor(0x7A, 0xB4, 0x7A)),
      window_(window) {
    hide();
    background_ = new PaintBox(this, QStringLiteral("PB2"), QRect(0, 0, 692, 464));
    background_->onPaint = [this](QPainter& p) {
        if (const QImage* picture = window_.sharedPicture(); run_.backgroundArmed && picture)
            p.drawImage(0, 0, *picture);
    };
    title_ = new Label(this, QStringLiteral("Label25"), QRect(0, 4, 692, 34), QString());
    title_->setCentred(true, false);
    title_->setFont(pixelFont(QStringLiteral("Arial Narrow"), 21));
    makeGrids();
    makeOptions();
    makeButtons();
    options_.colour();
}

void StatisticsPanel::makeGrids() {
    // Each list's grid, with the number its objectName has kept.
    struct GridPlace {
        ResultList list;
        int objectNumber;
        const char* title;
        int left;
        int top;
    };
    using enum ResultList;
    const GridPlace places[15] = {
        {Emotional, 1, QT_TR_NOOP("Emotion"), 123, 29},
        {Intellectual, 2, QT_TR_NOOP("Intellect"), 236, 29},
        {Physical, 3, QT_TR_NOOP("Physical"), 349, 29},
        {Intuitive, 4, QT_TR_NOOP("Intuitive"), 462, 29},
        {EmotionalIntellectual, 5, QT_TR_NOOP("Emo+Intel"), 10, 156},
        {PhysicalIntellectual, 8, QT_TR_NOOP("Phy+Intel"), 123, 156},
        {PhysicalIntuitive, 10, QT_TR_NOOP("Phys+Intui"), 236, 156},
        {PhysicalEmotional, 6, QT_TR_NOOP("Phys+Emo"), 349, 156},
        {IntellectualIntuitive, 9, QT_TR_NOOP("Intel+Intui"), 462, 156},
        {EmotionalIntuitive, 7, QT_TR_NOOP("Emo+Intui"), 575, 156},
        {PhysicalEmotionalIntellectual, 11, QT_TR_NOOP("Phy+Em+Int"), 67, 282},
        {PhysicalIntellectualIntuitive, 14, QT_TR_NOOP("Phy+Int+Intui"), 180, 282},
        {EmotionalIntellectualIntuitive, 13, QT_TR_NOOP("Em+Int+Intui"), 293, 282},
        {PhysicalEmotionalIntuitive, 15, QT_TR_NOOP("Phy+Em+Intui"), 406, 282},
        {AllTogether, 16, QT_TR_NOOP("All together"), 519, 282},
    };
    for (const GridPlace& g : places) {
        auto* grid = new StringGrid(this, QStringLiteral("StringGrid%1").arg(g.objectNumber),
                                    QRect(g.left, g.top, 107, 120), tr(g.title));
        grid->setToolTip(tr("Dbl Click to show the graphic"));
        grid->setFont(gridFont());
        grid->setTitleFont(gridFont());
        grid->onDrawCell = [this, grid, list = g.list](int, int row, const QRect& rect, int state) {
            drawResultCell(grid, list, row, rect, state);
        };
        connect(grid, &StringGrid::activated, this, [this, grid] { openChartAt(grid); });
        grid->itemName = [this, list = g.list](const QString& date) {
            return spokenDay(list, date);
        };
        grids_[indexOf(g.list)] = grid;
    }
}

void StatisticsPanel::makeOptions() {
    options_.box =
        new Panel(this, QStringLiteral("Panel13"), QRect(70, 409, 390, 48), colors::Silver);
    options_.box->setLoweredBevel(true);
    auto option = [](QAbstractButton* b, const char* name, const QRect& r, const QFont& f,
                     const QString& hint) {
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(r);
        b->setFont(f);
        b->setToolTip(hint);
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, colors::White);
        b->setPalette(p);
    };
    options_.fromToday = new QCheckBox(tr("From today (not birthday)"), options_.box);
    option(options_.fromToday, "CheckBox4", QRect(9, 3, 236, 18),
           pixelFont(QStringLiteral("Arial"), 16), tr("Calcul from today or from birthday"));
    options_.worstDays = new QCheckBox(tr("Show the worst days"), options_.box);
    option(options_.worstDays, "CheckBox2", QRect(9, 23, 236, 21),
           pixelFont(QStringLiteral("Sans"), 19), tr("Switch for bad or good days"));
    options_.person1 = new QRadioButton(options_.box);
    option(options_.person1, "RadioButton1", QRect(238, 2, 146, 24),
           pixelFont(QStringLiteral("Arial"), 16), QString());
    options_.person2 = new QRadioButton(options_.box);
    option(options_.person2, "RadioButton2", QRect(238, 24, 146, 20),
           pixelFont(QStringLiteral("Arial"), 16), QString());
    options_.person1->setChecked(true);
    options_.person1->hide();
    options_.person2->hide();
    connect(options_.worstDays, &QCheckBox::toggled, this, &StatisticsPanel::optionsChanged);
    connect(options_.fromToday, &QCheckBox::toggled, this, &StatisticsPanel::optionsChanged);
    connect(options_.person1, &QRadioButton::toggled, this, &StatisticsPanel::optionsChanged);

    progress_.banner =
        new Panel(this, QStringLiteral("Panel11"), QRect(60, 406, 577, 54), colors::Red);
    progress_.banner->setLoweredBevel(true);
    progress_.caption = new Label(progress_.banner, QStringLiteral("Panel11Caption"),
                                  QRect(0, 0, 577, 54), tr("Calculating..."));
    progress_.caption->setCentred(true, true);
    progress_.caption->setFont(pixelFont(QStringLiteral("Arial"), 29));
    progress_.caption->setTextColor(colors::White);
    progress_.banner->hide();
    // Read out as it changes, as a status line is.
    setAccessibleRole(progress_.caption, QAccessible::StatusBar);
}

void StatisticsPanel::makeButtons() {
    buttons_.chart = makePanelButton(this, 16, QRect(472, 426, 60, 25), tr("Graphic"),
                                     tr("Show the graphic level of powers..."));
    buttons_.setup = makePanelButton(this, 17, QRect(540, 426, 55, 25), tr("Setup"),
                                     tr("Setup your birthday..."));
    buttons_.ok =
        makePanelButton(this, 13, QRect(604, 426, 30, 25), tr("OK"), tr("Close the panel..."));
    frame_ = new ondulis::Shape(this, QStringLiteral("Shape3"));
    PanelHost* w = &window_;
    connect(buttons_.chart.label, &Label::clicked, this, [w] {
        if (!w->busy()) w->leaveFor(PanelId::Chart);
    });
    connect(buttons_.setup.label, &Label::clicked, this,
            [w] { w->leaveFor(PanelId::Setup, PanelId::Statistics); });
    connect(buttons_.ok.label, &Label::clicked, this, &StatisticsPanel::fadeOutOfView);
}

void StatisticsPanel::OptionControls::colour() {
    box->setColor(colors::Silver);
    for (QWidget* w : std::initializer_list<QWidget*>{person1, person2, worstDays, fromToday}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colors::Silver);
        w->setPalette(p);
    }
}

StringGrid* StatisticsPanel::grid(ResultList list) const {
    return grids_[indexOf(list)];
}

namespace {

// The look of one grid's cells: gradients top to bottom, and the text over them.
struct CellLook {
    // How the title row is filled: one gradient, two gradients one above the other, or three.
    // ThreeBands ignores title[], because drawResultCell() names those colours itself.
    enum class TitleFill { Plain, Halves, ThreeBands };
    TitleFill titleFill;
    QColor title[4]; // Plain: [0] -> [1]; Halves: [0] -> [1], then [2] -> [3]
    QColor titleText;
    bool titleBold;
    QColor selected[2];
    QColor selectedText;
    QColor other[2];
    QColor otherText;
};

const CellLook& cellLook(ResultList list) {
    using namespace colors;
    using F = CellLook::TitleFill;
    using enum ResultList;
    static const struct {
        ResultList list;
        CellLook look;
    } kLooks[] = {
        // clang-format off
        // list: title fill, title colours, title text, bold; selected; other rows
        {Emotional, {F::Plain, {Red, Black}, White, true,
                     {DarkRed, Black}, White, {Red, Black}, White}},
        {Intellectual, {F::Plain, {Yellow, Black}, White, true,
                        {Olive, Black}, White, {Yellow, Black}, White}},
        {Physical, {F::Plain, {Lime, Black}, White, true,
                    {Green, Black}, White, {Lime, Black}, White}},
        {Intuitive, {F::Plain, {Fuchsia, Black}, White, true,
                     {Purple, Black}, White, {Fuchsia, Black}, White}},
        {EmotionalIntellectual, {F::Plain, {Red, Yellow}, Black, false,
                                 {Olive, Red}, White, {Yellow, Red}, Black}},
        {PhysicalEmotional, {F::Plain, {Red, Lime}, White, false,
                             {Green, Red}, White, {Lime, Red}, White}},
        {EmotionalIntuitive, {F::Plain, {Red, Fuchsia}, Black, false,
                              {Fuchsia, Maroon}, White, {Fuchsia, Red}, White}},
        {PhysicalIntellectual, {F::Plain, {Lime, Yellow}, Black, false,
                                {Yellow, Green}, Black, {Yellow, Lime}, Black}},
        {IntellectualIntuitive, {F::Plain, {Fuchsia, Yellow}, Black, false,
                                 {Olive, Fuchsia}, White, {Yellow, Fuchsia}, Black}},
        {PhysicalIntuitive, {F::Plain, {Lime, Fuchsia}, White, false,
                             {Fuchsia, Green}, White, {Fuchsia, Lime}, White}},
        {PhysicalEmotionalIntellectual, {F::Halves, {Red, Yellow, Yellow, Lime}, Black, false,
                                         {Red, Lime}, White, {Red, Lime}, White}},
        {EmotionalIntellectualIntuitive, {F::Halves, {Red, Yellow, Yellow, Fuchsia}, Black, false,
                                          {Red, Purple}, White, {Red, Purple}, White}},
        {PhysicalIntellectualIntuitive, {F::Halves, {Yellow, Lime, Lime, Fuchsia}, Black, false,
                                         {Yellow, Purple}, White, {Yellow, Purple}, White}},
        {PhysicalEmotionalIntuitive, {F::Halves, {Fuchsia, Red, Red, Lime}, Black, false,
                                      {Fuchsia, Lime}, White, {Fuchsia, Lime}, White}},
        {AllTogether, {F::ThreeBands, {}, Black, false,
                       {Aqua, Fuchsia}, White, {Aqua, Fuchsia}, White}},
        // clang-format on
    };
    for (const auto& l : kLooks)
        if (l.list == list) return l.look;
    return kLooks[0].look;
}

void fill(QImage& image, int left, int top, int right, int bottom, const QColor& from,
          const QColor& to) {
    gradientFill(image, left, top, right, bottom, from, to, GradientDirection::Vertical);
}

} // namespace

void StatisticsPanel::Progress::report(const QString& text, const QColor& ground,
                                       const QColor& ink) {
    caption->setText(text);
    announceChange(caption);
    banner->setColor(ground);
    caption->setTextColor(ink);
}

void StatisticsPanel::coverControls(bool covered) {
    run_.computing = covered;
    emit computingChanged(covered);
    if (covered) {
        progress_.banner->show();
        progress_.banner->raise();
    } else {
        progress_.banner->hide();
    }
    // The run lets events through: the banner stops the mouse, and disabled, the options and
    // buttons under it take no key and refuse a screen reader's press or toggle. A control that
    // had the focus (the key that started the run) hands it to the panel, not to the next one.
    const QWidget* focused = window_.focusWidget();
    for (QWidget* c : std::initializer_list<QWidget*>{options_.box, buttons_.chart.panel,
                                                      buttons_.setup.panel, buttons_.ok.panel}) {
        if (covered && focused && c->isAncestorOf(focused)) setFocus(Qt::OtherFocusReason);
        c->setEnabled(!covered);
    }
}

void StatisticsPanel::compute() {
    run_.rerunRequested = false;
    computeOnce();
    while (std::exchange(run_.rerunRequested, false)) {
        updateTitle();
        computeOnce();
    }
}

void StatisticsPanel::computeOnce() {
    PanelHost& w = window_;
    progress_.report(tr("Preparing Calculation..."), colors::Red, colors::White);
    coverControls(true);
    w.repaint();
    run_.computed = true;

    const bool person1 = !chosen_.comparing || chosen_.person1;
    const std::optional<Ymd> birthday =
        searchableBirthday(person1 ? w.settings().birthday1() : w.settings().birthday2());
    for (StringGrid* g : grids_) {
        g->setRowCount(1);
        g->resize(107, g->height());
    }
    if (!birthday) {
        // Nothing to list: every grid keeps its title row only, and the run ends here.
        fitNarrowGrids(grids_);
        coverControls(false);
        w.warn(dateCheckText(kDateFormatWarning));
        return;
    }
    w.repaint();
    progress_.report(tr("Calculating Top Emotional..."), colors::Red, colors::White);
    w.repaint();
    const std::optional<DateTime> from =
        chosen_.fromToday ? std::optional<DateTime>(now()) : std::nullopt;
    keepDays(days_, searchDays(*birthday, chosen_.worstDays, from));
    showListsInTurn();
    fitNarrowGrids(grids_);
    coverControls(false);
}

void StatisticsPanel::showListsInTurn() {
    auto pass = [this](ResultList base, std::initializer_list<ResultList> combined,
                       std::initializer_list<StringGrid*> showFirst) {
        auto fillGrid = [this](ResultList list) {
            const std::size_t index = indexOf(list);
            grids_[index]->setRowSource(
                static_cast<int>(days_[index].size()), [this, index](int row) {
                    return dateText(
                        static_cast<DateTime>(days_[index][static_cast<std::size_t>(row - 1)]));
                });
        };
        fillGrid(base);
        for (ResultList list : combined)
            fillGrid(list);
        // The last date is the current row; the view shows the first dates.
        for (StringGrid* g : showFirst) {
            g->setRow(g->rowCount() - 1);
            g->setTopRow(1);
        }
    };
    using enum ResultList;
    pass(Emotional, {EmotionalIntellectual, EmotionalIntellectualIntuitive, EmotionalIntuitive},
         {grid(Emotional), grid(EmotionalIntellectual), grid(EmotionalIntuitive)});
    progress_.report(tr("Calculating Top Intellectual..."), colors::Yellow, colors::Black);
    window_.processEvents();
    pass(Intellectual, {IntellectualIntuitive}, {grid(Intellectual), grid(IntellectualIntuitive)});
    progress_.report(tr("Calculating Top Physical..."), colors::Lime, colors::Black);
    window_.processEvents();
    pass(Physical,
         {PhysicalIntellectualIntuitive, PhysicalEmotional, PhysicalEmotionalIntuitive,
          PhysicalEmotionalIntellectual, AllTogether, PhysicalIntellectual, PhysicalIntuitive},
         {grid(Physical), grid(PhysicalEmotional), grid(PhysicalIntellectual),
          grid(PhysicalIntuitive)});
    progress_.report(tr("Calculating Top Intuitive..."), colors::Purple, colors::White);
    window_.processEvents();
    pass(Intuitive, {}, {grid(Intuitive)});
}

QString StatisticsPanel::spokenDay(ResultList list, const QString& date) const {
    // In the order of ResultList.
    static const char* const kListNames[kResultListCount] = {
        QT_TR_NOOP("emotional"),
        QT_TR_NOOP("intellectual"),
        QT_TR_NOOP("physical"),
        QT_TR_NOOP("intuitive"),
        QT_TR_NOOP("emotional and intellectual"),
        QT_TR_NOOP("physical and emotional"),
        QT_TR_NOOP("emotional and intuitive"),
        QT_TR_NOOP("physical and intellectual"),
        QT_TR_NOOP("intellectual and intuitive"),
        QT_TR_NOOP("physical and intuitive"),
        QT_TR_NOOP("physical, emotional and intellectual"),
        QT_TR_NOOP("emotional, intellectual and intuitive"),
        QT_TR_NOOP("physical, intellectual and intuitive"),
        QT_TR_NOOP("physical, emotional and intuitive"),
        QT_TR_NOOP("all together"),
    };
    return tr("%1, %2, %3")
        .arg(date, tr(kListNames[indexOf(list)]), chosen_.worstDays ? tr("worst") : tr("best"));
}

void StatisticsPanel::keyPressEvent(QKeyEvent* event) {
    // Escape is the OK's key, and the OK is under the banner while a run is under way.
    if (event->key() == Qt::Key_Escape && run_.computing) return;
    if (event->key() != Qt::Key_Escape) {
        Panel::keyPressEvent(event);
        return;
    }
    fadeOutOfView();
}

void StatisticsPanel::updateTitle() {
    const QString name =
        shownName(!chosen_.comparing || chosen_.person1 ? window_.settings().name1()
                                                        : window_.settings().name2());
    if (chosen_.worstDays) {
        title_->setTextColor(colors::Red);
        title_->setText(tr("The worst days of %1").arg(name));
    } else {
        title_->setTextColor(colors::White);
        title_->setText(tr("The best days of %1").arg(name));
    }
    setAccessibleName(title_->text());
}

void StatisticsPanel::showPanel() {
    PanelHost& w = window_;
    w.processEvents();
    w.beginShowing(this);
    w.resize(692, 464);
    move(0, 0);
    raise();
    show();
    for (QWidget* c : std::initializer_list<QWidget*>{options_.person1, options_.person2,
                                                      options_.fromToday, options_.worstDays}) {
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, colors::White);
        c->setPalette(p);
    }
    chosen_.comparing = w.settings().comparing();
    if (chosen_.comparing) {
        options_.person1->setText(shownName(w.settings().name1()));
        options_.person2->setText(shownName(w.settings().name2()));
        options_.box->setGeometry(70, options_.box->y(), 390, options_.box->height());
        options_.person1->show();
        options_.person2->show();
    } else {
        options_.box->setGeometry(140, options_.box->y(), 254, options_.box->height());
        options_.person1->hide();
        options_.person2->hide();
    }
    updateTitle();
    w.centre();
    w.makeSharedPicture(w.width(), w.height());
    run_.backgroundArmed = false;
    paintFiveBands(*w.sharedPicture(), w.width(), w.height());
    frame_->place(1, 1, w.width() - 2, w.height() - 2);
    w.processEvents();
    if (!run_.computed) {
        // First opening: shown at once, so that the banner can report the run.
        w.fade().setAlphaBlendValue(255);
        w.show();
        run_.backgroundArmed = true;
        // A repaint paints nothing until the display has mapped the window.
        QDeadlineTimer mapped(500);
        while (w.windowHandle() && !w.windowHandle()->isExposed() && !mapped.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        w.repaint();
        // A window already on screen (another panel was shown) and resized here does not
        // repaint its children from a repaint of its own: the paint box gets its own.
        background_->repaint();
        compute();
        // A screen reader lands in the first list.
        w.takeFocus(this, screenReaderListening() ? grid(ResultList::Emotional) : nullptr);
    } else {
        w.fade().setAlphaBlendValue(0);
        w.fade().setDirection(FadeDirection::In);
        if (!w.isVisible()) w.show();
        run_.backgroundArmed = true;
        w.repaint();
        background_->repaint();
        // A screen reader lands in the first list.
        w.takeFocus(this, screenReaderListening() ? grid(ResultList::Emotional) : nullptr);
        w.fade().timer().setEnabled(true);
    }
}

void StatisticsPanel::fadeOutOfView() {
    window_.leaveFor(PanelId::None);
}

void StatisticsPanel::optionsChanged() {
    PanelHost& w = window_;
    chosen_.person1 = options_.person1->isChecked();
    chosen_.worstDays = options_.worstDays->isChecked();
    chosen_.fromToday = options_.fromToday->isChecked();
    // Never a run inside a run: the change is computed once the run under way has ended.
    if (run_.computing) {
        run_.rerunRequested = true;
        return;
    }
    w.processEvents();
    updateTitle();
    w.processEvents();
    progress_.banner->raise();
    compute();
    // Run from the birthday setup's OK the panel is hidden and the grid cannot take the focus.
    if (grid(ResultList::Emotional)->isVisible()) grid(ResultList::Emotional)->setFocus();
    w.processEvents();
}

void StatisticsPanel::openChartAt(StringGrid* grid) {
    // A list being filled has no day to open yet.
    if (grid->rowCount() == 1 || run_.computing) return;
    window_.guarded([&] {
        const QString text =
            QString::fromStdString(trimBlanks(grid->cell(grid->row()).toStdString()));
        const int year = strToIntOrThrow(text.mid(6, 4).toStdString());
        const int month = strToIntOrThrow(text.mid(3, 2).toStdString());
        const int day = strToIntOrThrow(text.mid(0, 2).toStdString());
        emit chartWantedAt(encodeDate(year, month, day));
    });
}

void StatisticsPanel::drawResultCell(StringGrid* grid, ResultList list, int row, const QRect& rect,
                                     int state) {
    const CellLook& look = cellLook(list);
    StringGrid::Canvas& c = grid->canvas();
    QImage& image = *c.image;
    c.style = window_.state().canvasTextStyle;
    const int left = rect.left(), top = rect.top();
    const int right = left + rect.width(), bottom = top + rect.height();
    if (row == 0) {
        c.textColor = look.titleText;
        c.font.setBold(look.titleBold);
        c.font.setItalic(true);
        // The title cell begins at 0, 0 of the grid.
        switch (look.titleFill) {
        case CellLook::TitleFill::Plain:
            fill(image, left, top, right, bottom, look.title[0], look.title[1]);
            break;
        case CellLook::TitleFill::Halves:
            fill(image, 0, 0, right, bottom / 2, look.title[0], look.title[1]);
            fill(image, 0, bottom / 2, right, bottom, look.title[2], look.title[3]);
            break;
        case CellLook::TitleFill::ThreeBands:
            fill(image, 0, 0, right, bottom / 3, colors::Red, colors::Yellow);
            fill(image, 0, bottom / 3, right, bottom, colors::Yellow, colors::Lime);
            fill(image, 0, (2 * bottom) / 3, right, bottom, colors::Lime, colors::Fuchsia);
            break;
        }
    } else if (state & (StringGrid::Selected | StringGrid::Focused)) {
        c.textColor = look.selectedText;
        c.font.setBold(false);
        c.font.setItalic(true);
        fill(image, left, top, right, bottom, look.selected[0], look.selected[1]);
    } else {
        c.font.setBold(false);
        c.font.setItalic(false);
        c.textColor = look.otherText;
        fill(image, left, top, right, bottom, look.other[0], look.other[1]);
    }
}

} // namespace ondulis
