#pragma once
// The one window: a borderless, fading form that shows one panel at a time. Its handlers are
// defined in one source file per panel (startup, tray, shell, today, setup, chart, statistics,
// about).
#include <QCalendarWidget>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/toolkit/paint.h"
#include "app/toolkit/stringgrid.h"
#include "app/toolkit/widgets.h"
#include "model/datetime.h"
#include "model/validation.h"

namespace ondulis {

class TrayPresence;

// Next-panel codes kept in lbutton14's Tag.
enum NextPanel { NextNone = 0, NextStatistics = 1, NextChart = 2, NextToday = 3 };
// Fade directions kept in alpha's Tag.
enum FadeDirection { FadeIn = 0, FadeOut = 1 };
// Chart animation states kept in Timer4's Tag.
enum ChartAnimation { AnimStopped = 0, AnimForward = 1, AnimBackward = 2 };

// Where the tray pictures are: icobio/ beside the program, ../share/ondulis/icobio relative to
// it, the data folder the program was built for, else the copy built into the program.
QString resolvePictureFolder(const QString& programFolder, const QString& configuredFolder);

class Tondulism : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int AlphaBlendValue READ alphaBlendValue WRITE setAlphaBlendValue)
    Q_PROPERTY(double DATEREF MEMBER DATEREF)
    Q_PROPERTY(double DATENOW MEMBER DATENOW)

