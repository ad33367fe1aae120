// The statistics panel: the fifteen result grids, their options and their cell painting.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include "app/tondulism.h"
#include "app/toolkit/colors.h"
#include "app/toolkit/names.h"
#include "model/clock.h"
#include "model/convert.h"
#include "statistics/search.h"

namespace ondulis {

namespace {

// Narrow enough for the longest title, "Phy+Int+Intui", in italic within the 90-pixel column.
QFont gridFont() {
    return pixelFont(QStringLiteral("Arial"), 13);
}

struct GridHandlers {
    int number;
    void (Tondulism::*draw)(int, int, const QRect&, int);
    void (Tondulism::*dblClick)();
};

const GridHandlers& gridHandlers(int number) {
    static const GridHandlers kHandlers[] = {
        {1, &Tondulism::StringGrid1DrawCell, &Tondulism::StringGrid1DblClick},
        {2, &Tondulism::StringGrid2DrawCell, &Tondulism::StringGrid2DblClick},
        {3, &Tondulism::StringGrid3DrawCell, &Tondulism::StringGrid3DblClick},
        {4, &Tondulism::StringGrid4DrawCell, &Tondulism::StringGrid4DblClick},
        {5, &Tondulism::StringGrid5DrawCell, &Tondulism::StringGrid5DblClick},
        {6, &Tondulism::StringGrid6DrawCell, &Tondulism::StringGrid6DblClick},
        {7, &Tondulism::StringGrid7DrawCell, &Tondulism::StringGrid7DblClick},
        {8, &Tondulism::StringGrid8DrawCell, &Tondulism::StringGrid8DblClick},
        {9, &Tondulism::StringGrid9DrawCell, &Tondulism::StringGrid9DblClick},
        {10, &Tondulism::StringGrid10DrawCell, &Tondulism::StringGrid10DblClick},
        {11, &Tondulism::StringGrid11DrawCell, &Tondulism::StringGrid11DblClick},
        {13, &Tondulism::StringGrid13DrawCell, &Tondulism::StringGrid13DblClick},
        {14, &Tondulism::StringGrid14DrawCell, &Tondulism::StringGrid14DblClick},
        {15, &Tondulism::StringGrid15DrawCell, &Tondulism::StringGrid15DblClick},
        {16, &Tondulism::StringGrid16DrawCell, &Tondulism::StringGrid16DblClick},
    };
    for (const GridHandlers& h : kHandlers)
        if (h.number == number) return h;
    return kHandlers[0];
}

// dd/mm/yyyy, built straight into the string: some 7,700 of them per run.
QString dateText(DateTime t) {
    const Ymd d = decodeDate(t);
    QChar c[10];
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

} // namespace

void Tondulism::buildStatisticsPanel() {
    Panel10 = new Panel(this, QStringLiteral("Panel10"), QRect(500, 34, 692, 464),
                        QColor(0x7A, 0xB4, 0x7A));
    Panel10->hide();
    PB2 = new PaintBox(Panel10, QStringLiteral("PB2"), QRect(0, 0, 692, 464));
    PB2->onPaint = [this](QPainter& p) {
        if (PB2->Tag == 1 && BUFFERALL) p.drawImage(0, 0, *BUFFERALL);
    };
    Label25 = new Label(Panel10, QStringLiteral("Label25"), QRect(0, 4, 692, 34), QString());
    Label25->setCentred(true, false);
    Label25->setFont(pixelFont(QStringLiteral("Arial Narrow"), 21));
    struct GridPlace {
        StringGrid** grid;
        int number;
        const char* title;
        int left;
        int top;
    };
    const GridPlace places[15] = {
        {&StringGrid1, 1, "Emotion", 123, 29},
        {&StringGrid2, 2, "Intellect", 236, 29},
        {&StringGrid3, 3, "Physical", 349, 29},
        {&StringGrid4, 4, "Intuitive", 462, 29},
        {&StringGrid5, 5, "Emo+Intel", 10, 156},
        {&StringGrid8, 8, "Phy+Intel", 123, 156},
        {&StringGrid10, 10, "Phys+Intui", 236, 156},
        {&StringGrid6, 6, "Phys+Emo", 349, 156},
        {&StringGrid9, 9, "Intel+Intui", 462, 156},
        {&StringGrid7, 7, "Emo+Intui", 575, 156},
        {&StringGrid11, 11, "Phy+Em+Int", 67, 282},
        {&StringGrid14, 14, "Phy+Int+Intui", 180, 282},
        {&StringGrid13, 13, "Em+Int+Intui", 293, 282},
        {&StringGrid15, 15, "Phy+Em+Intui", 406, 282},
        {&StringGrid16, 16, "All together", 519, 282},
    };
    for (const GridPlace& g : places) {
        auto* grid = new StringGrid(Panel10, QStringLiteral("StringGrid%1").arg(g.number),
                                    QRect(g.left, g.top, 107, 120), QString::fromUtf8(g.title));
        grid->setToolTip(QStringLiteral("Dbl Click to show the graphic"));
        grid->setFont(gridFont());
        grid->setTitleFont(gridFont());
        grid->setCustomDrawSwitch(&CUSTGRID);
        const GridHandlers& h = gridHandlers(g.number);
        grid->onDrawCell = [this, draw = h.draw](int col, int row, const QRect& rect, int state) {
            (this->*draw)(col, row, rect, state);
        };
        connect(grid, &StringGrid::doubleClicked, this, h.dblClick);
        *g.grid = grid;
    }
    Panel13 =
        new Panel(Panel10, QStringLiteral("Panel13"), QRect(70, 409, 390, 48), colors::Silver);
    Panel13->setLoweredBevel(true);
    auto option = [](QAbstractButton* b, const char* name, const QRect& r, const QFont& f,
                     const char* hint) {
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(r);
        b->setFont(f);
        b->setToolTip(QString::fromUtf8(hint));
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, colors::White);
        b->setPalette(p);
    };
    CheckBox4 = new QCheckBox(QStringLiteral("From today (not birthday)"), Panel13);
    option(CheckBox4, "CheckBox4", QRect(9, 3, 236, 18), pixelFont(QStringLiteral("Arial"), 16),
           "Calcul from today or from birthday");
    CheckBox2 = new QCheckBox(QStringLiteral("Show the worst days"), Panel13);
    option(CheckBox2, "CheckBox2", QRect(9, 23, 236, 21), pixelFont(QStringLiteral("Sans"), 19),
           "Switch for bad or good days");
    RadioButton1 = new QRadioButton(Panel13);
    option(RadioButton1, "RadioButton1", QRect(238, 2, 146, 24),
           pixelFont(QStringLiteral("Arial"), 16), "");
    RadioButton2 = new QRadioButton(Panel13);
    option(RadioButton2, "RadioButton2", QRect(238, 24, 146, 20),
           pixelFont(QStringLiteral("Arial"), 16), "");
    RadioButton1->setChecked(true);
    RadioButton1->hide();
    RadioButton2->hide();
    connect(CheckBox2, &QCheckBox::toggled, this, &Tondulism::CheckBox2Change);
    connect(CheckBox4, &QCheckBox::toggled, this, &Tondulism::CheckBox2Change);
    connect(RadioButton1, &QRadioButton::toggled, this, &Tondulism::CheckBox2Change);

