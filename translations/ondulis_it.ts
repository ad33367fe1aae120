<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondulis worst days, born %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondulis best days, born %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: ondulis-cli today    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--json]
       ondulis-cli curve    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--days N] [--json]
       ondulis-cli stats    [--birthday YYYY/MM/DD] [--worst] [--from-today]
                            [--date YYYY/MM/DD] [--json]
       ondulis-cli waybar   [--birthday YYYY/MM/DD] [--date YYYY/MM/DD]
       ondulis-cli critical [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--days N] [--json]
       ondulis-cli compat   [--birthday YYYY/MM/DD --with YYYY/MM/DD] [--json]
       ondulis-cli ics      [--birthday YYYY/MM/DD] [--worst] [--date YYYY/MM/DD] [--days N]
                            [--critical] [-o FILE]
       ondulis-cli --help | --version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Biorhythm powers as the Ondulis tray program shows them. Cycles come in the order
emotional (28 days), intellectual (33), physical (23), intuitive (38).

Commands:
  today     the power (0..100 %) and level (0..10) of each cycle on the day, one line
            per cycle; with comparison switched on in Ondulis (and no --birthday),
            person 2&apos;s power and level follow on the same line
  curve     the chart&apos;s numbers: one line per day, the date then the four powers
  stats     the fifteen lists of the statistics panel, each under its title, one date
            (dd/mm/yyyy) per line, a blank line between the lists
  waybar    one line of JSON for a Waybar custom module (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (the strongest cycle) and percentage (its power)
  critical  the critical days from the date over 31 days: the first day on or past
            each crossing of a cycle&apos;s 50 % line (phase 0 or half the period,
            rounded up); one line per day, the date then its critical cycles, and
            &quot;double&quot;, &quot;triple&quot; or &quot;quadruple&quot; when several fall together
  compat    the compatibility of two persons, 0..100 % per cycle and overall: 100
            when their cycles run in step, 0 when half a period apart; it depends
            on the two birthdays only. Without --birthday and --with: person 1 and
            person 2 of the settings file, whether comparison is on or not
  ics       an iCalendar file (RFC 5545) of the days of the statistics lists from
            the date over 365 days: one all-day event per list and day, such as
            &quot;Emotional best day&quot; or &quot;All together best day&quot;; import it into a
            calendar program, or subscribe to it; exporting again updates the
            same events

Options:
  --birthday YYYY/MM/DD  whose biorhythm; without it person 1 is read from the
                         settings file of Ondulis
  --with YYYY/MM/DD      compat: the other person&apos;s birthday (with --birthday)
  --date YYYY/MM/DD      the day taken as today (default: today)
  --days N               curve: how many days, centred on the date (default 31,
                         the date - 15 to the date + 15, as the chart);
                         critical, ics: how many days from the date (default 31
                         and 365)
  --worst                stats, ics: the worst days (power 0) instead of the best
                         (100)
  --from-today           stats: from the cycle repetition running today instead of
                         from the birthday
  --critical             ics: the critical days too
  -o, --output FILE      ics: write the calendar to FILE instead of the standard
                         output; FILE is replaced whole, never half written, and
                         left alone when it is not a regular file
  --json                 print JSON instead of text
  -h, --help             show this help
  --version              show the version

Settings file: $ONDULIS_SETTINGS when set, otherwise the one Ondulis uses (ondulis.ini
beside the program when there is one, else $XDG_CONFIG_HOME/ondulis/ondulis.ini).
It is only read, never written. Person 2 counts as missing when the fields of its
birthday do not form a date.

Exit status: 0 done; 1 the output could not be written; 2 a bad command line or date;
3 no usable settings file (give --birthday instead).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Biorhythm in icons traybar...
Emotional, Intellectual, Physical and Intuitive power of the day.

People who believe in biorhythms hold that
rhythmic biological cycles, starting at birth
and swinging as steady sine waves all life long,
affect our mental, physical and emotional
abilities, so that the level of each of them
can be predicted from one day to the next.

Most biorhythm models use four cycles:
a 23-day &quot;physical&quot; cycle,
a 28-day &quot;emotional&quot; cycle,
a 33-day &quot;intellectual&quot; cycle,
a 38-day  &quot;intuitive&quot; cycle.

The Ondulis developers
contact@ondulis.org
Built with C++ and Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ondulis::TrayIcons</name>
    <message>
        <source>Hello %1. Today you have %2 % of your emotional power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
