<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>emocional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelectual</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>físico</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitivo</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doble</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>cuádruple</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>Ciclo %1: cruza el 50 % hoy</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Ciclos %1: cruzan el 50 % hoy</translation>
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
        <translation>Día crítico</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>El formato de fecha no es válido...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>La fecha no es correcta: debe ser Año / Mes / Día<byte value="xd"/>
Ejemplo: 1980/12/31 para el 31 de diciembre de 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>La fecha no es correcta, no es una fecha en números<byte value="xd"/>
Ejemplo: 1980/12/31 para el 31 de diciembre de 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Fecha no válida: año %1, mes %2, día %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Nacido el %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, nacido el %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Los cuatro</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: peor día</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: mejor día</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: el ciclo %2 en su punto más bajo (energía 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: el ciclo %2 en su punto más alto (energía 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pocos días de los mínimos de los ciclos %1 (lista «%2» de las estadísticas de Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pocos días de los mínimos del ciclo %1 (lista «%2» de las estadísticas de Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pocos días de los máximos de los ciclos %1 (lista «%2» de las estadísticas de Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a pocos días de los máximos del ciclo %1 (lista «%2» de las estadísticas de Ondulis)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: día crítico</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: día crítico de los ciclos %2, el primer día en o después de un cruce de la línea del 50 %.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: día crítico del ciclo %2, el primer día en o después de un cruce de la línea del 50 %.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: peores días de %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: mejores días de %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se dio ninguna orden</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>argumento inesperado %1 para %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>opción desconocida %1 para %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 necesita también %2: compat toma las dos fechas de nacimiento de la línea de órdenes, o las dos personas del archivo de configuración</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>escriba la fecha como AAAA/MM/DD, por ejemplo 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (ese mes no tiene ese día)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>indique un número entero de días de 1 a %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>configure la fecha de nacimiento en Ondulis, o indique --birthday AAAA/MM/DD</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>no hay archivo de configuración en %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>el archivo de configuración %1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>el archivo de configuración %1 no tiene una fecha de nacimiento válida para la persona 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>el archivo de configuración %1 no tiene una fecha de nacimiento válida para la persona 2; configúrela en Ondulis («Comparar con:»), o indique --birthday y --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>el archivo de configuración %1 no tiene una fecha de nacimiento válida para la persona 2, y la comparación está activada</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 alrededor del %2 sale del calendario (años 1 a 9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 desde el %2 sale del calendario (años 1 a 9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>no se pudo escribir la salida</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>global</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doble</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>cuádruple</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emocional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelectual</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>físico</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitivo</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 no nombra ningún archivo; no se escribió nada</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>no se puede examinar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 no es un archivo normal; se dejó como estaba</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>no se puede escribir junto a %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>fuera de rango: el año va de 1 a 2999, el mes de 1 a 12 y el día de 1 a 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>ningún evento cae del %1 al %2; no se escribió ningún calendario</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 es un enlace simbólico de otro usuario en una carpeta en la que todos pueden escribir; no se siguió y no se escribió nada</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: peores días</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: mejores días</translation>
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
        <translation>Uso: ondulis-cli today    [--birthday AAAA/MM/DD] [--date AAAA/MM/DD] [--json]
     ondulis-cli curve    [--birthday AAAA/MM/DD] [--date AAAA/MM/DD] [--days N] [--json]
     ondulis-cli stats    [--birthday AAAA/MM/DD] [--worst] [--from-today]
                          [--date AAAA/MM/DD] [--json]
     ondulis-cli waybar   [--birthday AAAA/MM/DD] [--date AAAA/MM/DD]
     ondulis-cli critical [--birthday AAAA/MM/DD] [--date AAAA/MM/DD] [--days N] [--json]
     ondulis-cli compat   [--birthday AAAA/MM/DD --with AAAA/MM/DD] [--json]
     ondulis-cli ics      [--birthday AAAA/MM/DD] [--worst] [--date AAAA/MM/DD] [--days N]
                          [--critical] [--alarm HH:MM] [-o ARCHIVO]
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
Las energías del biorritmo tal como las muestra Ondulis en la bandeja del sistema. Los
ciclos van en el orden emocional (28 días), intelectual (33), físico (23), intuitivo (38).

Órdenes:
  today     la energía (0..100 %) y el nivel (0..10) de cada ciclo en el día, una línea
            por ciclo; con la comparación activada en Ondulis (y sin --birthday), la
            energía y el nivel de la persona 2 siguen en la misma línea
  curve     los números del gráfico: una línea por día, la fecha y las cuatro energías
  stats     las quince listas de las estadísticas, cada una bajo su título, una fecha
            (dd/mm/aaaa) por línea, una línea en blanco entre las listas
  waybar    una línea JSON para un módulo personalizado de Waybar (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (el ciclo más fuerte) y percentage (su energía)
  critical  los días críticos desde la fecha durante 31 días: el primer día en o después
            de cada cruce de un ciclo por la línea del 50 % (fase 0 o medio periodo,
            redondeado hacia arriba); una línea por día, la fecha y sus ciclos críticos,
            y «doble», «triple» o «cuádruple» cuando coinciden varios
  compat    la compatibilidad de dos personas, 0..100 % por ciclo y global: 100 cuando
            sus ciclos van al mismo paso, 0 cuando distan medio periodo; solo depende de
            las dos fechas de nacimiento. Sin --birthday ni --with: las personas 1 y 2
            del archivo de configuración, esté activada la comparación o no
  ics       un archivo iCalendar (RFC 5545) de los días de las listas de estadísticas
            desde la fecha durante 365 días: un evento de día completo por lista y día,
            como «Emocional: mejor día» o «Los cuatro: mejor día»; impórtelo en un
            programa de calendario o suscríbase a él; exportar de nuevo actualiza los
            mismos eventos

Opciones:
  --birthday AAAA/MM/DD  de quién es el biorritmo; sin ella se lee la persona 1 del
                         archivo de configuración de Ondulis
  --with AAAA/MM/DD      compat: la fecha de nacimiento de la otra persona (con
                         --birthday)
  --date AAAA/MM/DD      el día que se toma como hoy (por omisión: hoy)
  --days N               curve: cuántos días, centrados en la fecha (por omisión 31,
                         de la fecha - 15 a la fecha + 15, como el gráfico);
                         critical, ics: cuántos días desde la fecha (por omisión 31
                         y 365)
  --worst                stats, ics: los peores días (energía 0) en lugar de los
                         mejores (100)
  --from-today           stats: desde la repetición de los ciclos en curso hoy en
                         lugar de desde el nacimiento
  --critical             ics: también los días críticos
  --alarm HH:MM          ics: cada evento avisa a esa hora de su día (una alarma
                         en pantalla, que los programas de calendario muestran)
  -o, --output ARCHIVO   ics: escribir el calendario en ARCHIVO en lugar de la salida
                         estándar; ARCHIVO se reemplaza entero, nunca a medias; en
                         un terminal, una tubería o un dispositivo (/dev/stdout) se
                         escribe directamente; una carpeta se deja intacta, igual
                         que el enlace simbólico de otro usuario en una carpeta en
                         la que todos pueden escribir (/tmp)
  --json                 mostrar JSON en lugar de texto
  -h, --help             mostrar esta ayuda
  --version              mostrar la versión

Archivo de configuración: $ONDULIS_SETTINGS si está definido; si no, el que usa Ondulis
(ondulis.ini junto al programa si lo hay; si no, $XDG_CONFIG_HOME/ondulis/ondulis.ini).
Solo se lee, nunca se escribe. La persona 2 cuenta como ausente cuando los campos de su
fecha de nacimiento no forman una fecha.

Estado de salida: 0 hecho; 1 no se pudo escribir la salida; 2 una línea de órdenes o una
fecha incorrecta; 3 ningún archivo de configuración válido (indique --birthday en su
lugar); 4 ics: ningún evento cae en los días, así que no se escribió ningún calendario.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>indique la hora como HH:MM, de 00:00 a 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Acerca de Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Haga clic para descargar la actualización</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Buena idea: ayúdenos con algo de dinero..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>Es lo mejor que puede hacer &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>GRACIAS
 TE QUIERO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Cerrar el panel...</translation>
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
        <translation>Su biorritmo en iconos en la bandeja del sistema...
Energía emocional, intelectual, física e intuitiva del día.

Quienes creen en los biorritmos sostienen que
unos ciclos biológicos rítmicos, que empiezan al nacer
y oscilan como ondas sinusoidales regulares toda la vida,
influyen en nuestras capacidades mentales, físicas
y emocionales, de modo que el nivel de cada una
puede predecirse de un día para otro.

La mayoría de los modelos de biorritmo usan cuatro ciclos:
un ciclo «físico» de 23 días,
un ciclo «emocional» de 28 días,
un ciclo «intelectual» de 33 días,
un ciclo «intuitivo» de 38 días.

Los desarrolladores de Ondulis
contact@ondulis.org
Hecho con C++ y Qt</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1 bits</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-EMOCIÓN-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-INTELECTO-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-FÍSICO-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-INTUICIÓN-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Cerrar la ventana...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Otra fecha</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Elegir una fecha...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Volver a hoy...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 días antes...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 días después...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Configurar su fecha de nacimiento...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostrar las estadísticas</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Animar &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Animar </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Detener la animación</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Biorritmo del %1 al %2 de %3 y %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Biorritmo del %1 al %2 de %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: emocional %2 %, intelectual %3 %, físico %4 %, intuitivo %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Energías del %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Uso: ondulis [--show=PANEL]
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
Su biorritmo en la bandeja del sistema. Solo se ejecuta una copia por archivo de
ajustes; un inicio posterior muestra la energía de hoy en la copia en marcha y termina.

Opciones:
  --show=PANEL  mostrar ese panel en la copia en marcha, o iniciar el programa y
                mostrarlo: today, chart, statistics, setup, config o about
  -h, --help    mostrar esta ayuda
  --version     mostrar la versión
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show necesita un panel: today, chart, statistics, setup, config o about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>panel desconocido %1: elija today, chart, statistics, setup, config o about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Un solo icono</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Clic en el icono muestra:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Energía de hoy</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al entrar</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Avisar en días críticos</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Elegir una fecha de referencia</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK para esa fecha</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Elegir esa fecha...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Doble clic para elegir una fecha...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Año de la fecha de referencia</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Mes de la fecha de referencia</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Día de la fecha de referencia</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Ver la energía de hoy</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Para tener una en GNOME, instale la extensión AppIndicator (gnome-shell-extension-appindicator) y actívela.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Para tener una en KDE Plasma, añada el elemento gráfico «Bandeja del sistema» a un panel.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Para tener una en Xfce, añada el complemento «Bandeja de estado» a un panel.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Para tener una en LXQt, añada el complemento «Status Notifier» a un panel.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Para tener una, añada un área de notificación (bandeja del sistema) a su panel.</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>No se encontró ninguna bandeja del sistema. %1 Los iconos pasarán allí en cuanto aparezca.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation>Ondulis ya está en marcha.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>El archivo de configuración %1 no se puede leer (%2). Ondulis arranca sin él; solo se vuelve a escribir cuando usted confirme una configuración.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>La configuración no se guardó: la fecha de nacimiento de la persona %1 (%2) no es una fecha. Corríjala en la configuración de nacimientos.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>La configuración no se guardó: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>La fecha de nacimiento de la persona 2 (%1) no era una fecha; se guardó %2 en su lugar.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Nacimientos</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>su nombre</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>su fecha de nacimiento</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Comparar con:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>nombre a comparar</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Otro nombre</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>nacimiento a comparar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK para esa fecha...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Nombre, persona 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Año de nacimiento, persona 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Mes de nacimiento, persona 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Día de nacimiento, persona 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Nombre, persona 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Año de nacimiento, persona 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Mes de nacimiento, persona 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Día de nacimiento, persona 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>Las fechas de nacimiento tienen cambios sin guardar. ¿Salir y perderlos?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al entrar</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 es su propia entrada que impide que Ondulis se inicie al entrar (Hidden=true); Ondulis no la toca. Bórrela para activar el inicio al entrar.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>No se puede cambiar el inicio al entrar: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Guardado. Ondulis sigue en la bandeja del sistema: vuelva a iniciarlo para ver la energía de hoy.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Cargando Ondulis...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis funciona...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Emoción</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Intelecto</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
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
        <translation>Fís+Intel</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Fís+Intui</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Fís+Emo</translation>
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
        <translation>Fís+Em+Int</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Fís+Int+Intui</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Em+Int+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Fís+Em+Intui</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Los cuatro</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Doble clic para ver el gráfico</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>Desde hoy (no nacimiento)</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Calcular desde hoy o desde el nacimiento</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Los peores días</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Cambiar entre días malos y buenos</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Ver el gráfico de las energías...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Configurar su fecha de nacimiento...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Cerrar el panel...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Preparando el cálculo...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Calculando el máximo emocional...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Calculando el máximo intelectual...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Calculando el máximo físico...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Calculando el máximo intuitivo...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>Los peores días de %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>Los mejores días de %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emocional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelectual</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>físico</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitivo</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>emocional e intelectual</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>físico y emocional</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>emocional e intuitivo</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>físico e intelectual</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>intelectual e intuitivo</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>físico e intuitivo</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>físico, emocional e intelectual</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>emocional, intelectual e intuitivo</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>físico, intelectual e intuitivo</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>físico, emocional e intuitivo</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>los cuatro</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>peor</translation>
    </message>
    <message>
        <source>best</source>
        <translation>mejor</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Ver el gráfico de las energías...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostrar las estadísticas</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Configurar su fecha de nacimiento...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Cerrar la ventana...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Biorritmo de %1 y %2 para hoy: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Biorritmo de %1 para hoy: %2</translation>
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
        <translation>Hola %1. Hoy tiene un %2 % de su energía emocional</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Eh %1. Hoy tiene un %2 % de su energía intelectual</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Hola %1. Hoy tiene un %2 % de su energía física</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>Vale %1. Hoy tiene un %2 % de su energía intuitiva</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Energía de hoy</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Fechas de nacimiento</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>No se puede cargar la imagen %1: %2. El icono muestra un corazón en su lugar.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Hola %1.
Sus energías de hoy:
%2 % emocional
%3 % intelectual
%4 % física
%5 % intuitiva</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: emocional</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: intelectual</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: físico</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: intuitivo</translation>
    </message>
</context>
</TS>