    Panel11 = new Panel(Panel10, QStringLiteral("Panel11"), QRect(60, 406, 577, 54), colors::Red);
    Panel11->setLoweredBevel(true);
    Panel11Caption = new Label(Panel11, QStringLiteral("Panel11Caption"), QRect(0, 0, 577, 54),
                               QStringLiteral("Calculating..."));
    Panel11Caption->setCentred(true, true);
    Panel11Caption->setFont(pixelFont(QStringLiteral("Arial"), 29));
    Panel11Caption->setTextColor(colors::White);
    Panel11->hide();
    PanelButton b = makePanelButton(Panel10, 16, QRect(472, 426, 60, 25), QStringLiteral("Graphic"),
                                    QStringLiteral("Show the graphic level of powers..."));
    pbutton16 = b.panel, ibutton16 = b.image, lbutton16 = b.label;
    b = makePanelButton(Panel10, 17, QRect(540, 426, 55, 25), QStringLiteral("Setup"),
                        QStringLiteral("Setup your birthday..."));
    pbutton17 = b.panel, ibutton17 = b.image, lbutton17 = b.label;
    b = makePanelButton(Panel10, 13, QRect(604, 426, 30, 25), QStringLiteral("OK"),
                        QStringLiteral("Close the panel..."));
    pbutton13 = b.panel, ibutton13 = b.image, lbutton13 = b.label;
    Shape3 = new Shape(Panel10, QStringLiteral("Shape3"));
    connect(lbutton16, &Label::clicked, this, &Tondulism::lbutton16Click);
    connect(lbutton17, &Label::clicked, this, &Tondulism::lbutton17Click);
    connect(lbutton13, &Label::clicked, this, &Tondulism::lbutton13Click);
}

namespace {

// The look of one grid's cells: gradients top to bottom, and the text over them.
struct CellLook {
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

const CellLook& cellLook(int grid) {
    using namespace colors;
    using F = CellLook::TitleFill;
    static const struct {
        int grid;
        CellLook look;
    } kLooks[] = {
        {1, {F::Plain, {Red, Black}, White, true, {DarkRed, Black}, White, {Red, Black}, White}},
        {2,
         {F::Plain, {Yellow, Black}, White, true, {Olive, Black}, White, {Yellow, Black}, White}},
        {3, {F::Plain, {Lime, Black}, White, true, {Green, Black}, White, {Lime, Black}, White}},
        {4,
         {F::Plain,
          {Fuchsia, Black},
          White,
          true,
          {Purple, Black},
          White,
          {Fuchsia, Black},
          White}},
        {5, {F::Plain, {Red, Yellow}, Black, false, {Olive, Red}, White, {Yellow, Red}, Black}},
        {6, {F::Plain, {Red, Lime}, White, false, {Green, Red}, White, {Lime, Red}, White}},
        {7,
         {F::Plain, {Red, Fuchsia}, Black, false, {Fuchsia, Maroon}, White, {Fuchsia, Red}, White}},
        {8,
         {F::Plain, {Lime, Yellow}, Black, false, {Yellow, Green}, Black, {Yellow, Lime}, Black}},
        {9,
         {F::Plain,
          {Fuchsia, Yellow},
          Black,
          false,
          {Olive, Fuchsia},
          White,
          {Yellow, Fuchsia},
          Black}},
        {10,
         {F::Plain,
          {Lime, Fuchsia},
          White,
          false,
          {Fuchsia, Green},
          White,
          {Fuchsia, Lime},
          White}},
        {11,
         {F::Halves,
          {Red, Yellow, Yellow, Lime},
          Black,
          false,
          {Red, Lime},
          White,
          {Red, Lime},
          White}},
        {13,
         {F::Halves,
          {Red, Yellow, Yellow, Fuchsia},
          Black,
          false,
          {Red, Purple},
          White,
          {Red, Purple},
          White}},
        {14,
         {F::Halves,
          {Yellow, Lime, Lime, Fuchsia},
          Black,
          false,
          {Yellow, Purple},
          White,
          {Yellow, Purple},
          White}},
        {15,
         {F::Halves,
          {Fuchsia, Red, Red, Lime},
          Black,
          false,
          {Fuchsia, Lime},
          White,
          {Fuchsia, Lime},
          White}},
        {16, {F::ThreeBands, {}, Black, false, {Aqua, Fuchsia}, White, {Aqua, Fuchsia}, White}},
    };
    for (const auto& l : kLooks)
        if (l.grid == grid) return l.look;
    return kLooks[0].look;
}

void fill(QImage& image, int left, int top, int right, int bottom, const QColor& from,
          const QColor& to) {
    gradientFill(image, left, top, right, bottom, from, to, GradientDirection::Vertical);
}

// Banner of the run: caption, ground and text colour.
void setBanner(Panel* banner, Label* caption, const QString& text, const QColor& ground,
               const QColor& ink) {
    caption->setText(text);
    banner->setColor(ground);
    caption->setTextColor(ink);
}

} // namespace

void Tondulism::STATIS() {
    setBanner(Panel11, Panel11Caption, QStringLiteral("Preparing Calculation..."), colors::Red,
              colors::White);
    Panel11->show();
    Panel11->raise();
    repaint();
    Panel10->Tag = 1;

    const bool person1 = RadioButton1->isHidden() || RadioButton1->isChecked();
    const DateFields fields = person1 ? person1Fields() : person2Fields();
    Ymd birthday;
    bool usable = true;
    try {
        birthday = {strToIntOrThrow(fields.year), strToIntOrThrow(fields.month),
                    strToIntOrThrow(fields.day)};
        searchEndDate(birthday); // refuses a birthday (or end date) that is no calendar date
    } catch (const ConvertError&) {
        usable = false;
    }

    const QList<StringGrid*> grids = resultGrids();
    for (StringGrid* g : grids) {
        g->setRowCount(1);
        g->resize(107, g->height());
    }
    auto fitNarrowGrids = [this] {
        // At most five dates fit without a scroll bar.
        for (StringGrid* g : {StringGrid11, StringGrid13, StringGrid14, StringGrid15, StringGrid16})
            g->resize(g->rowCount() < 7 ? 92 : 107, g->height());
    };
    if (!usable) {
        // Nothing to list: every grid keeps its title row only, and the run ends here.
        fitNarrowGrids();
        Panel11->hide();
        warn(QString::fromUtf8(kDateFormatWarning.data(),
                               static_cast<int>(kDateFormatWarning.size())));
        return;
    }
    repaint();
    setBanner(Panel11, Panel11Caption, QStringLiteral("Calculating Top Emotional..."), colors::Red,
              colors::White);
    repaint();

    const bool worst = CheckBox2->isChecked();
    const std::optional<DateTime> from =
        CheckBox4->isChecked() ? std::optional<DateTime>(now()) : std::nullopt;
    const StatisticsLists lists = searchDays(birthday, worst, from);

    // A pass writes its base grid, then hands the very same texts to its combination grids.
    auto pass = [&](int base, std::initializer_list<int> combined,
                    std::initializer_list<StringGrid*> showFirst) {
        const auto& baseDates = lists.dates[static_cast<std::size_t>(listIndex(base))];
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(baseDates.size()));
        for (DateTime d : baseDates)
            texts << dateText(d);
        grids[listIndex(base)]->appendRows(texts);
        for (int grid : combined) {
            const auto& dates = lists.dates[static_cast<std::size_t>(listIndex(grid))];
            QStringList same;
            same.reserve(static_cast<qsizetype>(dates.size()));
            std::size_t i = 0;
            // A combination lists days of its base list, in the same order.
            for (DateTime d : dates) {
                while (i + 1 < baseDates.size() && baseDates[i] != d)
                    ++i;
                same << texts[static_cast<qsizetype>(i)];
            }
            grids[listIndex(grid)]->appendRows(same);
        }
        // The last date is the current row; the view shows the first dates.
        for (StringGrid* g : showFirst) {
            g->setRow(g->rowCount() - 1);
            g->setTopRow(1);
        }
    };

