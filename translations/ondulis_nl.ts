<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>emotioneel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectueel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fysiek</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuïtief</translation>
    </message>
    <message>
        <source>double</source>
        <translation>dubbel</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>drievoudig</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>viervoudig</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>Cyclus %1 gaat vandaag door 50 %</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Cycli %1 gaan vandaag door 50 %</translation>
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
        <translation>Kritieke dag</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>De datumnotatie is ongeldig...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>De datum klopt niet: die moet Jaar / Maand / Dag zijn<byte value="xd"/>
Voorbeeld: 1980/12/31 voor 31 december 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>De datum klopt niet, het is geen datum in cijfers<byte value="xd"/>
Voorbeeld: 1980/12/31 voor 31 december 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1” is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Ongeldige datum: jaar %1, maand %2, dag %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Geboren op %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, geboren op %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Alle vier</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: slechtste dag</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: beste dag</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: de %2 cyclus op zijn laagst (kracht 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: de %2 cyclus op zijn hoogst (kracht 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, op enkele dagen van de dalen van de %1 cycli (lijst „%2” van de Ondulis-statistieken)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, op enkele dagen van de dalen van de %1 cyclus (lijst „%2” van de Ondulis-statistieken)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, op enkele dagen van de toppen van de %1 cycli (lijst „%2” van de Ondulis-statistieken)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, op enkele dagen van de toppen van de %1 cyclus (lijst „%2” van de Ondulis-statistieken)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: kritieke dag</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: kritieke dag van de %2 cycli, de eerste dag op of na een doorgang door de 50 %-lijn.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: kritieke dag van de %2 cyclus, de eerste dag op of na een doorgang door de 50 %-lijn.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: slechtste dagen van %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: beste dagen van %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht gegeven</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>onbekende opdracht %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>onverwacht argument %1 voor %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>onbekende optie %1 voor %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vraagt een waarde</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 vraagt ook %2: compat neemt beide geboortedata van de opdrachtregel, of beide personen uit het instellingenbestand</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o vraagt een bestandsnaam</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>schrijf de datum als JJJJ/MM/DD, bijvoorbeeld 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (die maand heeft die dag niet)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>geef een geheel aantal dagen van 1 tot %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>stel de geboortedatum in Ondulis in, of geef --birthday JJJJ/MM/DD</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>geen instellingenbestand op %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>het instellingenbestand %1 kan niet gelezen worden (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>het instellingenbestand %1 bevat geen bruikbare geboortedatum voor persoon 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>het instellingenbestand %1 bevat geen bruikbare geboortedatum voor persoon 2; stel die in Ondulis in („Vergelijk met:”), of geef --birthday en --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>het instellingenbestand %1 bevat geen bruikbare geboortedatum voor persoon 2, en vergelijken staat aan</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 rond %2 valt buiten de kalender (jaren 1 tot 9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 vanaf %2 valt buiten de kalender (jaren 1 tot 9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>de uitvoer kon niet geschreven worden</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>totaal</translation>
    </message>
    <message>
        <source>double</source>
        <translation>dubbel</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>drievoudig</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>viervoudig</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotioneel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectueel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fysiek</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuïtief</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotioneel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectueel</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fysiek</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuïtief</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 noemt geen bestand; er is niets geschreven</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>kan %1 niet bekijken: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 is geen gewoon bestand; het is gelaten zoals het was</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>kan niet naast %1 schrijven: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>kan %1 niet vervangen: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>buiten bereik: het jaar loopt van 1 tot 2999, de maand van 1 tot 12 en de dag van 1 tot 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>er valt geen afspraak van %1 tot %2; er is geen agenda geschreven</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 is een symbolische koppeling van een andere gebruiker in een map waarin iedereen mag schrijven; die is niet gevolgd en er is niets geschreven</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: slechtste dagen</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: beste dagen</translation>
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
        <translation>Gebruik: ondulis-cli today    [--birthday JJJJ/MM/DD] [--date JJJJ/MM/DD] [--json]
         ondulis-cli curve    [--birthday JJJJ/MM/DD] [--date JJJJ/MM/DD] [--days N] [--json]
         ondulis-cli stats    [--birthday JJJJ/MM/DD] [--worst] [--from-today]
                              [--date JJJJ/MM/DD] [--json]
         ondulis-cli waybar   [--birthday JJJJ/MM/DD] [--date JJJJ/MM/DD]
         ondulis-cli critical [--birthday JJJJ/MM/DD] [--date JJJJ/MM/DD] [--days N] [--json]
         ondulis-cli compat   [--birthday JJJJ/MM/DD --with JJJJ/MM/DD] [--json]
         ondulis-cli ics      [--birthday JJJJ/MM/DD] [--worst] [--date JJJJ/MM/DD] [--days N]
                              [--critical] [--alarm HH:MM] [-o BESTAND]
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
Bioritmekrachten zoals Ondulis ze in het systeemvak toont. De cycli komen in de volgorde
emotioneel (28 dagen), intellectueel (33), fysiek (23), intuïtief (38).

Opdrachten:
  today     de kracht (0..100 %) en het niveau (0..10) van elke cyclus op de dag, een
            regel per cyclus; als vergelijken in Ondulis aan staat (en zonder
            --birthday), volgen kracht en niveau van persoon 2 op dezelfde regel
  curve     de getallen van de grafiek: een regel per dag, de datum en de vier krachten
  stats     de vijftien lijsten van de statistieken, elk onder zijn titel, een datum
            (dd/mm/jjjj) per regel, een lege regel tussen de lijsten
  waybar    een regel JSON voor een eigen Waybar-module (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (de sterkste cyclus) en percentage (zijn kracht)
  critical  de kritieke dagen vanaf de datum over 31 dagen: de eerste dag op of na elke
            doorgang van een cyclus door de 50 %-lijn (fase 0 of de halve periode,
            naar boven afgerond); een regel per dag, de datum en zijn kritieke cycli,
            en „dubbel”, „drievoudig” of „viervoudig” als er meer samenvallen
  compat    de verenigbaarheid van twee personen, 0..100 % per cyclus en in totaal:
            100 als hun cycli gelijk oplopen, 0 bij een halve periode verschil; ze
            hangt alleen van de twee geboortedata af. Zonder --birthday en --with:
            persoon 1 en persoon 2 uit het instellingenbestand, of vergelijken nu aan
            staat of niet
  ics       een iCalendar-bestand (RFC 5545) van de dagen uit de statistieklijsten
            vanaf de datum over 365 dagen: een afspraak voor de hele dag per lijst en
            dag, zoals „Emotioneel: beste dag” of „Alle vier: beste dag”; importeer
            het in een agenda of abonneer u erop; opnieuw exporteren werkt dezelfde
            afspraken bij

Opties:
  --birthday JJJJ/MM/DD  wiens bioritme; zonder deze optie wordt persoon 1 uit het
                         instellingenbestand van Ondulis gelezen
  --with JJJJ/MM/DD      compat: de geboortedatum van de andere persoon (met --birthday)
  --date JJJJ/MM/DD      de dag die als vandaag geldt (standaard: vandaag)
  --days N               curve: hoeveel dagen, rond de datum (standaard 31, de datum
                         - 15 tot de datum + 15, zoals de grafiek);
                         critical, ics: hoeveel dagen vanaf de datum (standaard 31
                         en 365)
  --worst                stats, ics: de slechtste dagen (kracht 0) in plaats van de
                         beste (100)
  --from-today           stats: vanaf de herhaling van de cycli die vandaag loopt in
                         plaats van vanaf de geboorte
  --critical             ics: ook de kritieke dagen
  --alarm HH:MM          ics: elke gebeurtenis herinnert op die tijd van haar dag
                         (een weergavealarm, dat agendaprogramma&apos;s tonen)
  -o, --output BESTAND   ics: de agenda naar BESTAND schrijven in plaats van naar de
                         standaarduitvoer; BESTAND wordt in zijn geheel vervangen,
                         nooit half geschreven; in een terminal, pijp of apparaat
                         (/dev/stdout) wordt rechtstreeks geschreven; een map
                         blijft ongemoeid, net als een symbolische koppeling van
                         een andere gebruiker in een map waarin iedereen mag
                         schrijven (/tmp)
  --json                 JSON in plaats van tekst afdrukken
  -h, --help             deze hulp tonen
  --version              de versie tonen

Instellingenbestand: $ONDULIS_SETTINGS als dat gezet is, anders het bestand dat Ondulis
gebruikt (ondulis.ini naast het programma als dat er is, anders
$XDG_CONFIG_HOME/ondulis/ondulis.ini). Het wordt alleen gelezen, nooit geschreven.
Persoon 2 telt als ontbrekend als de velden van zijn geboortedatum geen datum vormen.

Afsluitstatus: 0 klaar; 1 de uitvoer kon niet geschreven worden; 2 een foute
opdrachtregel of datum; 3 geen bruikbaar instellingenbestand (geef dan --birthday);
4 ics: er valt geen afspraak in de dagen, dus er is geen agenda geschreven.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>geef de tijd als HH:MM, van 00:00 tot 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Over Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Klik om de update te downloaden</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Goed idee om ons met wat geld te helpen..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>Het beste wat u kunt doen &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>DANK JE
 IK HOU VAN JE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Het paneel sluiten...</translation>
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
        <translation>Uw bioritme als pictogrammen in het systeemvak...
Emotionele, intellectuele, fysieke en intuïtieve kracht van de dag.

Wie in bioritmes gelooft, stelt dat
ritmische biologische cycli, die bij de geboorte beginnen
en een leven lang als regelmatige sinusgolven slingeren,
onze mentale, fysieke en emotionele vermogens
beïnvloeden, zodat het niveau van elk ervan
van de ene dag op de andere te voorspellen is.

De meeste bioritmemodellen kennen vier cycli:
een „fysieke” cyclus van 23 dagen,
een „emotionele” cyclus van 28 dagen,
een „intellectuele” cyclus van 33 dagen,
een „intuïtieve” cyclus van 38 dagen.

De ontwikkelaars van Ondulis
contact@ondulis.org
Gemaakt met C++ en Qt</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1 bit</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-EMOTIE-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-INTELLECT-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-FYSIEK-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-INTUÏTIE-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Het venster sluiten...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Kies datum</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Een datum kiezen...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heden</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Terug naar vandaag...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 dagen eerder...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 dagen later...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Uw geboortedatum instellen...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Animeren &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Animeren </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Animatie stoppen</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Bioritme van %1 tot %2 van %3 en %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Bioritme van %1 tot %2 van %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: emotioneel %2 %, intellectueel %3 %, fysiek %4 %, intuïtief %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Krachten op %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Gebruik: ondulis [--show=PANEEL]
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
Uw bioritme in het systeemvak. Per instellingenbestand draait maar één kopie; een
latere start haalt de kracht van vandaag naar voren in de draaiende kopie en stopt.

Opties:
  --show=PANEEL  dat paneel naar voren halen in de draaiende kopie, of het programma
                 starten en het tonen: today, chart, statistics, setup, config
                 of about
  -h, --help     deze hulp tonen
  --version      de versie tonen
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show vraagt om een paneel: today, chart, statistics, setup, config of about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>onbekend paneel %1: kies today, chart, statistics, setup, config of about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Maar één pictogram</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Klik op pictogram toont:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Kracht vandaag</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Herinner op kritieke dagen</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Kies een referentiedatum</translation>
    </message>
    <message>
        <source>year</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK voor die datum</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Die datum kiezen...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Dubbelklik om een datum te kiezen...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Jaar van de referentiedatum</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Maand van de referentiedatum</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Dag van de referentiedatum</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Kracht vandaag tonen</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Installeer daarvoor op GNOME de extensie AppIndicator (gnome-shell-extension-appindicator) en zet die aan.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Voeg daarvoor op KDE Plasma de widget „Systeemvak” aan een paneel toe.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Voeg daarvoor op Xfce de plug-in „Statusvak” aan een paneel toe.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Voeg daarvoor op LXQt de plug-in „Status Notifier” aan een paneel toe.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Voeg daarvoor een meldingengebied (systeemvak) aan uw paneel toe.</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Er is geen systeemvak gevonden. %1 De pictogrammen verhuizen daarheen zodra het verschijnt.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation>Ondulis draait al.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>Het instellingenbestand %1 kan niet gelezen worden (%2). Ondulis start zonder; het wordt pas weer geschreven als u een instelling bevestigt.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>De instellingen zijn niet opgeslagen: de geboortedatum van persoon %1 (%2) is geen datum. Verbeter die bij de geboortedata.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>De instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>De geboortedatum van persoon 2 (%1) was geen datum; in plaats daarvan is %2 opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Geboortedata</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>uw naam</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>uw geboortedatum</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Vergelijk met:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>naam om te vergelijken</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Andere naam</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>andere geboortedatum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK voor die datum...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Naam, persoon 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Geboortejaar, persoon 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Geboortemaand, persoon 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Geboortedag, persoon 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Naam, persoon 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Geboortejaar, persoon 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Geboortemaand, persoon 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Geboortedag, persoon 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>De geboortedata bevatten wijzigingen die niet zijn opgeslagen. Afsluiten en ze kwijtraken?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 is je eigen item dat Ondulis niet laat starten bij aanmelden (Hidden=true); Ondulis laat het ongemoeid. Verwijder het om het starten bij aanmelden aan te zetten.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Het starten bij aanmelden kan niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Opgeslagen. Ondulis blijft in het systeemvak: start het opnieuw om de kracht van vandaag te zien.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Opgeslagen.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Ondulis laadt...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis draait...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Emotie</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fysiek</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuïtief</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>Emo+Intel</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>Fys+Intel</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Fys+Intuï</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Fys+Emo</translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation>Intel+Intuï</translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation>Emo+Intuï</translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation>Fys+Em+Int</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Fys+Int+Intuï</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Em+Int+Intuï</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Fys+Em+Intu</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Alle vier</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Dubbelklik toont de grafiek</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>Vanaf vandaag (niet geb.)</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Berekenen vanaf vandaag of vanaf de geboorte</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Slechtste dagen</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Wisselen tussen slechte en goede dagen</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Bezig met berekenen...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>De krachten als grafiek tonen...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Uw geboortedatum instellen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Het paneel sluiten...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Berekening voorbereiden...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Top emotioneel berekenen...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Top intellectueel berekenen...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Top fysiek berekenen...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Top intuïtief berekenen...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>De slechtste dagen van %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>De beste dagen van %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotioneel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectueel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fysiek</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuïtief</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>emotioneel en intellectueel</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>fysiek en emotioneel</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>emotioneel en intuïtief</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>fysiek en intellectueel</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>intellectueel en intuïtief</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>fysiek en intuïtief</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>fysiek, emotioneel en intellectueel</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>emotioneel, intellectueel en intuïtief</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>fysiek, intellectueel en intuïtief</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>fysiek, emotioneel en intuïtief</translation>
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
        <translation>slechtste</translation>
    </message>
    <message>
        <source>best</source>
        <translation>beste</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Emotioneel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectueel</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fysiek</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuïtief</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>De krachten als grafiek tonen...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Uw geboortedatum instellen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Het venster sluiten...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Bioritme van %1 en %2 voor vandaag: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Bioritme van %1 voor vandaag: %2</translation>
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
        <translation>Hallo %1. Vandaag hebt u %2 % van uw emotionele kracht</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Hé %1. Vandaag hebt u %2 % van uw intellectuele kracht</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Hoi %1. Vandaag hebt u %2 % van uw fysieke kracht</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>Zo %1. Vandaag hebt u %2 % van uw intuïtieve kracht</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Kracht vandaag</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Geboortedata instellen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Kan de afbeelding %1 niet laden: %2. Het pictogram toont in plaats daarvan een hart.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Hallo %1.
Uw krachten vandaag:
%2 % emotioneel
%3 % intellectueel
%4 % fysiek
%5 % intuïtief</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: emotioneel</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: intellectueel</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: fysiek</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: intuïtief</translation>
    </message>
</context>
</TS>