public:
    explicit Tondulism(QWidget* parent = nullptr);
    ~Tondulism() override;

    // Tests point the program folder elsewhere before a window is created.
    static void setProgramFolderOverride(const QString& folder);

    int alphaBlendValue() const { return alphaBlend_; }
    // Applies the value and pushes it to the display at once.
    void setAlphaBlendValue(int value);

    // ---- module-level state ----
    QString OPATH;         // program folder, with a trailing separator
    QString settingsFile;  // where ondulis.ini is read and written
    QString pictureFolder; // icobio/, with a trailing separator
    DateTime DATENOW = 0;
    DateTime DATEREF = 0;
    std::int8_t EMO = 0, INT = 0, PHY = 0, INTUI = 0;
    std::int8_t EMO2 = 0, INT2 = 0, PHY2 = 0, INTUI2 = 0;
    bool SENSICON = false;
    std::int32_t HAUTEUR = 0;
    std::unique_ptr<QImage> BUFFERALL; // the panel being shown; Button1->Tag says it is held
    TextStyle TEXTOR;
    bool CUSTGRID = false; // grids draw each cell's text again after their draw-cell handler
    // Each person's last birthday read from or written to the settings file that was a date:
    // what a save writes in place of a birthday that is not. None until one was read or written.
    std::optional<DateFields> storedBirthday1;
    std::optional<DateFields> storedBirthday2;

    // A tray picture that cannot be loaded is reported once per run.
    bool pictureErrorReported = false;

    // ---- start-up banner ----
    Label* Label1 = nullptr;
    Shape* Shape7 = nullptr;
    Timer* Timer1 = nullptr; // once, 2 s after creation
    Timer* Timer3 = nullptr; // day rollover, every minute

    // ---- tray ----
    QSystemTrayIcon *TrayIcon1 = nullptr, *TrayIcon2 = nullptr, *TrayIcon3 = nullptr,
                    *TrayIcon4 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *MenuItem3 = nullptr, *MenuItem1 = nullptr, *MenuItem7 = nullptr, *MenuItem5 = nullptr,
            *MenuItem8 = nullptr, *MenuItem4 = nullptr, *MenuItem2 = nullptr;
    Timer* Timer2 = nullptr; // icon animation; running while the birthday setup is open
    TrayPresence* trayPresence = nullptr; // today's power in a window while no tray is there
    std::function<void()> restartProgram; // set by main: start again in place (a late tray)

    // ---- shell ----
    Timer* alpha = nullptr;     // one fade step per tick
    Button* Button1 = nullptr;  // configuration show routine; Tag: BUFFERALL held
    Button* Button11 = nullptr; // today's power show routine
    Button* Button12 = nullptr; // birthday setup show routine

    // ---- today's power (Panel5) ----
    Panel* Panel5 = nullptr;
    PaintBox* PaintBoxabout = nullptr;
    Shape* Shape2 = nullptr;
    Label* Label2 = nullptr; // heading written by BIOICON
    Label *Labelemo9 = nullptr, *Labelemo13 = nullptr, *Labelemo14 = nullptr,
          *Labelemo15 = nullptr; // cycle names
    Label *Labelemo = nullptr, *Labelemo11 = nullptr, *Labelemo16 = nullptr,
          *Labelemo18 = nullptr; // person 1 values
    Label *Labelemo10 = nullptr, *Labelemo12 = nullptr, *Labelemo17 = nullptr,
          *Labelemo19 = nullptr; // person 2 values
    Panel *pbutton8 = nullptr, *pbutton9 = nullptr, *pbutton10 = nullptr, *pbutton14 = nullptr;
    Image *ibutton8 = nullptr, *ibutton9 = nullptr, *ibutton10 = nullptr, *ibutton14 = nullptr;
    Label *lbutton8 = nullptr, *lbutton9 = nullptr, *lbutton10 = nullptr, *lbutton14 = nullptr;

    // ---- chart (Panel2) and its date chooser (Panel4) ----
    Panel* Panel2 = nullptr;
    Shape* Shape1 = nullptr;
    Label* Label6 = nullptr;  // title
    Label* Label22 = nullptr; // reference date
    PaintBox* PB1 = nullptr;
    Label *Labelemo1 = nullptr, *Labelemo2 = nullptr, *Labelemo3 = nullptr,
          *Labelemo4 = nullptr; // person 1 legend boxes
    Label *Labelemo5 = nullptr, *Labelemo6 = nullptr, *Labelemo7 = nullptr,
          *Labelemo8 = nullptr; // person 2 legend boxes
    Label *Labelemo20 = nullptr, *Labelemo22 = nullptr, *Labelemo24 = nullptr,
          *Labelemo25 = nullptr; // person 1 name labels
    Label *Labelemo21 = nullptr, *Labelemo23 = nullptr, *Labelemo26 = nullptr,
          *Labelemo27 = nullptr; // person 2 name labels
    Panel *pbutton2 = nullptr, *pbutton3 = nullptr, *pbutton5 = nullptr, *pbutton6 = nullptr,
          *pbutton7 = nullptr, *pbutton11 = nullptr, *pbutton15 = nullptr, *pbutton21 = nullptr,
          *pbutton22 = nullptr, *pbutton23 = nullptr;
    Image *ibutton2 = nullptr, *ibutton3 = nullptr, *ibutton5 = nullptr, *ibutton6 = nullptr,
          *ibutton7 = nullptr, *ibutton11 = nullptr, *ibutton15 = nullptr, *ibutton21 = nullptr,
          *ibutton22 = nullptr, *ibutton23 = nullptr;
    Label *lbutton2 = nullptr, *lbutton3 = nullptr, *lbutton5 = nullptr, *lbutton6 = nullptr,
          *lbutton7 = nullptr, *lbutton11 = nullptr, *lbutton15 = nullptr, *lbutton21 = nullptr,
          *lbutton22 = nullptr, *lbutton23 = nullptr;
    Timer* Timer4 = nullptr; // chart animation, one day per tick
    Panel* Panel4 = nullptr;
    Label *Label7 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr,
          *Label29 = nullptr, *Label30 = nullptr;
    QCalendarWidget* Calendar1 = nullptr; // made when the date chooser first opens: calendar()
    QDate calendarDate;                   // the calendar's day until it exists: the start-up day
    QCalendarWidget* calendar();
    Edit *maskEdit7 = nullptr, *maskEdit8 = nullptr, *maskEdit9 = nullptr;
    Panel* pbutton4 = nullptr;
    Image* ibutton4 = nullptr;
    Label* lbutton4 = nullptr;

    // ---- statistics (Panel10) ----
    Panel* Panel10 = nullptr; // Tag: statistics computed
    PaintBox* PB2 = nullptr;
    Shape* Shape3 = nullptr;
    Label* Label25 = nullptr; // title
    StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr,
               *StringGrid4 = nullptr, *StringGrid5 = nullptr, *StringGrid6 = nullptr,
               *StringGrid7 = nullptr, *StringGrid8 = nullptr, *StringGrid9 = nullptr,
               *StringGrid10 = nullptr, *StringGrid11 = nullptr, *StringGrid13 = nullptr,
               *StringGrid14 = nullptr, *StringGrid15 = nullptr, *StringGrid16 = nullptr;
    Panel* Panel13 = nullptr; // options
    QCheckBox *CheckBox4 = nullptr, *CheckBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    Panel* Panel11 = nullptr; // progress banner
    Label* Panel11Caption = nullptr;
    Panel *pbutton13 = nullptr, *pbutton16 = nullptr, *pbutton17 = nullptr;
    Image *ibutton13 = nullptr, *ibutton16 = nullptr, *ibutton17 = nullptr;
    Label *lbutton13 = nullptr, *lbutton16 = nullptr, *lbutton17 = nullptr;

    // ---- birthday setup (Panel12) ----
    Panel* Panel12 = nullptr;
    Shape* Shape4 = nullptr;
    Label* Label31 = nullptr;
    Panel* Panel3 = nullptr;
    Label* Label9 = nullptr;
    Edit* Edit1 = nullptr;
    Panel* Panel1 = nullptr;
    Label* Label18 = nullptr;
    Edit *maskEdit3 = nullptr, *maskEdit2 = nullptr, *maskEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Compare with :"
    Panel* Panel6 = nullptr;
    Label* Label12 = nullptr;
    Edit* Edit2 = nullptr;
    Panel* Panel7 = nullptr;
    Label* Label19 = nullptr;
    Edit *maskEdit4 = nullptr, *maskEdit5 = nullptr, *maskEdit6 = nullptr;
    Panel *pbutton1 = nullptr, *pbutton18 = nullptr; // pbutton1's Tag: BIOICON succeeded
    Image *ibutton1 = nullptr, *ibutton18 = nullptr;
    Label *lbutton1 = nullptr, *lbutton18 = nullptr;

    // ---- configuration (Panel14) ----
    Panel* Panel14 = nullptr;
    Shape* Shape5 = nullptr;
    Label* Label46 = nullptr;
    QCheckBox* CheckBox3 = nullptr; // "Only one icon in traybar"
    Panel* Panel15 = nullptr;       // the click-action choice, never shown
    Label* Label33 = nullptr;
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    Panel *pbutton19 = nullptr, *pbutton20 = nullptr;
    Image *ibutton19 = nullptr, *ibutton20 = nullptr;
    Label *lbutton19 = nullptr, *lbutton20 = nullptr;

    // ---- about (Panel8) ----
    Panel* Panel8 = nullptr;
    PaintBox* PB3 = nullptr;
    Shape* Shape6 = nullptr;
    Label* Label20 = nullptr; // title
    Label* Label21 = nullptr; // about text
    Label* OvcURL1 = nullptr; // link to the project page
    Image* Image1 = nullptr;  // donation picture
    Label* Label23 = nullptr;
    Panel* Panel9 = nullptr; // thank-you note
    Label* Label24 = nullptr;
    Panel* pbutton12 = nullptr;
    Image* ibutton12 = nullptr;
    Label* lbutton12 = nullptr;
    Timer* Timer5 = nullptr; // hides the thank-you note

    // Shows a warning with the single button Yes.
    void warn(const QString& text);
    // Shows an error's text and carries on (exceptions stop at the handler boundary).
    void reportError(const QString& text);
    void processEvents();
    void pause(int milliseconds);
    // Centres the window on the screen the user is at (see centringScreen).
    void centre();
    QScreen* centringScreen() const;
    // The application's title; message boxes carry it.
    static void setApplicationTitle(const QString& title);
    static QString applicationTitle();
    // " 64 bits" or " 32 bits", the build's word size, which the titles state.
    static QString wordSize();
    QString textOf(const QLineEdit* edit) const;
    DateFields person1Fields() const;
    DateFields person2Fields() const;
    QImage loadPicture(const QString& stem) const; // throws ConvertError when unreadable

