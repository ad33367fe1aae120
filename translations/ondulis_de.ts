<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellektuell</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitiv</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>dreifach</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>vierfach</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>%1 kreuzt heute die 50-%-Linie</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>%1 kreuzen heute die 50-%-Linie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Kritischer Tag</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>Datumsformat ist ungültig...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>Das Datum ist falsch: Es muss Jahr / Monat / Tag lauten<byte value="xd"/>
Beispiel: 1980/12/31 für den 31. Dezember 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>Das Datum ist falsch, es ist keine Datumszahl<byte value="xd"/>
Beispiel: 1980/12/31 für den 31. Dezember 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Ungültiges Datum: Jahr %1, Monat %2, Tag %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Geboren am %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, geboren am %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Alle vier</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: schlechtester Tag</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: bester Tag</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: der Zyklus %2 im Tiefpunkt (Kraft 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: der Zyklus %2 im Höhepunkt (Kraft 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, wenige Tage von den Tiefpunkten der Zyklen %1 entfernt (Liste „%2“ der Ondulis-Statistik)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, wenige Tage vom Tiefpunkt des Zyklus %1 entfernt (Liste „%2“ der Ondulis-Statistik)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, wenige Tage von den Höhepunkten der Zyklen %1 entfernt (Liste „%2“ der Ondulis-Statistik)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, wenige Tage vom Höhepunkt des Zyklus %1 entfernt (Liste „%2“ der Ondulis-Statistik)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: kritischer Tag</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: kritischer Tag der Zyklen %2, der erste Tag auf oder nach einem Durchgang durch die 50-%-Linie.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: kritischer Tag des Zyklus %2, der erste Tag auf oder nach einem Durchgang durch die 50-%-Linie.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: schlechteste Tage von %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: beste Tage von %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>unerwartetes Argument %1 für %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>unbekannte Option %1 für %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 braucht auch %2: compat nimmt beide Geburtstage von der Befehlszeile oder beide Personen aus der Einstellungsdatei</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>schreiben Sie das Datum als JJJJ/MM/TT, zum Beispiel 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (diesen Tag hat der Monat nicht)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>geben Sie eine ganze Zahl von Tagen von 1 bis %1 an</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>richten Sie den Geburtstag in Ondulis ein oder geben Sie --birthday JJJJ/MM/TT an</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>keine Einstellungsdatei unter %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>die Einstellungsdatei %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>die Einstellungsdatei %1 enthält keinen brauchbaren Geburtstag für Person 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>die Einstellungsdatei %1 enthält keinen brauchbaren Geburtstag für Person 2; richten Sie ihn in Ondulis ein („Vergleich mit:“) oder geben Sie --birthday und --with an</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>die Einstellungsdatei %1 enthält keinen brauchbaren Geburtstag für Person 2, und der Vergleich ist eingeschaltet</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 um den %2 verlässt den Kalender (Jahre 1 bis 9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 ab dem %2 verlässt den Kalender (Jahre 1 bis 9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>dreifach</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>vierfach</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellektuell</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitiv</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 nennt keine Datei; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 ist keine reguläre Datei; sie blieb unverändert</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>neben %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>außerhalb des Bereichs: das Jahr geht von 1 bis 2999, der Monat von 1 bis 12 und der Tag von 1 bis 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>vom %1 bis zum %2 liegt kein Termin; es wurde kein Kalender geschrieben</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 ist ein symbolischer Link eines anderen Benutzers in einem Ordner, in den jeder schreiben darf; er wurde nicht verfolgt und nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: schlechteste Tage</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: beste Tage</translation>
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
                            [--critical] [--alarm HH:MM] [-o FILE]
       ondulis-cli --help | --version
</source>
        <translation>Aufruf: ondulis-cli today    [--birthday JJJJ/MM/TT] [--date JJJJ/MM/TT] [--json]
        ondulis-cli curve    [--birthday JJJJ/MM/TT] [--date JJJJ/MM/TT] [--days N] [--json]
        ondulis-cli stats    [--birthday JJJJ/MM/TT] [--worst] [--from-today]
                             [--date JJJJ/MM/TT] [--json]
        ondulis-cli waybar   [--birthday JJJJ/MM/TT] [--date JJJJ/MM/TT]
        ondulis-cli critical [--birthday JJJJ/MM/TT] [--date JJJJ/MM/TT] [--days N] [--json]
        ondulis-cli compat   [--birthday JJJJ/MM/TT --with JJJJ/MM/TT] [--json]
        ondulis-cli ics      [--birthday JJJJ/MM/TT] [--worst] [--date JJJJ/MM/TT] [--days N]
                             [--critical] [--alarm HH:MM] [-o DATEI]
        ondulis-cli --help | --version
</translation>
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
  --alarm HH:MM          ics: each event reminds at that time of its day (a
                         display alarm, which calendar programs show)
  -o, --output FILE      ics: write the calendar to FILE instead of the standard
                         output; FILE is replaced whole, never half written; a
                         terminal, pipe or device (/dev/stdout) is written into;
                         a folder is left alone, and so is another user&apos;s
                         symbolic link in a folder anyone may write to (/tmp)
  --json                 print JSON instead of text
  -h, --help             show this help
  --version              show the version

Settings file: $ONDULIS_SETTINGS when set, otherwise the one Ondulis uses (ondulis.ini
beside the program when there is one, else $XDG_CONFIG_HOME/ondulis/ondulis.ini).
It is only read, never written. Person 2 counts as missing when the fields of its
birthday do not form a date.

Exit status: 0 done; 1 the output could not be written; 2 a bad command line or date;
3 no usable settings file (give --birthday instead); 4 ics: no event falls in the
days, so no calendar was written.
</source>
        <translation>
Biorhythmus-Kräfte, wie das Tray-Programm Ondulis sie zeigt. Die Zyklen kommen in der
Reihenfolge emotional (28 Tage), intellektuell (33), körperlich (23), intuitiv (38).

Befehle:
  today     Kraft (0..100 %) und Stufe (0..10) jedes Zyklus am Tag, eine Zeile je
            Zyklus; ist in Ondulis der Vergleich eingeschaltet (und kein --birthday
            angegeben), folgen Kraft und Stufe von Person 2 auf derselben Zeile
  curve     die Zahlen der Grafik: eine Zeile je Tag, das Datum, dann die vier Kräfte
  stats     die fünfzehn Listen der Statistik, jede unter ihrem Titel, ein Datum
            (TT/MM/JJJJ) je Zeile, eine Leerzeile zwischen den Listen
  waybar    eine JSON-Zeile für ein eigenes Waybar-Modul (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (der stärkste Zyklus) und percentage (seine Kraft)
  critical  die kritischen Tage ab dem Datum über 31 Tage: der erste Tag auf oder
            nach jedem Durchgang eines Zyklus durch die 50-%-Linie (Phase 0 oder
            die halbe Periode, aufgerundet); eine Zeile je Tag, das Datum, dann
            seine kritischen Zyklen und „doppelt“, „dreifach“ oder „vierfach“,
            wenn mehrere zusammenfallen
  compat    die Verträglichkeit zweier Personen, 0..100 % je Zyklus und gesamt: 100,
            wenn ihre Zyklen im Gleichschritt laufen, 0 bei einer halben Periode
            Abstand; sie hängt nur von den beiden Geburtstagen ab. Ohne --birthday
            und --with: Person 1 und Person 2 der Einstellungsdatei, ob der
            Vergleich eingeschaltet ist oder nicht
  ics       eine iCalendar-Datei (RFC 5545) der Tage der Statistik-Listen ab dem
            Datum über 365 Tage: ein ganztägiger Termin je Liste und Tag, etwa
            „Emotional: bester Tag“ oder „Alle vier: bester Tag“; in ein
            Kalenderprogramm importieren oder abonnieren; ein erneuter Export
            aktualisiert dieselben Termine

Optionen:
  --birthday JJJJ/MM/TT  wessen Biorhythmus; ohne die Option wird Person 1 aus der
                         Einstellungsdatei von Ondulis gelesen
  --with JJJJ/MM/TT      compat: der Geburtstag der anderen Person (mit --birthday)
  --date JJJJ/MM/TT      der Tag, der als heute gilt (Vorgabe: heute)
  --days N               curve: wie viele Tage, um das Datum zentriert (Vorgabe 31,
                         das Datum - 15 bis das Datum + 15, wie die Grafik);
                         critical, ics: wie viele Tage ab dem Datum (Vorgabe 31
                         und 365)
  --worst                stats, ics: die schlechtesten Tage (Kraft 0) statt der
                         besten (100)
  --from-today           stats: ab der heute laufenden Wiederholung der Zyklen
                         statt ab dem Geburtstag
  --critical             ics: auch die kritischen Tage
  --alarm HH:MM          ics: jedes Ereignis erinnert an seinem Tag zu dieser
                         Uhrzeit (ein Anzeige-Alarm, den Kalenderprogramme zeigen)
  -o, --output DATEI     ics: den Kalender in DATEI statt auf die Standardausgabe
                         schreiben; DATEI wird ganz ersetzt, nie halb geschrieben;
                         in ein Terminal, eine Pipe oder ein Gerät (/dev/stdout)
                         wird direkt geschrieben; ein Ordner bleibt unberührt,
                         ebenso ein symbolischer Link eines anderen Benutzers in
                         einem Ordner, in den jeder schreiben darf (/tmp)
  --json                 JSON statt Text ausgeben
  -h, --help             diese Hilfe zeigen
  --version              die Version zeigen

Einstellungsdatei: $ONDULIS_SETTINGS, wenn gesetzt, sonst die von Ondulis benutzte
(ondulis.ini neben dem Programm, wenn es dort eine gibt, sonst
$XDG_CONFIG_HOME/ondulis/ondulis.ini). Sie wird nur gelesen, nie geschrieben.
Person 2 gilt als fehlend, wenn die Felder ihres Geburtstags kein Datum ergeben.

Exit-Status: 0 erledigt; 1 die Ausgabe konnte nicht geschrieben werden; 2 eine
falsche Befehlszeile oder ein falsches Datum; 3 keine brauchbare Einstellungsdatei
(geben Sie stattdessen --birthday an); 4 ics: in den Tagen liegt kein Termin, also
wurde kein Kalender geschrieben.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>geben Sie die Uhrzeit als HH:MM an, von 00:00 bis 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Über Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Klicken, um das Update zu laden</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Gute Idee, uns mit etwas Geld zu helfen..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>Das Beste überhaupt &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>DANKE
 ICH LIEBE DICH</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Das Fenster schließen...</translation>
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
        <translation>Ihr Biorhythmus als Symbole im Tray...
Emotionale, intellektuelle, körperliche und intuitive Kraft des Tages.

Wer an Biorhythmen glaubt, meint, dass
rhythmische biologische Zyklen, die mit der Geburt
beginnen und ein Leben lang als gleichmäßige
Sinuswellen schwingen, unsere geistigen, körperlichen
und emotionalen Fähigkeiten beeinflussen, sodass sich
ihr Stand von einem Tag zum nächsten vorhersagen lässt.

Die meisten Biorhythmus-Modelle kennen vier Zyklen:
einen körperlichen Zyklus von 23 Tagen,
einen emotionalen Zyklus von 28 Tagen,
einen intellektuellen Zyklus von 33 Tagen,
einen intuitiven Zyklus von 38 Tagen.

Die Ondulis-Entwickler
contact@ondulis.org
Gebaut mit C++ und Qt</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1 Bit</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-EMOTIONAL-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-INTELLEKT-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-KÖRPER-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-INTUITION-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Das Fenster schließen...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Ein Datum wählen...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Heute als Bezug...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 Tage zurück...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 Tage weiter...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Ihren Geburtstag einrichten...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistik zeigen</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Animieren &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Animieren </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Animation anhalten</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Biorhythmus vom %1 bis %2 von %3 und %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Biorhythmus vom %1 bis %2 von %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: emotional %2 %, intellektuell %3 %, körperlich %4 %, intuitiv %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Kräfte am %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Aufruf: ondulis [--show=BEREICH]
        ondulis --help | --version
</translation>
    </message>
    <message>
        <source>
Your biorhythm in the tray. Only one copy runs for one settings file; a later start
brings today&apos;s power forward in the running copy and ends.

Options:
  --show=PANEL  bring that panel forward in the running copy, or start the program
                and show it: today, chart, statistics, setup, config or about
  -h, --help    show this help
  --version     show the version
</source>
        <translation>
Ihr Biorhythmus im Systembereich der Leiste. Je Einstellungsdatei läuft nur eine Kopie;
ein weiterer Start holt die heutige Kraft in der laufenden Kopie nach vorn und endet.

Optionen:
  --show=BEREICH  diesen Bereich in der laufenden Kopie nach vorn holen, oder das
                  Programm starten und ihn zeigen: today, chart, statistics,
                  setup, config oder about
  -h, --help      diese Hilfe zeigen
  --version       die Version zeigen
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show braucht einen Bereich: today, chart, statistics, setup, config oder about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>unbekannter Bereich %1: today, chart, statistics, setup, config oder about wählen</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Ondulis-Optionen</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Nur ein Symbol im Tray</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Klick aufs Symbol zeigt:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Heutige Kraft</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Kraft als Grafik</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>An kritische Tage erinnern</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Ein Bezugsdatum wählen</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK für dieses Datum</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Dieses Datum wählen...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Doppelklick wählt ein Datum...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Jahr des Bezugsdatums</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Monat des Bezugsdatums</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Tag des Bezugsdatums</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Heutige Kraft zeigen</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Unter GNOME installieren Sie dazu die Erweiterung AppIndicator (gnome-shell-extension-appindicator) und schalten sie ein.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Unter KDE Plasma fügen Sie dazu einer Leiste das Miniprogramm „Systemabschnitt“ hinzu.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Unter Xfce fügen Sie dazu einer Leiste das Element „Statusbenachrichtigungen“ hinzu.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Unter LXQt fügen Sie dazu einer Leiste das Plugin „Status Notifier“ hinzu.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Fügen Sie dazu Ihrer Leiste einen Benachrichtigungsbereich (Systemabschnitt) hinzu.</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Es wurde kein Systemabschnitt (Tray) gefunden. %1 Die Symbole ziehen dorthin um, sobald er erscheint.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation>Ondulis läuft bereits.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2). Ondulis startet ohne sie; sie wird erst wieder geschrieben, wenn Sie ein Setup bestätigen.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>Die Einstellungen wurden nicht gespeichert: Der Geburtstag von Person %1 (%2) ist kein Datum. Korrigieren Sie ihn im Geburtstags-Setup.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>Der Geburtstag von Person 2 (%1) war kein Datum; an seiner Stelle wurde %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>Ihr Geburtstag</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Vergleich mit:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>Name zum Vergleich</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Anderer Name</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>Geburtstag zum Vergleich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK für dieses Datum...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Name, Person 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Jahr der Geburt, Person 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Monat der Geburt, Person 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Tag der Geburt, Person 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Name, Person 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Jahr der Geburt, Person 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Monat der Geburt, Person 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Tag der Geburt, Person 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>Die Geburtstagseinstellung enthält Änderungen, die nicht gespeichert sind. Beenden und sie verwerfen?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 ist Ihr eigener Eintrag, der Ondulis beim Anmelden nicht starten lässt (Hidden=true); Ondulis lässt ihn unverändert. Löschen Sie ihn, um den Start beim Anmelden einzuschalten.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Der Start beim Anmelden lässt sich nicht ändern: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Gespeichert. Ondulis bleibt im Systembereich: starten Sie es erneut, um die heutige Kraft zu sehen.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Ondulis lädt...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis läuft...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Emotion</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Intellekt</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>Emo+Intel</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>Kör+Intel</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Kör+Intui</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Kör+Emo</translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation>Intel+Intui</translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation>Emo+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation>Kör+Em+Int</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Kör+Int+Intui</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Em+Int+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Kör+Em+Intu</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Alle vier</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Doppelklick zeigt die Grafik</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>Ab heute (nicht Geburtstag)</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Berechnung ab heute oder ab Geburtstag</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Schlechteste Tage</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Umschalten: schlechte oder gute Tage</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berechnung läuft...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Die Kräfte als Grafik zeigen...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Ihren Geburtstag einrichten...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Das Fenster schließen...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Berechnung wird vorbereitet...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Berechne Top Emotional...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Berechne Top Intellektuell...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Berechne Top Körperlich...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Berechne Top Intuitiv...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>Die schlechtesten Tage von %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>Die besten Tage von %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellektuell</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitiv</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>emotional und intellektuell</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>körperlich und emotional</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>emotional und intuitiv</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>körperlich und intellektuell</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>intellektuell und intuitiv</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>körperlich und intuitiv</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>körperlich, emotional und intellektuell</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>emotional, intellektuell und intuitiv</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>körperlich, intellektuell und intuitiv</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>körperlich, emotional und intuitiv</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>alle vier</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>schlechtester</translation>
    </message>
    <message>
        <source>best</source>
        <translation>bester</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Die Kräfte als Grafik zeigen...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistik zeigen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Ihren Geburtstag einrichten...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Das Fenster schließen...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Biorhythmus von %1 und %2 für heute: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Biorhythmus von %1 für heute: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1, %2: %3 %</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
</context>
<context>
    <name>ondulis::TrayIcons</name>
    <message>
        <source>Hello %1. Today you have %2 % of your emotional power</source>
        <translation>Hallo %1. Heute haben Sie %2 % Ihrer emotionalen Kraft</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Hey %1. Heute haben Sie %2 % Ihrer intellektuellen Kraft</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Hallo %1. Heute haben Sie %2 % Ihrer körperlichen Kraft</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>Na %1? Heute haben Sie %2 % Ihrer intuitiven Kraft</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Heutige Kraft</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Geburtstage einrichten</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Das Bild %1 kann nicht geladen werden: %2. Das Tray-Symbol zeigt stattdessen ein Herz.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Hallo %1.
Ihre Kräfte heute:
%2 % emotional
%3 % intellektuell
%4 % körperlich
%5 % intuitiv</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: emotional</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: intellektuell</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: körperlich</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: intuitiv</translation>
    </message>
</context>
</TS>