    pass(1, {5, 13, 7}, {StringGrid1, StringGrid5, StringGrid7});
    setBanner(Panel11, Panel11Caption, QStringLiteral("Calculating Top Intellectual..."),
              colors::Yellow, colors::Black);
    processEvents();
    pass(2, {9}, {StringGrid2, StringGrid9});
    setBanner(Panel11, Panel11Caption, QStringLiteral("Calculating Top Physical..."), colors::Lime,
              colors::Black);
    processEvents();
    pass(3, {14, 6, 15, 11, 16, 8, 10}, {StringGrid3, StringGrid6, StringGrid8, StringGrid10});
    setBanner(Panel11, Panel11Caption, QStringLiteral("Calculating Top Intuitive..."),
              colors::Purple, colors::White);
    processEvents();
    pass(4, {}, {StringGrid4});
    fitNarrowGrids();
    Panel11->hide();
}

void Tondulism::statisticsTitle() {
    const QString name = shownName(
        RadioButton1->isHidden() || RadioButton1->isChecked() ? Edit1->text() : Edit2->text());
    if (CheckBox2->isChecked()) {
        Label25->setTextColor(colors::Red);
        Label25->setText(QStringLiteral("The worst days of ") + name);
    } else {
        Label25->setTextColor(colors::White);
        Label25->setText(QStringLiteral("The best days of ") + name);
    }
}

void Tondulism::MenuItem7Click() {
    if (menuBlocked()) return;
    endChartAnimation();
    Panel5->hide();
    processEvents();
    if (alphaBlendValue() > 0) setAlphaBlendValue(0);
    setWindowState(Qt::WindowNoState);
    for (QWidget* w : {static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel2),
                       static_cast<QWidget*>(Panel5), static_cast<QWidget*>(Panel4),
                       static_cast<QWidget*>(Panel8), static_cast<QWidget*>(Panel1),
                       static_cast<QWidget*>(pbutton1), static_cast<QWidget*>(Panel12),
                       static_cast<QWidget*>(pbutton18)})
        w->hide();
    resize(692, 464);
    Panel10->move(0, 0);
    Panel10->raise();
    Panel10->show();
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(CheckBox4), static_cast<QWidget*>(CheckBox2)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, colors::White);
        w->setPalette(p);
    }
    if (CheckBox1->isChecked()) {
        RadioButton1->setText(shownName(Edit1->text()));
        RadioButton2->setText(shownName(Edit2->text()));
        Panel13->setGeometry(70, Panel13->y(), 390, Panel13->height());
        RadioButton1->show();
        RadioButton2->show();
    } else {
        Panel13->setGeometry(140, Panel13->y(), 254, Panel13->height());
        RadioButton1->hide();
        RadioButton2->hide();
    }
    statisticsTitle();
    centre();
    newBuffer(width(), height());
    PB2->Tag = 0;
    paintFiveBands(*BUFFERALL, width(), height());
    Shape3->place(1, 1, width() - 2, height() - 2);
    processEvents();
    if (Panel10->Tag == 0) {
        // First opening: shown at once, so that the banner can report the run.
        setAlphaBlendValue(255);
        show();
        PB2->Tag = 1;
        // A repaint paints nothing until the display has mapped the window.
        QDeadlineTimer mapped(500);
        while (windowHandle() && !windowHandle()->isExposed() && !mapped.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        repaint();
        // A window already on screen (another panel was shown) and resized here does not
        // repaint its children from a repaint of its own: the paint box gets its own.
        PB2->repaint();
        STATIS();
    } else {
        setAlphaBlendValue(0);
        alpha->Tag = FadeIn;
        if (!isVisible()) show();
        PB2->Tag = 1;
        repaint();
        PB2->repaint();
        alpha->setEnabled(true);
    }
}