public slots:
    // start-up (app/startup.cpp)
    void FormCreate();
    void Timer1Timer();
    void Timer3Timer();
    void LOADINIT();
    void SAVEINIT();
    // The save behind SAVEINIT: false (after a message) when nothing was written.
    bool saveSettings();
    void BIOICON();
    // tray (app/tray.cpp)
    void trayUpdate();
    // The picture icobio/<stem>.ico, or the heart (reported once) when it cannot be loaded.
    QIcon trayPicture(const QString& stem);
    void CheckBox3Change();
    void Timer2Timer();
    void TrayIcon4Click();
    void MenuItem2Click();
    // shell (app/shell.cpp)
    void alphaTimer();
    void endOfFade();
    void lbutton8Click();
    void lbutton12Click();
    void PaintBoxaboutPaint();
    // today's power (app/today_panel.cpp)
    void Button11Click();
    // birthday setup and configuration (app/setup_panels.cpp)
    void MenuItem5Click();
    void Button12Click();
    void lbutton10Click();
    void lbutton11Click();
    void lbutton17Click();
    void maskEdit3Change();
    void CheckBox1Change();
    void lbutton1Click();
    void lbutton18Click();
    void MenuItem8Click();
    void Button1Click();
    void lbutton19Click();
    void lbutton20Click();
    // chart (chart/chart_panel.cpp)
    void GRILLE();
    void PB1Paint();
    void GRAF();
    void MenuItem1Click();
    void lbutton16Click();
    void lbutton6Click();
    void lbutton7Click();
    void lbutton5Click();
    void lbutton3Click();
    void Calendar1Click();
    void lbutton4Click();
    void lbutton21Click();
    void lbutton22Click();
    void lbutton23Click();
    void PB1Click();
    void Timer4Timer();
    void lbutton2Click();
    // statistics (statistics/statistics_panel.cpp)
    void STATIS();
    void MenuItem7Click();
    void lbutton14Click();
    void lbutton13Click();
    void CheckBox2Change();
    void PB2Paint();
    void StringGridDblClick(ondulis::StringGrid* grid);
    // about (app/about_panel.cpp)
    void MenuItem4Click();
    void PB3Paint();
    void OvcURL1Click();
    void OvcURL1MouseDown();
    void OvcURL1MouseUp();
    void Image1MouseDown();
    void Image1MouseUp();
    void Image1Click();
    void Timer5Timer();

