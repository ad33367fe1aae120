<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>emotivo</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellettivo</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fisico</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitivo</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doppio</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triplo</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>quadruplo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>Ciclo %1: attraversa il 50 % oggi</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Cicli %1: attraversano il 50 % oggi</translation>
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
        <translation>Giorno critico</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>Il formato della data non è valido...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>La data non è corretta: deve essere Anno / Mese / Giorno<byte value="xd"/>
Esempio: 1980/12/31 per il 31 dicembre 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>La data non è corretta, non è una data in cifre<byte value="xd"/>
Esempio: 1980/12/31 per il 31 dicembre 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Data non valida: anno %1, mese %2, giorno %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Nato il %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, nato il %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Tutti e quattro</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: giorno peggiore</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: giorno migliore</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: il ciclo %2 al minimo (energia 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: il ciclo %2 al massimo (energia 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pochi giorni dai minimi dei cicli %1 (elenco «%2» delle statistiche di Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pochi giorni dai minimi del ciclo %1 (elenco «%2» delle statistiche di Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pochi giorni dai massimi dei cicli %1 (elenco «%2» delle statistiche di Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pochi giorni dai massimi del ciclo %1 (elenco «%2» delle statistiche di Ondulis)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: giorno critico</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: giorno critico dei cicli %2, il primo giorno su o dopo un passaggio per la linea del 50 %.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: giorno critico del ciclo %2, il primo giorno su o dopo un passaggio per la linea del 50 %.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: giorni peggiori di %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: giorni migliori di %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>argomento inatteso %1 per %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>opzione sconosciuta %1 per %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 richiede anche %2: compat prende entrambe le date di nascita dalla riga di comando, oppure entrambe le persone dal file delle impostazioni</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o richiede un nome di file</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>scrivere la data come AAAA/MM/GG, per esempio 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (quel mese non ha quel giorno)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>indicare un numero intero di giorni da 1 a %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>impostare la data di nascita in Ondulis, oppure indicare --birthday AAAA/MM/GG</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>nessun file delle impostazioni in %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>il file delle impostazioni %1 non può essere letto (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>il file delle impostazioni %1 non contiene una data di nascita valida per la persona 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>il file delle impostazioni %1 non contiene una data di nascita valida per la persona 2; impostarla in Ondulis («Confronta con:»), oppure indicare --birthday e --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>il file delle impostazioni %1 non contiene una data di nascita valida per la persona 2, e il confronto è attivo</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 attorno al %2 esce dal calendario (anni da 1 a 9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 dal %2 esce dal calendario (anni da 1 a 9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>non è stato possibile scrivere l&apos;output</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>totale</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doppio</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triplo</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>quadruplo</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotivo</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellettivo</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fisico</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitivo</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotivo</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellettivo</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fisico</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 non indica alcun file; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 non è un file normale; è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>impossibile scrivere accanto a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>fuori intervallo: l&apos;anno va da 1 a 2999, il mese da 1 a 12 e il giorno da 1 a 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>nessun evento cade dal %1 al %2; non è stato scritto alcun calendario</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 è un collegamento simbolico di un altro utente in una cartella in cui tutti possono scrivere; non è stato seguito e non è stato scritto nulla</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: giorni peggiori</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: giorni migliori</translation>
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
        <translation>Uso: ondulis-cli today    [--birthday AAAA/MM/GG] [--date AAAA/MM/GG] [--json]
     ondulis-cli curve    [--birthday AAAA/MM/GG] [--date AAAA/MM/GG] [--days N] [--json]
     ondulis-cli stats    [--birthday AAAA/MM/GG] [--worst] [--from-today]
                          [--date AAAA/MM/GG] [--json]
     ondulis-cli waybar   [--birthday AAAA/MM/GG] [--date AAAA/MM/GG]
     ondulis-cli critical [--birthday AAAA/MM/GG] [--date AAAA/MM/GG] [--days N] [--json]
     ondulis-cli compat   [--birthday AAAA/MM/GG --with AAAA/MM/GG] [--json]
     ondulis-cli ics      [--birthday AAAA/MM/GG] [--worst] [--date AAAA/MM/GG] [--days N]
                          [--critical] [--alarm HH:MM] [-o FILE]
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
Le energie del bioritmo come le mostra Ondulis nel vassoio di sistema. I cicli seguono
l&apos;ordine emotivo (28 giorni), intellettivo (33), fisico (23), intuitivo (38).

Comandi:
  today     l&apos;energia (0..100 %) e il livello (0..10) di ogni ciclo nel giorno, una riga
            per ciclo; con il confronto attivo in Ondulis (e senza --birthday),
            l&apos;energia e il livello della persona 2 seguono sulla stessa riga
  curve     i numeri del grafico: una riga per giorno, la data e poi le quattro energie
  stats     i quindici elenchi delle statistiche, ognuno sotto il suo titolo, una data
            (gg/mm/aaaa) per riga, una riga vuota tra gli elenchi
  waybar    una riga JSON per un modulo personalizzato di Waybar (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (il ciclo più forte) e percentage (la sua energia)
  critical  i giorni critici dalla data per 31 giorni: il primo giorno su o dopo ogni
            passaggio di un ciclo per la linea del 50 % (fase 0 o metà periodo,
            arrotondata per eccesso); una riga per giorno, la data e i suoi cicli
            critici, e «doppio», «triplo» o «quadruplo» quando ne cadono più insieme
  compat    la compatibilità di due persone, 0..100 % per ciclo e totale: 100 quando i
            loro cicli vanno al passo, 0 quando distano mezzo periodo; dipende solo
            dalle due date di nascita. Senza --birthday e --with: le persone 1 e 2 del
            file delle impostazioni, che il confronto sia attivo o no
  ics       un file iCalendar (RFC 5545) dei giorni degli elenchi delle statistiche
            dalla data per 365 giorni: un evento di un giorno intero per elenco e
            giorno, come «Emotivo: giorno migliore» o «Tutti e quattro: giorno
            migliore»; da importare in un programma di calendario o a cui abbonarsi;
            esportare di nuovo aggiorna gli stessi eventi

Opzioni:
  --birthday AAAA/MM/GG  di chi è il bioritmo; senza, la persona 1 viene letta dal file
                         delle impostazioni di Ondulis
  --with AAAA/MM/GG      compat: la data di nascita dell&apos;altra persona (con --birthday)
  --date AAAA/MM/GG      il giorno preso come oggi (predefinito: oggi)
  --days N               curve: quanti giorni, centrati sulla data (predefinito 31,
                         dalla data - 15 alla data + 15, come il grafico);
                         critical, ics: quanti giorni dalla data (predefinito 31
                         e 365)
  --worst                stats, ics: i giorni peggiori (energia 0) invece dei
                         migliori (100)
  --from-today           stats: dalla ripetizione dei cicli in corso oggi invece che
                         dalla nascita
  --critical             ics: anche i giorni critici
  --alarm HH:MM          ics: ogni evento avvisa a quell&apos;ora del suo giorno (un
                         allarme a video, che i programmi di calendario mostrano)
  -o, --output FILE      ics: scrivere il calendario in FILE invece che sullo standard
                         output; FILE viene sostituito per intero, mai scritto a metà;
                         in un terminale, una pipe o un dispositivo (/dev/stdout) si
                         scrive direttamente; una cartella viene lasciata com&apos;è, e
                         così il collegamento simbolico di un altro utente in una
                         cartella in cui tutti possono scrivere (/tmp)
  --json                 stampare JSON invece di testo
  -h, --help             mostrare questo aiuto
  --version              mostrare la versione

File delle impostazioni: $ONDULIS_SETTINGS se impostato, altrimenti quello che usa
Ondulis (ondulis.ini accanto al programma se c&apos;è, altrimenti
$XDG_CONFIG_HOME/ondulis/ondulis.ini). Viene solo letto, mai scritto. La persona 2 conta
come assente quando i campi della sua data di nascita non formano una data.

Stato di uscita: 0 fatto; 1 non è stato possibile scrivere l&apos;output; 2 una riga di
comando o una data errata; 3 nessun file delle impostazioni utilizzabile (indicare invece
--birthday); 4 ics: nessun evento cade nei giorni, quindi non è stato scritto alcun
calendario.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>indicare l&apos;ora come HH:MM, da 00:00 a 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Informazioni su Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Clic per scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Buona idea aiutarci con un po&apos; di denaro..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>È la cosa migliore da fare &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>GRAZIE
 TI VOGLIO BENE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Chiudi il pannello...</translation>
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
        <translation>Il tuo bioritmo in icone nel vassoio di sistema...
Energia emotiva, intellettiva, fisica e intuitiva del giorno.

Chi crede nei bioritmi sostiene che
cicli biologici ritmici, che iniziano alla nascita
e oscillano come onde sinusoidali regolari per tutta la vita,
influenzino le nostre capacità mentali, fisiche
ed emotive, così che il livello di ciascuna
si possa prevedere da un giorno all&apos;altro.

La maggior parte dei modelli di bioritmo usa quattro cicli:
un ciclo «fisico» di 23 giorni,
un ciclo «emotivo» di 28 giorni,
un ciclo «intellettivo» di 33 giorni,
un ciclo «intuitivo» di 38 giorni.

Gli sviluppatori di Ondulis
contact@ondulis.org
Realizzato con C++ e Qt</translation>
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
        <translation>-EMOTIVO-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-INTELLETTO-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-FISICO-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-INTUITIVO-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Chiudi la finestra...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Altra data</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Scegli una data...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Torna a oggi...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 giorni prima...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 giorni dopo...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Imposta la tua data di nascita...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostra le statistiche</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Anima &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Anima </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Ferma l&apos;animazione</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Bioritmo dal %1 al %2 di %3 e %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Bioritmo dal %1 al %2 di %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: emotivo %2 %, intellettivo %3 %, fisico %4 %, intuitivo %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Energie del %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Uso: ondulis [--show=PANNELLO]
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
Il vostro bioritmo nell&apos;area di notifica. Per ogni file di impostazioni gira una sola
copia; un avvio successivo mostra l&apos;energia di oggi nella copia in esecuzione e termina.

Opzioni:
  --show=PANNELLO  mostrare quel pannello nella copia in esecuzione, o avviare il
                   programma e mostrarlo: today, chart, statistics, setup,
                   config o about
  -h, --help       mostrare questo aiuto
  --version        mostrare la versione
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show richiede un pannello: today, chart, statistics, setup, config o about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>pannello sconosciuto %1: scegliere today, chart, statistics, setup, config o about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Opzioni Ondulis</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Un&apos;unica icona</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Clic sull&apos;icona mostra:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Energia di oggi</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Avvisa nei giorni critici</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Scegli una data di riferimento</translation>
    </message>
    <message>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK per questa data</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Scegli questa data...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Doppio clic per scegliere una data...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Anno della data di riferimento</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Mese della data di riferimento</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Giorno della data di riferimento</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Mostra l&apos;energia di oggi</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Per averne una su GNOME, installa l&apos;estensione AppIndicator (gnome-shell-extension-appindicator) e attivala.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Per averne una su KDE Plasma, aggiungi l&apos;oggetto «Vassoio di sistema» a un pannello.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Per averne una su Xfce, aggiungi il plugin «Area di stato» a un pannello.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Per averne una su LXQt, aggiungi il plugin «Status Notifier» a un pannello.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Per averne una, aggiungi un&apos;area di notifica (vassoio di sistema) al tuo pannello.</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Nessun vassoio di sistema trovato. %1 Le icone vi si spostano appena compare.</translation>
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
        <translation>Ondulis è già in esecuzione.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>Il file delle impostazioni %1 non può essere letto (%2). Ondulis parte senza; verrà riscritto solo quando confermerai un&apos;impostazione.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>Le impostazioni non sono state salvate: la data di nascita della persona %1 (%2) non è una data. Correggila nelle impostazioni delle date di nascita.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Le impostazioni non sono state salvate: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>La data di nascita della persona 2 (%1) non era una data; al suo posto è stato salvato %2.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Date di nascita</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>il tuo nome</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>la tua data di nascita</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Confronta con:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>nome da confrontare</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Altro nome</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>nascita da confrontare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK per questa data...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Nome, persona 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Anno di nascita, persona 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Mese di nascita, persona 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Giorno di nascita, persona 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Nome, persona 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Anno di nascita, persona 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Mese di nascita, persona 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Giorno di nascita, persona 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>Le date di nascita contengono modifiche non salvate. Uscire e perderle?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 è una tua voce che impedisce a Ondulis di avviarsi all&apos;accesso (Hidden=true); Ondulis non la tocca. Eliminala per attivare l&apos;avvio all&apos;accesso.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Impossibile cambiare l&apos;avvio all&apos;accesso: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Salvato. Ondulis resta nell&apos;area di notifica: avviatelo di nuovo per vedere l&apos;energia di oggi.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Avvio di Ondulis...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis è attivo...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Emozione</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Intelletto</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fisico</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>Emo+Intel</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>Fis+Intel</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Fis+Intui</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Fis+Emo</translation>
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
        <translation>Fis+Em+Int</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Fis+Int+Intui</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Em+Int+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Fis+Em+Intui</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Tutti e 4</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Doppio clic per vedere il grafico</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>Da oggi (non dalla nascita)</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Calcolo da oggi o dalla nascita</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>I giorni peggiori</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Giorni buoni o cattivi</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Mostra il grafico delle energie...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Imposta la tua data di nascita...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Chiudi il pannello...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Preparazione del calcolo...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Calcolo dei massimi emotivi...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Calcolo dei massimi intellettivi...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Calcolo dei massimi fisici...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Calcolo dei massimi intuitivi...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>I giorni peggiori di %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>I giorni migliori di %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotivo</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellettivo</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>fisico</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitivo</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>emotivo e intellettivo</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>fisico ed emotivo</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>emotivo e intuitivo</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>fisico e intellettivo</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>intellettivo e intuitivo</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>fisico e intuitivo</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>fisico, emotivo e intellettivo</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>emotivo, intellettivo e intuitivo</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>fisico, intellettivo e intuitivo</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>fisico, emotivo e intuitivo</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>tutti e quattro</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>peggiore</translation>
    </message>
    <message>
        <source>best</source>
        <translation>migliore</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Emotivo</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellettivo</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fisico</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Mostra il grafico delle energie...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostra le statistiche</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Imposta la tua data di nascita...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Chiudi la finestra...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Bioritmo di %1 e %2 per oggi: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Bioritmo di %1 per oggi: %2</translation>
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
        <translation>Ciao %1. Oggi hai il %2 % della tua energia emotiva</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Ehi %1. Oggi hai il %2 % della tua energia intellettiva</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Salve %1. Oggi hai il %2 % della tua energia fisica</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>Allora %1? Oggi hai il %2 % della tua energia intuitiva</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Energia di oggi</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Date di nascita</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Impossibile caricare l&apos;immagine %1: %2. L&apos;icona mostra invece un cuore.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Ciao %1.
Le tue energie di oggi:
%2 % emotiva
%3 % intellettiva
%4 % fisica
%5 % intuitiva</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: emotivo</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: intellettivo</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: fisico</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: intuitivo</translation>
    </message>
</context>
</TS>