void Tondulism::lbutton14Click() {
    Timer4->Tag = AnimStopped;
    processEvents();
    lbutton14->Tag = NextStatistics;
    alpha->Tag = FadeOut;
    processEvents();
    alpha->setEnabled(true);
}

void Tondulism::lbutton13Click() {
    alpha->Tag = FadeOut;
    processEvents();
    lbutton14->Tag = NextNone;
    alpha->setEnabled(true);
}

void Tondulism::CheckBox2Change() {
    processEvents();
    statisticsTitle();
    processEvents();
    Panel11->raise();
    STATIS();
    // Run from the birthday setup's OK the panel is hidden and the grid cannot take the focus.
    if (StringGrid1->isVisible()) StringGrid1->setFocus();
    processEvents();
}

void Tondulism::PB2Paint() {
    PB2->update();
}

void Tondulism::StringGridDblClick(StringGrid* grid) {
    if (grid->rowCount() == 1) return;
    guarded([&] {
        const QString text =
            QString::fromStdString(trimBlanks(grid->cell(grid->row()).toStdString()));
        const int year = strToIntOrThrow(text.mid(6, 4).toStdString());
        const int month = strToIntOrThrow(text.mid(3, 2).toStdString());
        const int day = strToIntOrThrow(text.mid(0, 2).toStdString());
        DATEREF = encodeDate(year, month, day);
        MenuItem1Click();
    });
}