public:
    // Cell painting of the fifteen result grids (statistics/statistics_panel.cpp).
    Q_INVOKABLE void StringGrid1DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid2DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid3DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid4DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid5DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid6DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid7DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid8DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid9DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid10DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid11DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid13DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid14DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid15DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid16DrawCell(int col, int row, const QRect& rect, int state);
    Q_INVOKABLE void StringGrid1DblClick();
    Q_INVOKABLE void StringGrid2DblClick();
    Q_INVOKABLE void StringGrid3DblClick();
    Q_INVOKABLE void StringGrid4DblClick();
    Q_INVOKABLE void StringGrid5DblClick();
    Q_INVOKABLE void StringGrid6DblClick();
    Q_INVOKABLE void StringGrid7DblClick();
    Q_INVOKABLE void StringGrid8DblClick();
    Q_INVOKABLE void StringGrid9DblClick();
    Q_INVOKABLE void StringGrid10DblClick();
    Q_INVOKABLE void StringGrid11DblClick();
    Q_INVOKABLE void StringGrid13DblClick();
    Q_INVOKABLE void StringGrid14DblClick();
    Q_INVOKABLE void StringGrid15DblClick();
    Q_INVOKABLE void StringGrid16DblClick();

    // The fifteen grids in the order of their numbers (1..11, 13..16).
    QList<StringGrid*> resultGrids() const;

private:
    // Builders of each panel's controls, defined beside the panel's handlers.
    void buildStartup();
    void buildTray();
    void buildShell();
    void buildTodayPanel();
    void buildChartPanel();
    void buildStatisticsPanel();
    void buildSetupPanels();
    void buildAboutPanel();
    // Runs a handler body; an exception becomes an error box and the program carries on.
    template <typename F> void guarded(F&& body);
    bool menuBlocked() const; // icon animation running or statistics being computed
    // Every other panel's show routine calls it: the chart animation never runs behind one.
    void endChartAnimation();
    void releaseBuffer();
    void newBuffer(int width, int height);
    // statistics (statistics/statistics_panel.cpp)
    void statisticsTitle(); // "The best/worst days of " + the chosen person's name
    void drawResultCell(StringGrid* grid, int number, int row, const QRect& rect, int state);

    int alphaBlend_ = 0;
};

} // namespace ondulis

namespace ondulis {
template <typename F> void Tondulism::guarded(F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()));
    }
}
} // namespace ondulis
