<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>emocjonalny</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelektualny</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fizyczny</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuicyjny</translation>
    </message>
    <message>
        <source>double</source>
        <translation>podwójny</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>potrójny</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>poczwórny</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>Cykl %1 przechodzi dziś przez 50 %</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Cykle %1 przechodzą dziś przez 50 %</translation>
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
        <translation>Dzień krytyczny</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>Nieprawidłowy format daty...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>Data jest nieprawidłowa: powinna mieć postać Rok / Miesiąc / Dzień<byte value="xd"/>
Przykład: 1980/12/31 dla 31 grudnia 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>Data jest nieprawidłowa, to nie jest data w liczbach<byte value="xd"/>
Przykład: 1980/12/31 dla 31 grudnia 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Nieprawidłowa data: rok %1, miesiąc %2, dzień %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Urodzony(-a) %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, ur. %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: najgorszy dzień</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: najlepszy dzień</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: cykl %2 w dołku (energia 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: cykl %2 w szczycie (energia 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, kilka dni od dołków cykli %1 (lista „%2” statystyk Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, kilka dni od dołków cyklu %1 (lista „%2” statystyk Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, kilka dni od szczytów cykli %1 (lista „%2” statystyk Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, kilka dni od szczytów cyklu %1 (lista „%2” statystyk Ondulis)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: dzień krytyczny</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: dzień krytyczny cykli %2, pierwszy dzień w chwili lub po przejściu przez linię 50 %.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: dzień krytyczny cyklu %2, pierwszy dzień w chwili lub po przejściu przez linię 50 %.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: najgorsze dni – %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: najlepsze dni – %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>nieznane polecenie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>nieoczekiwany argument %1 dla %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>nieznana opcja %1 dla %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 wymaga też %2: compat bierze obie daty urodzenia z wiersza poleceń albo obie osoby z pliku ustawień</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>podaj datę jako RRRR/MM/DD, na przykład 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (ten miesiąc nie ma takiego dnia)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>podaj całkowitą liczbę dni od 1 do %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>ustaw datę urodzenia w Ondulis albo podaj --birthday RRRR/MM/DD</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>brak pliku ustawień w %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>nie można odczytać pliku ustawień %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>plik ustawień %1 nie zawiera poprawnej daty urodzenia osoby 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>plik ustawień %1 nie zawiera poprawnej daty urodzenia osoby 2; ustaw ją w Ondulis („Porównaj z:”) albo podaj --birthday i --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>plik ustawień %1 nie zawiera poprawnej daty urodzenia osoby 2, a porównanie jest włączone</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 wokół %2 wychodzi poza kalendarz (lata 1–9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 od %2 wychodzi poza kalendarz (lata 1–9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziom</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>nie można zapisać wyniku</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>ogółem</translation>
    </message>
    <message>
        <source>double</source>
        <translation>podwójny</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>potrójny</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>poczwórny</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emocjonalny</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelektualny</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fizyczny</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuicyjny</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocjonalny</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelektualny</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fizyczny</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuicyjny</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 nie wskazuje pliku; nic nie zapisano</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>nie można sprawdzić %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 nie jest zwykłym plikiem; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>nie można pisać obok %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>poza zakresem: rok od 1 do 2999, miesiąc od 1 do 12, a dzień od 1 do 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>od %1 do %2 nie ma żadnego wydarzenia; nie zapisano kalendarza</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 to dowiązanie symboliczne innego użytkownika w folderze, do którego każdy może pisać; nie podążono za nim i nic nie zapisano</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: najgorsze dni</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: najlepsze dni</translation>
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
        <translation>Użycie: ondulis-cli today    [--birthday RRRR/MM/DD] [--date RRRR/MM/DD] [--json]
        ondulis-cli curve    [--birthday RRRR/MM/DD] [--date RRRR/MM/DD] [--days N] [--json]
        ondulis-cli stats    [--birthday RRRR/MM/DD] [--worst] [--from-today]
                             [--date RRRR/MM/DD] [--json]
        ondulis-cli waybar   [--birthday RRRR/MM/DD] [--date RRRR/MM/DD]
        ondulis-cli critical [--birthday RRRR/MM/DD] [--date RRRR/MM/DD] [--days N] [--json]
        ondulis-cli compat   [--birthday RRRR/MM/DD --with RRRR/MM/DD] [--json]
        ondulis-cli ics      [--birthday RRRR/MM/DD] [--worst] [--date RRRR/MM/DD] [--days N]
                             [--critical] [--alarm HH:MM] [-o PLIK]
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
Energie biorytmu tak, jak pokazuje je Ondulis na tacce systemowej. Cykle idą w kolejności
emocjonalny (28 dni), intelektualny (33), fizyczny (23), intuicyjny (38).

Polecenia:
  today     energia (0..100 %) i poziom (0..10) każdego cyklu w danym dniu, jeden
            wiersz na cykl; gdy w Ondulis włączone jest porównanie (i bez --birthday),
            energia i poziom osoby 2 są w tym samym wierszu
  curve     liczby wykresu: jeden wiersz na dzień, data, a potem cztery energie
  stats     piętnaście list statystyk, każda pod swoim tytułem, jedna data
            (dd/mm/rrrr) w wierszu, pusty wiersz między listami
  waybar    jeden wiersz JSON dla własnego modułu Waybar (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (najsilniejszy cykl) i percentage (jego energia)
  critical  dni krytyczne od daty przez 31 dni: pierwszy dzień w chwili lub po każdym
            przejściu cyklu przez linię 50 % (faza 0 lub połowa okresu, zaokrąglona
            w górę); jeden wiersz na dzień, data i jej cykle krytyczne oraz
            „podwójny”, „potrójny” lub „poczwórny”, gdy kilka wypada razem
  compat    zgodność dwóch osób, 0..100 % dla każdego cyklu i ogółem: 100, gdy ich
            cykle idą w tym samym rytmie, 0 przy przesunięciu o pół okresu; zależy
            tylko od dwóch dat urodzenia. Bez --birthday i --with: osoba 1 i osoba 2
            z pliku ustawień, niezależnie od tego, czy porównanie jest włączone
  ics       plik iCalendar (RFC 5545) z dniami z list statystyk od daty przez 365 dni:
            jedno całodniowe wydarzenie na listę i dzień, np. „Emocjonalny: najlepszy
            dzień” lub „Wszystkie: najlepszy dzień”; zaimportuj go do kalendarza lub
            subskrybuj; ponowny eksport aktualizuje te same wydarzenia

Opcje:
  --birthday RRRR/MM/DD  czyj biorytm; bez tej opcji osoba 1 jest czytana z pliku
                         ustawień Ondulis
  --with RRRR/MM/DD      compat: data urodzenia drugiej osoby (z --birthday)
  --date RRRR/MM/DD      dzień traktowany jako dziś (domyślnie: dziś)
  --days N               curve: ile dni, wokół daty (domyślnie 31, od daty - 15 do
                         daty + 15, jak na wykresie);
                         critical, ics: ile dni od daty (domyślnie 31 i 365)
  --worst                stats, ics: najgorsze dni (energia 0) zamiast najlepszych
                         (100)
  --from-today           stats: od powtórzenia cykli trwającego dziś zamiast od
                         urodzin
  --critical             ics: także dni krytyczne
  --alarm HH:MM          ics: każde wydarzenie przypomina o tej godzinie swojego
                         dnia (alarm, który pokazują programy kalendarza)
  -o, --output PLIK      ics: zapisz kalendarz do PLIKU zamiast na standardowe
                         wyjście; PLIK jest zastępowany w całości, nigdy nie zapisany
                         w połowie; do terminala, potoku lub urządzenia (/dev/stdout)
                         pisze się bezpośrednio; folder zostaje bez zmian, podobnie
                         jak dowiązanie symboliczne innego użytkownika w folderze,
                         do którego każdy może pisać (/tmp)
  --json                 wypisz JSON zamiast tekstu
  -h, --help             pokaż tę pomoc
  --version              pokaż wersję

Plik ustawień: $ONDULIS_SETTINGS, jeśli ustawiono, w przeciwnym razie ten, którego używa
Ondulis (ondulis.ini obok programu, jeśli tam jest, inaczej
$XDG_CONFIG_HOME/ondulis/ondulis.ini). Jest tylko czytany, nigdy zapisywany. Osoba 2
liczy się jako brakująca, gdy pola jej daty urodzenia nie tworzą daty.

Kod wyjścia: 0 gotowe; 1 nie można zapisać wyniku; 2 błędny wiersz poleceń lub data;
3 brak użytecznego pliku ustawień (podaj zamiast tego --birthday); 4 ics: w tych dniach
nie ma żadnego wydarzenia, więc nie zapisano kalendarza.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>podaj godzinę jako HH:MM, od 00:00 do 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>O programie Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Kliknij, aby pobrać aktualizację</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Dobry pomysł: wesprzyj nas drobną kwotą..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>Najlepsze, co możesz zrobić &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>DZIĘKUJĘ
 KOCHAM CIĘ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Zamknij panel...</translation>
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
        <translation>Twój biorytm jako ikony na tacce systemowej...
Energia emocjonalna, intelektualna, fizyczna i intuicyjna dnia.

Zwolennicy biorytmów twierdzą, że
rytmiczne cykle biologiczne, zaczynające się w chwili narodzin
i falujące przez całe życie jak regularne sinusoidy,
wpływają na nasze zdolności umysłowe, fizyczne
i emocjonalne, tak że poziom każdej z nich
można przewidzieć z dnia na dzień.

Większość modeli biorytmu ma cztery cykle:
cykl „fizyczny” trwający 23 dni,
cykl „emocjonalny” trwający 28 dni,
cykl „intelektualny” trwający 33 dni,
cykl „intuicyjny” trwający 38 dni.

Twórcy Ondulis
contact@ondulis.org
Zbudowano w C++ i Qt</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1 bity</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-EMOCJE-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-INTELEKT-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-FIZYCZNY-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-INTUICJA-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Zamknij okno...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Inna data</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Wybierz datę...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Wróć do dziś...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 dni wcześniej...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 dni później...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Ustaw swoją datę urodzenia...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Animuj &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Animuj </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Zatrzymaj animację</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Biorytm od %1 do %2: %3 i %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Biorytm od %1 do %2: %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: emocjonalny %2 %, intelektualny %3 %, fizyczny %4 %, intuicyjny %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Energia w dniu %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Użycie: ondulis [--show=PANEL]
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
Twój biorytm w zasobniku systemowym. Dla jednego pliku ustawień działa tylko jedna
kopia; kolejne uruchomienie pokazuje dzisiejszą energię w działającej kopii i kończy się.

Opcje:
  --show=PANEL  pokaż ten panel w działającej kopii albo uruchom program i go pokaż:
                today, chart, statistics, setup, config lub about
  -h, --help    pokaż tę pomoc
  --version     pokaż wersję
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show wymaga panelu: today, chart, statistics, setup, config lub about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>nieznany panel %1: wybierz today, chart, statistics, setup, config lub about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Tylko jedna ikona</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Kliknięcie ikony pokazuje:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Energia dziś</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Start przy logowaniu</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Dni krytyczne: przypomnij</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Wybierz datę odniesienia</translation>
    </message>
    <message>
        <source>year</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>month</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK dla tej daty</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Wybierz tę datę...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Kliknij dwukrotnie, by wybrać datę...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Rok daty odniesienia</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Miesiąc daty odniesienia</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Dzień daty odniesienia</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Pokaż energię dnia</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>W GNOME zainstaluj w tym celu rozszerzenie AppIndicator (gnome-shell-extension-appindicator) i włącz je.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>W KDE Plasma dodaj w tym celu do panelu element „Tacka systemowa”.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>W Xfce dodaj w tym celu do panelu wtyczkę „Obszar stanu”.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>W LXQt dodaj w tym celu do panelu wtyczkę „Status Notifier”.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Dodaj w tym celu do panelu obszar powiadamiania (tackę systemową).</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Nie znaleziono tacki systemowej. %1 Ikony przeniosą się tam, gdy tylko się pojawi.</translation>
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
        <translation>Ondulis już działa.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>Nie można odczytać pliku ustawień %1 (%2). Ondulis uruchamia się bez niego; zostanie zapisany ponownie dopiero po zatwierdzeniu ustawień.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>Ustawień nie zapisano: data urodzenia osoby %1 (%2) nie jest datą. Popraw ją w ustawieniach dat urodzenia.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Ustawień nie zapisano: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>Data urodzenia osoby 2 (%1) nie była datą; zamiast niej zapisano %2.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>month</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>twoje imię</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>twoja data urodzenia</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Porównaj z:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>imię do porównania</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Inne imię</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>urodziny do porównania</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK dla tej daty...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Imię, osoba 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Rok urodzenia, osoba 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Miesiąc urodzenia, osoba 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Dzień urodzenia, osoba 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Imię, osoba 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Rok urodzenia, osoba 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Miesiąc urodzenia, osoba 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Dzień urodzenia, osoba 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>Daty urodzenia zawierają niezapisane zmiany. Zakończyć i je utracić?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Start przy logowaniu</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 to Twój własny wpis, który nie pozwala uruchamiać Ondulis przy logowaniu (Hidden=true); Ondulis go nie zmienia. Usuń go, aby włączyć start przy logowaniu.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Nie można zmienić startu przy logowaniu: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Zapisano. Ondulis zostaje w zasobniku systemowym: uruchom go ponownie, aby zobaczyć dzisiejszą energię.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Ondulis startuje...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis działa...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Emocje</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Intelekt</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fizyczny</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuicyjny</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>Emo+Intel</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>Fiz+Intel</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Fiz+Intui</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Fiz+Emo</translation>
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
        <translation>Fiz+Em+Int</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Fiz+Int+Intui</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Em+Int+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Fiz+Em+Intui</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Kliknij dwukrotnie, by zobaczyć wykres</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>Od dziś (nie od urodzin)</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Obliczenia od dziś lub od urodzin</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Najgorsze dni</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Przełącz: złe lub dobre dni</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Obliczanie...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Pokaż wykres energii...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Ustaw swoją datę urodzenia...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Zamknij panel...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Przygotowanie obliczeń...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Obliczanie szczytów emocjonalnych...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Obliczanie szczytów intelektualnych...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Obliczanie szczytów fizycznych...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Obliczanie szczytów intuicyjnych...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>Najgorsze dni: %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>Najlepsze dni: %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emocjonalny</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelektualny</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fizyczny</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuicyjny</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>emocjonalny i intelektualny</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>fizyczny i emocjonalny</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>emocjonalny i intuicyjny</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>fizyczny i intelektualny</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>intelektualny i intuicyjny</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>fizyczny i intuicyjny</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>fizyczny, emocjonalny i intelektualny</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>emocjonalny, intelektualny i intuicyjny</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>fizyczny, intelektualny i intuicyjny</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>fizyczny, emocjonalny i intuicyjny</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>najgorszy</translation>
    </message>
    <message>
        <source>best</source>
        <translation>najlepszy</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Emocjonalny</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelektualny</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fizyczny</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuicyjny</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Pokaż wykres energii...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Ustaw swoją datę urodzenia...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Zamknij okno...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Biorytm – %1 i %2 – na dziś: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Biorytm – %1 – na dziś: %2</translation>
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
        <translation>Cześć %1. Dziś masz %2 % energii emocjonalnej</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Hej %1. Dziś masz %2 % energii intelektualnej</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Witaj %1. Dziś masz %2 % energii fizycznej</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>No %1? Dziś masz %2 % energii intuicyjnej</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Energia dziś</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Ustaw daty urodzenia</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Nie można wczytać obrazu %1: %2. Ikona pokazuje zamiast niego serce.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Cześć %1.
Twoja energia dziś:
%2 % emocjonalna
%3 % intelektualna
%4 % fizyczna
%5 % intuicyjna</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: emocjonalny</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: intelektualny</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: fizyczny</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: intuicyjny</translation>
    </message>
</context>
</TS>