void Tondulism::drawResultCell(StringGrid* grid, int number, int row, const QRect& rect,
                               int state) {
    if (!CUSTGRID) return;
    const CellLook& look = cellLook(number);
    StringGrid::Canvas& c = grid->canvas();
    QImage& image = *c.image;
    c.style = TEXTOR;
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

#define ONDULIS_GRID_HANDLERS(N)                                                                   \
    void Tondulism::StringGrid##N##DrawCell(int, int row, const QRect& rect, int state) {          \
        drawResultCell(StringGrid##N, N, row, rect, state);                                        \
    }                                                                                              \
    void Tondulism::StringGrid##N##DblClick() {                                                    \
        StringGridDblClick(StringGrid##N);                                                         \
    }

ONDULIS_GRID_HANDLERS(1)
ONDULIS_GRID_HANDLERS(2)
ONDULIS_GRID_HANDLERS(3)
ONDULIS_GRID_HANDLERS(4)
ONDULIS_GRID_HANDLERS(5)
ONDULIS_GRID_HANDLERS(6)
ONDULIS_GRID_HANDLERS(7)
ONDULIS_GRID_HANDLERS(8)
ONDULIS_GRID_HANDLERS(9)
ONDULIS_GRID_HANDLERS(10)
ONDULIS_GRID_HANDLERS(11)
ONDULIS_GRID_HANDLERS(13)
ONDULIS_GRID_HANDLERS(14)
ONDULIS_GRID_HANDLERS(15)
ONDULIS_GRID_HANDLERS(16)

#undef ONDULIS_GRID_HANDLERS

} // namespace ondulis
