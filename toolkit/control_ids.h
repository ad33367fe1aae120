// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control's objectName, named for what the control is for, grouped by the panel (or the
// part of the window) that makes it. The objectNames are the names the controls have on the
// window's form; tests, benchmarks and reviews find a control by them.
//
// A button on a panel is three controls: `xButton` is its caption, which takes the click and
// the keyboard (what a test presses), `xButtonBox` the frame around it and `xButtonPicture`
// the stretched picture under the caption.
//
// The four cycles come in one order everywhere: emotional, intellectual, physical, intuitive.

namespace ondulis::ids {

// The window itself and what it owns beside the panels.
namespace window {
inline constexpr char mainWindow[] = "ondulism";
inline constexpr char fadeTimer[] = "alpha";
// Never shown; a click on one opens that panel.
inline constexpr char configOpener[] = "Button1";
inline constexpr char todayOpener[] = "Button11";
inline constexpr char setupOpener[] = "Button12";
// Stands around the focused control while the keyboard is in use.
inline constexpr char focusFrame[] = "focusFrame";
} // namespace window

// The "Loading Ondulis..." banner and the start-up and day-check timers.
namespace banner {
inline constexpr char caption[] = "Label1";
inline constexpr char frame[] = "Shape7";
inline constexpr char settingsLoadTimer[] = "Timer1";
inline constexpr char dayCheckTimer[] = "Timer3";
} // namespace banner

// The tray: its four items, their popup menu, the open setup's icon animation, and the window
// shown while there is no tray.
namespace tray {
inline constexpr char emotionalIcon[] = "TrayIcon1";
inline constexpr char intellectualIcon[] = "TrayIcon2";
inline constexpr char physicalIcon[] = "TrayIcon3";
inline constexpr char intuitiveIcon[] = "TrayIcon4";
inline constexpr const char* icons[4] = {emotionalIcon, intellectualIcon, physicalIcon,
                                         intuitiveIcon};
inline constexpr char menu[] = "PopupMenu1";
inline constexpr char todayItem[] = "MenuItem3";
inline constexpr char chartItem[] = "MenuItem1";
inline constexpr char statisticsItem[] = "MenuItem7";
inline constexpr char setupItem[] = "MenuItem5";
inline constexpr char configItem[] = "MenuItem8";
inline constexpr char aboutItem[] = "MenuItem4";
inline constexpr char quitItem[] = "MenuItem2";
inline constexpr char iconAnimationTimer[] = "Timer2";
// How long a tray may be away before the no-tray window comes.
inline constexpr char trayAwayTimer[] = "trayAwayTimer";
inline constexpr char noTrayWindow[] = "noTrayWindow";
inline constexpr char noTrayNote[] = "noTrayNote";
inline constexpr char noTrayMenuButton[] = "noTrayMenu";
inline constexpr char noTrayEmotionalPicture[] = "noTrayPicture1";
inline constexpr char noTrayIntellectualPicture[] = "noTrayPicture2";
inline constexpr char noTrayPhysicalPicture[] = "noTrayPicture3";
inline constexpr char noTrayIntuitivePicture[] = "noTrayPicture4";
inline constexpr const char* noTrayPictures[4] = {noTrayEmotionalPicture, noTrayIntellectualPicture,
                                                  noTrayPhysicalPicture, noTrayIntuitivePicture};
inline constexpr char noTrayEmotionalHint[] = "noTrayHint1";
inline constexpr char noTrayIntellectualHint[] = "noTrayHint2";
inline constexpr char noTrayPhysicalHint[] = "noTrayHint3";
inline constexpr char noTrayIntuitiveHint[] = "noTrayHint4";
inline constexpr const char* noTrayHints[4] = {noTrayEmotionalHint, noTrayIntellectualHint,
                                               noTrayPhysicalHint, noTrayIntuitiveHint};
} // namespace tray

// Today's power: both persons' percentages per cycle.
namespace today {
inline constexpr char panel[] = "Panel5";
inline constexpr char background[] = "PaintBoxabout";
inline constexpr char heading[] = "Label2";
inline constexpr char frame[] = "Shape2";
inline constexpr char emotionalName[] = "Labelemo9";
inline constexpr char intellectualName[] = "Labelemo13";
inline constexpr char physicalName[] = "Labelemo14";
inline constexpr char intuitiveName[] = "Labelemo15";
inline constexpr char person1Emotional[] = "Labelemo";
inline constexpr char person1Intellectual[] = "Labelemo11";
inline constexpr char person1Physical[] = "Labelemo16";
inline constexpr char person1Intuitive[] = "Labelemo18";
inline constexpr char person2Emotional[] = "Labelemo10";
inline constexpr char person2Intellectual[] = "Labelemo12";
inline constexpr char person2Physical[] = "Labelemo17";
inline constexpr char person2Intuitive[] = "Labelemo19";
inline constexpr char chartButton[] = "lbutton9";
inline constexpr char chartButtonBox[] = "pbutton9";
inline constexpr char chartButtonPicture[] = "ibutton9";
inline constexpr char statisticsButton[] = "lbutton14";
inline constexpr char statisticsButtonBox[] = "pbutton14";
inline constexpr char statisticsButtonPicture[] = "ibutton14";
inline constexpr char setupButton[] = "lbutton10";
inline constexpr char setupButtonBox[] = "pbutton10";
inline constexpr char setupButtonPicture[] = "ibutton10";
inline constexpr char okButton[] = "lbutton8";
inline constexpr char okButtonBox[] = "pbutton8";
inline constexpr char okButtonPicture[] = "ibutton8";
} // namespace today

// The 31-day chart, its legend and its navigation.
namespace chart {
inline constexpr char panel[] = "Panel2";
inline constexpr char plot[] = "PB1";
inline constexpr char title[] = "Label6";
inline constexpr char dayLabel[] = "Label22";
inline constexpr char frame[] = "Shape1";
inline constexpr char person1EmotionalLegend[] = "Labelemo1";
inline constexpr char person1IntellectualLegend[] = "Labelemo2";
inline constexpr char person1PhysicalLegend[] = "Labelemo3";
inline constexpr char person1IntuitiveLegend[] = "Labelemo4";
inline constexpr char person2EmotionalLegend[] = "Labelemo5";
inline constexpr char person2IntellectualLegend[] = "Labelemo6";
inline constexpr char person2PhysicalLegend[] = "Labelemo7";
inline constexpr char person2IntuitiveLegend[] = "Labelemo8";
// The persons' names under each cycle's legend.
inline constexpr char person1EmotionalName[] = "Labelemo20";
inline constexpr char person1IntellectualName[] = "Labelemo22";
inline constexpr char person1PhysicalName[] = "Labelemo24";
inline constexpr char person1IntuitiveName[] = "Labelemo25";
inline constexpr char person2EmotionalName[] = "Labelemo21";
inline constexpr char person2IntellectualName[] = "Labelemo23";
inline constexpr char person2PhysicalName[] = "Labelemo26";
inline constexpr char person2IntuitiveName[] = "Labelemo27";
inline constexpr char okButton[] = "lbutton2";
inline constexpr char okButtonBox[] = "pbutton2";
inline constexpr char okButtonPicture[] = "ibutton2";
inline constexpr char chooseDateButton[] = "lbutton3";
inline constexpr char chooseDateButtonBox[] = "pbutton3";
inline constexpr char chooseDateButtonPicture[] = "ibutton3";
inline constexpr char todayButton[] = "lbutton5";
inline constexpr char todayButtonBox[] = "pbutton5";
inline constexpr char todayButtonPicture[] = "ibutton5";
inline constexpr char back30Button[] = "lbutton6";
inline constexpr char back30ButtonBox[] = "pbutton6";
inline constexpr char back30ButtonPicture[] = "ibutton6";
inline constexpr char forward30Button[] = "lbutton7";
inline constexpr char forward30ButtonBox[] = "pbutton7";
inline constexpr char forward30ButtonPicture[] = "ibutton7";
inline constexpr char setupButton[] = "lbutton11";
inline constexpr char setupButtonBox[] = "pbutton11";
inline constexpr char setupButtonPicture[] = "ibutton11";
inline constexpr char statisticsButton[] = "lbutton15";
inline constexpr char statisticsButtonBox[] = "pbutton15";
inline constexpr char statisticsButtonPicture[] = "ibutton15";
// Animation: a day forward or backward per tick, and its stop.
inline constexpr char animateForwardButton[] = "lbutton21";
inline constexpr char animateForwardButtonBox[] = "pbutton21";
inline constexpr char animateForwardButtonPicture[] = "ibutton21";
inline constexpr char animateBackwardButton[] = "lbutton22";
inline constexpr char animateBackwardButtonBox[] = "pbutton22";
inline constexpr char animateBackwardButtonPicture[] = "ibutton22";
inline constexpr char stopAnimationButton[] = "lbutton23";
inline constexpr char stopAnimationButtonBox[] = "pbutton23";
inline constexpr char stopAnimationButtonPicture[] = "ibutton23";
// Made by the chart, owned by the window.
inline constexpr char animationTimer[] = "Timer4";
} // namespace chart

// The chart's date chooser: a calendar and year, month and day fields.
namespace dateChooser {
inline constexpr char panel[] = "Panel4";
inline constexpr char caption[] = "Label7";
inline constexpr char yearEdit[] = "maskEdit7";
inline constexpr char monthEdit[] = "maskEdit8";
inline constexpr char dayEdit[] = "maskEdit9";
// Made the first time the chooser opens.
inline constexpr char calendar[] = "Calendar1";
inline constexpr char firstSlash[] = "Label26";
inline constexpr char secondSlash[] = "Label27";
inline constexpr char yearCaption[] = "Label28";
inline constexpr char monthCaption[] = "Label29";
inline constexpr char dayCaption[] = "Label30";
inline constexpr char okButton[] = "lbutton4";
inline constexpr char okButtonBox[] = "pbutton4";
inline constexpr char okButtonPicture[] = "ibutton4";
} // namespace dateChooser

// The best (or worst) days: fifteen lists, each of the days on which these cycles peak together.
namespace statistics {
inline constexpr char panel[] = "Panel10";
inline constexpr char background[] = "PB2";
inline constexpr char title[] = "Label25";
inline constexpr char frame[] = "Shape3";
inline constexpr char emotionalDays[] = "StringGrid1";
inline constexpr char intellectualDays[] = "StringGrid2";
inline constexpr char physicalDays[] = "StringGrid3";
inline constexpr char intuitiveDays[] = "StringGrid4";
inline constexpr char emotionalIntellectualDays[] = "StringGrid5";
inline constexpr char emotionalPhysicalDays[] = "StringGrid6";
inline constexpr char emotionalIntuitiveDays[] = "StringGrid7";
inline constexpr char intellectualPhysicalDays[] = "StringGrid8";
inline constexpr char intellectualIntuitiveDays[] = "StringGrid9";
inline constexpr char physicalIntuitiveDays[] = "StringGrid10";
inline constexpr char emotionalIntellectualPhysicalDays[] = "StringGrid11";
inline constexpr char emotionalIntellectualIntuitiveDays[] = "StringGrid13";
inline constexpr char intellectualPhysicalIntuitiveDays[] = "StringGrid14";
inline constexpr char emotionalPhysicalIntuitiveDays[] = "StringGrid15";
inline constexpr char allCyclesDays[] = "StringGrid16";
// The fifteen lists in the order of their objectNames' numbers.
inline constexpr const char* lists[15] = {emotionalDays,
                                          intellectualDays,
                                          physicalDays,
                                          intuitiveDays,
                                          emotionalIntellectualDays,
                                          emotionalPhysicalDays,
                                          emotionalIntuitiveDays,
                                          intellectualPhysicalDays,
                                          intellectualIntuitiveDays,
                                          physicalIntuitiveDays,
                                          emotionalIntellectualPhysicalDays,
                                          emotionalIntellectualIntuitiveDays,
                                          intellectualPhysicalIntuitiveDays,
                                          emotionalPhysicalIntuitiveDays,
                                          allCyclesDays};
inline constexpr char options[] = "Panel13";
inline constexpr char fromTodayBox[] = "CheckBox4";
inline constexpr char worstDaysBox[] = "CheckBox2";
inline constexpr char person1Choice[] = "RadioButton1";
inline constexpr char person2Choice[] = "RadioButton2";
inline constexpr char progressBanner[] = "Panel11";
inline constexpr char progressCaption[] = "Panel11Caption";
inline constexpr char chartButton[] = "lbutton16";
inline constexpr char chartButtonBox[] = "pbutton16";
inline constexpr char chartButtonPicture[] = "ibutton16";
inline constexpr char setupButton[] = "lbutton17";
inline constexpr char setupButtonBox[] = "pbutton17";
inline constexpr char setupButtonPicture[] = "ibutton17";
inline constexpr char okButton[] = "lbutton13";
inline constexpr char okButtonBox[] = "pbutton13";
inline constexpr char okButtonPicture[] = "ibutton13";
} // namespace statistics

// The birthday setup: both persons' names and birthdays and the comparison switch.
namespace setup {
inline constexpr char panel[] = "Panel12";
inline constexpr char title[] = "Label31";
inline constexpr char frame[] = "Shape4";
inline constexpr char person1NameBox[] = "Panel3";
inline constexpr char person1NameCaption[] = "Label9";
inline constexpr char person1Name[] = "Edit1";
inline constexpr char person1BirthdayBox[] = "Panel1";
inline constexpr char person1BirthdayCaption[] = "Label18";
inline constexpr char person1Year[] = "maskEdit3";
inline constexpr char person1Month[] = "maskEdit2";
inline constexpr char person1Day[] = "maskEdit1";
inline constexpr char person1YearCaption[] = "Panel1Year";
inline constexpr char person1MonthCaption[] = "Panel1Month";
inline constexpr char person1DayCaption[] = "Panel1Day";
inline constexpr char person1FirstSlash[] = "Panel1Slash1";
inline constexpr char person1SecondSlash[] = "Panel1Slash2";
inline constexpr char compareBox[] = "CheckBox1";
inline constexpr char person2NameBox[] = "Panel6";
inline constexpr char person2NameCaption[] = "Label12";
inline constexpr char person2Name[] = "Edit2";
inline constexpr char person2BirthdayBox[] = "Panel7";
inline constexpr char person2BirthdayCaption[] = "Label19";
inline constexpr char person2Year[] = "maskEdit4";
inline constexpr char person2Month[] = "maskEdit5";
inline constexpr char person2Day[] = "maskEdit6";
inline constexpr char person2YearCaption[] = "Panel7Year";
inline constexpr char person2MonthCaption[] = "Panel7Month";
inline constexpr char person2DayCaption[] = "Panel7Day";
inline constexpr char person2FirstSlash[] = "Panel7Slash1";
inline constexpr char person2SecondSlash[] = "Panel7Slash2";
inline constexpr char okButton[] = "lbutton1";
inline constexpr char okButtonBox[] = "pbutton1";
inline constexpr char okButtonPicture[] = "ibutton1";
inline constexpr char cancelButton[] = "lbutton18";
inline constexpr char cancelButtonBox[] = "pbutton18";
inline constexpr char cancelButtonPicture[] = "ibutton18";
} // namespace setup

// The configuration: the one-icon switch, the reminders' switch and the (never shown)
// click-action choice.
namespace config {
inline constexpr char panel[] = "Panel14";
inline constexpr char title[] = "Label46";
inline constexpr char frame[] = "Shape5";
inline constexpr char oneIconBox[] = "CheckBox3";
// Writes or removes the user's autostart entry at OK.
inline constexpr char startAtLoginBox[] = "startAtLoginBox";
inline constexpr char remindersBox[] = "criticalDayRemindersBox";
inline constexpr char clickChoiceBox[] = "Panel15";
inline constexpr char clickChoiceCaption[] = "Label33";
inline constexpr char clickOpensToday[] = "RadioButton3";
inline constexpr char clickOpensChart[] = "RadioButton4";
inline constexpr char clickOpensStatistics[] = "RadioButton5";
inline constexpr char okButton[] = "lbutton19";
inline constexpr char okButtonBox[] = "pbutton19";
inline constexpr char okButtonPicture[] = "ibutton19";
inline constexpr char cancelButton[] = "lbutton20";
inline constexpr char cancelButtonBox[] = "pbutton20";
inline constexpr char cancelButtonPicture[] = "ibutton20";
} // namespace config

// The about panel: its text, the project link, the donation picture and the thank-you note.
namespace about {
inline constexpr char panel[] = "Panel8";
inline constexpr char background[] = "PB3";
inline constexpr char title[] = "Label20";
inline constexpr char aboutText[] = "Label21";
inline constexpr char projectLink[] = "OvcURL1";
inline constexpr char frame[] = "Shape6";
inline constexpr char donationPicture[] = "Image1";
inline constexpr char donationCaption[] = "Label23";
inline constexpr char thanks[] = "Panel9";
inline constexpr char thanksText[] = "Label24";
// Made by the about panel, owned by the window.
inline constexpr char thanksTimer[] = "Timer5";
inline constexpr char okButton[] = "lbutton12";
inline constexpr char okButtonBox[] = "pbutton12";
inline constexpr char okButtonPicture[] = "ibutton12";
} // namespace about

} // namespace ondulis::ids
