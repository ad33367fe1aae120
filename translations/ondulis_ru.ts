<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>эмоциональный</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>интеллектуальный</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>физический</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>интуитивный</translation>
    </message>
    <message>
        <source>double</source>
        <translation>двойной</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>тройной</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>четверной</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>Цикл %1 сегодня пересекает 50 %</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Циклы %1 сегодня пересекают 50 %</translation>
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
        <translation>Критический день</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>Неверный формат даты...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>Неверная дата: нужно писать Год / Месяц / День<byte value="xd"/>
Пример: 1980/12/31 для 31 декабря 1980 года</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>Неверная дата: это не дата в числах<byte value="xd"/>
Пример: 1980/12/31 для 31 декабря 1980 года</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» — неверное целое число</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Неверная дата: год %1, месяц %2, день %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Дата рождения: %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, дата рождения: %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Все четыре</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: худший день</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: лучший день</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: цикл «%2» в нижней точке (энергия 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: цикл «%2» в верхней точке (энергия 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, в нескольких днях от нижних точек циклов «%1» (список «%2» статистики Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, в нескольких днях от нижних точек цикла «%1» (список «%2» статистики Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, в нескольких днях от верхних точек циклов «%1» (список «%2» статистики Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, в нескольких днях от верхних точек цикла «%1» (список «%2» статистики Ondulis)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: критический день</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: критический день циклов «%2», первый день в момент или после пересечения линии 50 %.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: критический день цикла «%2», первый день в момент или после пересечения линии 50 %.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: худшие дни — %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: лучшие дни — %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>не указана команда</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>неожиданный аргумент %1 для %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>неизвестный параметр %1 для %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 требует также %2: compat берёт обе даты рождения из командной строки или обоих людей из файла настроек</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o требует имени файла</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>укажите дату в виде ГГГГ/ММ/ДД, например 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (в этом месяце нет такого дня)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>укажите целое число дней от 1 до %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>задайте дату рождения в Ondulis или укажите --birthday ГГГГ/ММ/ДД</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>нет файла настроек %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>не удаётся прочитать файл настроек %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>в файле настроек %1 нет годной даты рождения для человека 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>в файле настроек %1 нет годной даты рождения для человека 2; задайте её в Ondulis («Сравнить с:») или укажите --birthday и --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>в файле настроек %1 нет годной даты рождения для человека 2, а сравнение включено</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 вокруг %2 выходит за пределы календаря (годы 1–9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 от %2 выходит за пределы календаря (годы 1–9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>не удалось записать вывод</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>в целом</translation>
    </message>
    <message>
        <source>double</source>
        <translation>двойной</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>тройной</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>четверной</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>эмоциональный</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>интеллектуальный</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>физический</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>интуитивный</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Эмоциональный</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Интеллектуальный</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Физический</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Интуитивный</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 не указывает на файл; ничего не записано</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 — не обычный файл; он оставлен как есть</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>не удаётся писать рядом с %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>вне допустимого диапазона: год от 1 до 2999, месяц от 1 до 12, день от 1 до 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>с %1 по %2 нет ни одного события; календарь не записан</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 — символическая ссылка другого пользователя в папке, куда может писать любой; она не пройдена, ничего не записано</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: худшие дни</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: лучшие дни</translation>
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
        <translation>Использование: ondulis-cli today    [--birthday ГГГГ/ММ/ДД] [--date ГГГГ/ММ/ДД] [--json]
               ondulis-cli curve    [--birthday ГГГГ/ММ/ДД] [--date ГГГГ/ММ/ДД] [--days N] [--json]
               ondulis-cli stats    [--birthday ГГГГ/ММ/ДД] [--worst] [--from-today]
                                    [--date ГГГГ/ММ/ДД] [--json]
               ondulis-cli waybar   [--birthday ГГГГ/ММ/ДД] [--date ГГГГ/ММ/ДД]
               ondulis-cli critical [--birthday ГГГГ/ММ/ДД] [--date ГГГГ/ММ/ДД] [--days N] [--json]
               ondulis-cli compat   [--birthday ГГГГ/ММ/ДД --with ГГГГ/ММ/ДД] [--json]
               ondulis-cli ics      [--birthday ГГГГ/ММ/ДД] [--worst] [--date ГГГГ/ММ/ДД] [--days N]
                                    [--critical] [--alarm HH:MM] [-o ФАЙЛ]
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
Энергии биоритмов в том виде, в каком их показывает Ondulis в системном лотке. Циклы идут
в порядке: эмоциональный (28 дней), интеллектуальный (33), физический (23),
интуитивный (38).

Команды:
  today     энергия (0..100 %) и уровень (0..10) каждого цикла в этот день, по строке на
            цикл; если в Ondulis включено сравнение (и нет --birthday), энергия
            и уровень человека 2 идут в той же строке
  curve     числа графика: по строке на день, дата и затем четыре энергии
  stats     пятнадцать списков статистики, каждый под своим заголовком, по одной дате
            (дд/мм/гггг) в строке, пустая строка между списками
  waybar    одна строка JSON для своего модуля Waybar (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (самый сильный цикл) и percentage (его энергия)
  critical  критические дни от даты на 31 день: первый день в момент или после каждого
            пересечения циклом линии 50 % (фаза 0 или половина периода, с округлением
            вверх); по строке на день, дата и её критические циклы, а также «двойной»,
            «тройной» или «четверной», когда совпадают несколько
  compat    совместимость двух людей, 0..100 % по каждому циклу и в целом: 100, когда
            их циклы идут в ногу, 0 при сдвиге на полпериода; зависит только от двух
            дат рождения. Без --birthday и --with: человек 1 и человек 2 из файла
            настроек, включено сравнение или нет
  ics       файл iCalendar (RFC 5545) с днями из списков статистики от даты на 365
            дней: одно событие на весь день для каждого списка и дня, например
            «Эмоциональный: лучший день» или «Все четыре: лучший день»; импортируйте
            его в календарь или подпишитесь на него; повторный экспорт обновляет те же
            события

Параметры:
  --birthday ГГГГ/ММ/ДД  чьи биоритмы; без него человек 1 читается из файла настроек
                         Ondulis
  --with ГГГГ/ММ/ДД      compat: дата рождения другого человека (вместе с --birthday)
  --date ГГГГ/ММ/ДД      день, который считается сегодняшним (по умолчанию: сегодня)
  --days N               curve: сколько дней вокруг даты (по умолчанию 31, от даты - 15
                         до даты + 15, как на графике);
                         critical, ics: сколько дней от даты (по умолчанию 31 и 365)
  --worst                stats, ics: худшие дни (энергия 0) вместо лучших (100)
  --from-today           stats: от повторения циклов, идущего сегодня, а не от
                         рождения
  --critical             ics: также критические дни
  --alarm HH:MM          ics: каждое событие напоминает о себе в это время своего
                         дня (напоминание, которое показывают программы-календари)
  -o, --output ФАЙЛ      ics: записать календарь в ФАЙЛ вместо стандартного вывода;
                         ФАЙЛ заменяется целиком, никогда не записывается наполовину;
                         в терминал, канал или устройство (/dev/stdout) запись идёт
                         напрямую; папка остаётся как есть, как и символическая
                         ссылка другого пользователя в папке, куда может писать
                         любой (/tmp)
  --json                 выводить JSON вместо текста
  -h, --help             показать эту справку
  --version              показать версию

Файл настроек: $ONDULIS_SETTINGS, если задан, иначе тот, что использует Ondulis
(ondulis.ini рядом с программой, если он там есть, иначе
$XDG_CONFIG_HOME/ondulis/ondulis.ini). Он только читается и никогда не записывается.
Человек 2 считается отсутствующим, если поля его даты рождения не образуют дату.

Код выхода: 0 готово; 1 не удалось записать вывод; 2 неверная командная строка или дата;
3 нет пригодного файла настроек (укажите вместо него --birthday); 4 ics: в эти дни нет
ни одного события, поэтому календарь не записан.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>укажите время в виде HH:MM, от 00:00 до 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Об Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Нажмите, чтобы скачать обновление</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Хорошая мысль — помочь нам деньгами..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>Лучшее, что можно сделать &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>СПАСИБО
 ЛЮБЛЮ ТЕБЯ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Закрыть панель...</translation>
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
        <translation>Ваши биоритмы значками в системном лотке...
Эмоциональная, интеллектуальная, физическая и интуитивная
энергия дня.

Сторонники теории биоритмов считают, что
ритмичные биологические циклы, начинающиеся при рождении
и всю жизнь колеблющиеся ровными синусоидами,
влияют на наши умственные, физические
и эмоциональные способности, так что уровень каждой
из них можно предсказать на каждый день.

В большинстве моделей биоритмов четыре цикла:
«физический» цикл в 23 дня,
«эмоциональный» цикл в 28 дней,
«интеллектуальный» цикл в 33 дня,
«интуитивный» цикл в 38 дней.

Разработчики Ondulis
contact@ondulis.org
Сделано на C++ и Qt</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1 бита</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-ЭМОЦИИ-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-ИНТЕЛЛ.-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-ФИЗИЧ.-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-ИНТУИЦИЯ-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Закрыть окно...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Выбор даты</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Выбрать дату...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сег.</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Вернуться к сегодняшнему дню...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>На 30 дней назад...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>На 30 дней вперёд...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Задать дату рождения...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Стат</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Показать статистику</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Анимация &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Анимация </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Остановить анимацию</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Биоритмы с %1 по %2: %3 и %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Биоритмы с %1 по %2: %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: эмоциональный %2 %, интеллектуальный %3 %, физический %4 %, интуитивный %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Энергия на %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Использование: ondulis [--show=ПАНЕЛЬ]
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
Ваш биоритм в системном лотке. Для одного файла настроек работает только одна копия;
следующий запуск показывает энергию дня в работающей копии и завершается.

Параметры:
  --show=ПАНЕЛЬ  показать эту панель в работающей копии или запустить программу
                 и показать её: today, chart, statistics, setup, config или about
  -h, --help     показать эту справку
  --version      показать версию
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>для --show нужна панель: today, chart, statistics, setup, config или about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>неизвестная панель %1: выберите today, chart, statistics, setup, config или about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Только один значок</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Щелчок по значку:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Энергия дня</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Напоминать о крит. днях</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Выберите опорную дату</translation>
    </message>
    <message>
        <source>year</source>
        <translation>год</translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK для этой даты</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Выбрать эту дату...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Двойной щелчок выбирает дату...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Год опорной даты</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Месяц опорной даты</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>День опорной даты</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Показать энергию дня</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Для этого в GNOME установите расширение AppIndicator (gnome-shell-extension-appindicator) и включите его.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Для этого в KDE Plasma добавьте на панель виджет «Системный лоток».</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Для этого в Xfce добавьте на панель модуль «Область состояния».</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Для этого в LXQt добавьте на панель модуль «Status Notifier».</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Для этого добавьте на панель область уведомлений (системный лоток).</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Системный лоток не найден. %1 Значки переместятся туда, как только он появится.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation>Ondulis уже запущен.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>Не удаётся прочитать файл настроек %1 (%2). Ondulis запускается без него; он будет записан снова, только когда вы подтвердите настройку.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>Настройки не сохранены: дата рождения человека %1 (%2) не является датой. Исправьте её в настройке дат рождения.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Настройки не сохранены: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>Дата рождения человека 2 (%1) не была датой; вместо неё сохранено %2.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>год</translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Дни рождения</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>ваше имя</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>ваша дата рождения</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>имя для сравнения</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Другое имя</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>дата для сравнения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK для этой даты...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Имя, человек 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Год рождения, человек 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Месяц рождения, человек 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>День даты рождения, человек 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Имя, человек 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Год рождения, человек 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Месяц рождения, человек 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>День даты рождения, человек 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>В днях рождения есть несохранённые изменения. Выйти и потерять их?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 — ваша собственная запись, которая не даёт Ondulis запускаться при входе (Hidden=true); Ondulis её не трогает. Удалите её, чтобы включить запуск при входе.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Не удалось изменить запуск при входе: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Сохранено. Ondulis остаётся в системном лотке: запустите его снова, чтобы увидеть энергию дня.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Запуск Ondulis...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis работает...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Эмоции</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Интеллект</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Физический</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Интуиция</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>Эмо+Инт</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>Физ+Инт</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Физ+Инту</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Физ+Эмо</translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation>Инт+Инту</translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation>Эмо+Инту</translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation>Ф+Эм+Инт</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Ф+Ин+Инту</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Э+Ин+Инту</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Ф+Эм+Инту</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Все четыре</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Двойной щелчок — показать график</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>От сегодня (не от рожд.)</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Расчёт от сегодняшнего дня или от рождения</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Худшие дни</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Переключить: плохие или хорошие дни</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Идёт расчёт...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Показать график энергий...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Задать дату рождения...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Закрыть панель...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Подготовка расчёта...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Расчёт эмоциональных пиков...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Расчёт интеллектуальных пиков...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Расчёт физических пиков...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Расчёт интуитивных пиков...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>Худшие дни: %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>Лучшие дни: %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>эмоциональный</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>интеллектуальный</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>физический</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>интуитивный</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>эмоциональный и интеллектуальный</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>физический и эмоциональный</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>эмоциональный и интуитивный</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>физический и интеллектуальный</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>интеллектуальный и интуитивный</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>физический и интуитивный</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>физический, эмоциональный и интеллектуальный</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>эмоциональный, интеллектуальный и интуитивный</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>физический, интеллектуальный и интуитивный</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>физический, эмоциональный и интуитивный</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>все четыре</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>худший</translation>
    </message>
    <message>
        <source>best</source>
        <translation>лучший</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Эмоциональный</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Интеллектуальный</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Физический</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Интуитивный</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Показать график энергий...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Стат</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Показать статистику</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Задать дату рождения...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Закрыть окно...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Биоритмы: %1 и %2, сегодня: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Биоритмы: %1, сегодня: %2</translation>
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
        <translation>Привет, %1. Сегодня у вас %2 % эмоциональной энергии</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Эй, %1. Сегодня у вас %2 % интеллектуальной энергии</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Здравствуйте, %1. Сегодня у вас %2 % физической энергии</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>Ну что, %1? Сегодня у вас %2 % интуитивной энергии</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Энергия дня</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Дни рождения</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Не удаётся загрузить изображение %1: %2. Значок показывает вместо него сердце.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Привет, %1.
Ваша энергия сегодня:
%2 % эмоциональная
%3 % интеллектуальная
%4 % физическая
%5 % интуитивная</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: эмоциональный</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: интеллектуальный</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: физический</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: интуитивный</translation>
    </message>
</context>
</TS>
