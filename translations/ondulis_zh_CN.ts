<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>double</source>
        <translation>双重</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>三重</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>四重</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>%1周期今天穿过 50 %</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>%1周期今天穿过 50 %</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>临界日</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>日期格式无效...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>日期不正确：应为 年 / 月 / 日<byte value="xd"/>
例如：1980/12/31 表示 1980 年 12 月 31 日</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>日期不正确，不是日期数字<byte value="xd"/>
例如：1980/12/31 表示 1980 年 12 月 31 日</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>无效日期：%1 年 %2 月 %3 日</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>生于 %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1，生于 %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>四个周期</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1最差日</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1最佳日</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1：%2周期处于谷底（能量 0 %）</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1：%2周期处于顶峰（能量 100 %）</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>，与%1周期的谷底相距几天之内（Ondulis 统计中的列表“%2”）</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>，与%1周期的谷底相距几天之内（Ondulis 统计中的列表“%2”）</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>，与%1周期的顶峰相距几天之内（Ondulis 统计中的列表“%2”）</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>，与%1周期的顶峰相距几天之内（Ondulis 统计中的列表“%2”）</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1临界日</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1：%2周期的临界日，即穿过 50 % 线当天或之后的第一天。</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1：%2周期的临界日，即穿过 50 % 线当天或之后的第一天。</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis %1的最差日</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis %1的最佳日</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知命令 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>%2 不接受参数 %1</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>%2 没有选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 还需要 %2：compat 要么从命令行取两个生日，要么从设置文件取两个人</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o 需要一个文件名</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>请按 YYYY/MM/DD 写日期，例如 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1（该月没有这一天）</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>请给出 1 到 %1 之间的整数天数</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>请在 Ondulis 中设置生日，或给出 --birthday YYYY/MM/DD</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>%1 处没有设置文件</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>无法读取设置文件 %1（%2）</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>设置文件 %1 中没有第一个人的有效生日</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>设置文件 %1 中没有第二个人的有效生日；请在 Ondulis 中设置（“对比对象：”），或给出 --birthday 和 --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>设置文件 %1 中没有第二个人的有效生日，而对比已开启</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>以 %2 为中心的 --days %1 超出了日历范围（1 至 9999 年）</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>从 %2 起的 --days %1 超出了日历范围（1 至 9999 年）</translation>
    </message>
    <message>
        <source>level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>无法写入输出</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>总体</translation>
    </message>
    <message>
        <source>double</source>
        <translation>双重</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>三重</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>四重</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 没有指明文件；未写入任何内容</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>无法检查 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 不是普通文件；已保持原样</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>无法在 %1 旁写入：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>超出范围：年份为 1 到 2999，月份为 1 到 12，日期为 1 到 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>从 %1 到 %2 没有任何事件；没有写出日历</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 是其他用户在任何人都可写入的文件夹中的符号链接；未跟随该链接，也没有写入任何内容</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis 最差日</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis 最佳日</translation>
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
        <translation>用法：ondulis-cli today    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--json]
      ondulis-cli curve    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--days N] [--json]
      ondulis-cli stats    [--birthday YYYY/MM/DD] [--worst] [--from-today]
                           [--date YYYY/MM/DD] [--json]
      ondulis-cli waybar   [--birthday YYYY/MM/DD] [--date YYYY/MM/DD]
      ondulis-cli critical [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--days N] [--json]
      ondulis-cli compat   [--birthday YYYY/MM/DD --with YYYY/MM/DD] [--json]
      ondulis-cli ics      [--birthday YYYY/MM/DD] [--worst] [--date YYYY/MM/DD] [--days N]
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
按 Ondulis 托盘程序显示的方式给出生物节律能量。周期顺序为情绪（28 天）、智力（33）、
体力（23）、直觉（38）。

命令：
  today     当天每个周期的能量（0..100 %）和等级（0..10），每个周期一行；如果在
            Ondulis 中开启了对比（且没有 --birthday），第二个人的能量和等级接在同一行
  curve     曲线图的数字：每天一行，日期后跟四个能量
  stats     统计面板的十五个列表，每个列表在其标题下，每行一个日期（dd/mm/yyyy），
            列表之间空一行
  waybar    给 Waybar 自定义模块的一行 JSON（&quot;return-type&quot;: &quot;json&quot;）：
            text、tooltip、class（最强的周期）和 percentage（其能量）
  critical  从该日期起 31 天内的临界日：每个周期穿过 50 % 线当天或之后的第一天
            （相位为 0 或半个周期，向上取整）；每天一行，日期后跟其临界周期，
            几个周期同时临界时注明“双重”“三重”或“四重”
  compat    两个人的契合度，每个周期和总体 0..100 %：周期同步时为 100，相差半个
            周期时为 0；只取决于两个生日。没有 --birthday 和 --with 时：设置文件
            中的第一个人和第二个人，无论是否开启对比
  ics       从该日期起 365 天内统计列表中日子的 iCalendar 文件（RFC 5545）：每个
            列表每一天一个全天事件，例如“情绪最佳日”或“四个周期最佳日”；可导入
            日历程序或订阅；再次导出会更新相同的事件

选项：
  --birthday YYYY/MM/DD  谁的生物节律；没有此项时从 Ondulis 的设置文件读取第一个人
  --with YYYY/MM/DD      compat：另一个人的生日（与 --birthday 一起用）
  --date YYYY/MM/DD      当作今天的日期（默认：今天）
  --days N               curve：以该日期为中心的天数（默认 31，即该日期 - 15 到
                         该日期 + 15，与曲线图相同）；
                         critical、ics：从该日期起的天数（默认 31 和 365）
  --worst                stats、ics：最差的日子（能量 0），而不是最佳的（100）
  --from-today           stats：从今天所处的周期重复开始，而不是从生日开始
  --critical             ics：同时包括临界日
  --alarm HH:MM          ics：每个事件在当天的这个时间提醒
                         （日历程序显示的提醒）
  -o, --output FILE      ics：把日历写入 FILE 而不是标准输出；FILE 会被整体替换，
                         绝不会只写一半；终端、管道或设备（/dev/stdout）则直接写入；
                         文件夹保持原样，任何人都可写入的文件夹（/tmp）中其他用户的
                         符号链接也不会被跟随
  --json                 输出 JSON 而不是文本
  -h, --help             显示此帮助
  --version              显示版本

设置文件：若设置了 $ONDULIS_SETTINGS 则用它，否则用 Ondulis 所用的文件（程序旁有
ondulis.ini 时用它，否则用 $XDG_CONFIG_HOME/ondulis/ondulis.ini）。只读取，从不写入。
第二个人生日的各栏不构成日期时，视为没有第二个人。

退出状态：0 完成；1 无法写入输出；2 命令行或日期有误；3 没有可用的设置文件（请改用
--birthday）；4 ics：这些天里没有任何事件，因此没有写出日历。
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>请以 HH:MM 的格式给出时间，从 00:00 到 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>关于 Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>点击下载更新</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>捐一点钱支持我们，好主意..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>这是最好的选择 &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>谢谢
 爱你</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>关闭面板...</translation>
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
        <translation>托盘图标里的生物节律...
当天的情绪、智力、体力和直觉能量。

相信生物节律的人认为，
从出生开始、一生都像平稳的正弦波一样起伏的
有节律的生物周期，影响着我们的智力、
体力和情绪能力，因此每一种能力的水平
都可以逐日预测。

大多数生物节律模型使用四个周期：
23 天的“体力”周期，
28 天的“情绪”周期，
33 天的“智力”周期，
38 天的“直觉”周期。

Ondulis 开发者
contact@ondulis.org
使用 C++ 和 Qt 构建</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1 位</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-情绪-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-智力-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-体力-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-直觉-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>关闭窗口...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>选择一个日期...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>回到今天...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>向前 30 天...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>向后 30 天...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>设置您的生日...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>动画 &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; 动画 </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>停止动画</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>%3和%4的生物节律（%1 至 %2）</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>%3的生物节律（%1 至 %2）</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1：情绪 %2 %，智力 %3 %，体力 %4 %，直觉 %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>%1的能量。</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>用法：ondulis [--show=面板]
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
托盘中的生物节律。每个设置文件只运行一个副本；之后再次启动会让正在运行的副本
显示今日能量，然后退出。

选项：
  --show=面板    在正在运行的副本中显示该面板，若未运行则启动程序并显示它：
                 today、chart、statistics、setup、config 或 about
  -h, --help     显示此帮助
  --version      显示版本
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show 需要一个面板：today、chart、statistics、setup、config 或 about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>未知面板 %1：请选择 today、chart、statistics、setup、config 或 about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Ondulis 选项</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>托盘中只显示一个图标</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>点击图标显示：</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>今日能量</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>临界日提醒我</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>选择参考日期</translation>
    </message>
    <message>
        <source>year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>就用这个日期</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>选择这个日期...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>双击选择日期...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>参考日期（年）</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>参考日期（月）</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>参考日期（日）</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>打开今日能量</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>在 GNOME 上，请安装并启用 AppIndicator 扩展（gnome-shell-extension-appindicator）。</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>在 KDE Plasma 上，请在面板中添加“系统托盘”小部件。</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>在 Xfce 上，请在面板中添加“状态托盘”插件。</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>在 LXQt 上，请在面板中添加“Status Notifier”插件。</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>请在面板中添加通知区域（系统托盘）。</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>未找到系统托盘。%1 托盘一出现，图标就会移到那里。</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation>Ondulis 已在运行。</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>无法读取设置文件 %1（%2）。Ondulis 将不使用它启动；只有在您确认设置时才会重新写入。</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>设置未保存：第 %1 个人的生日（%2）不是日期。请在生日设置中更正。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>设置未保存：%1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>第二个人的生日（%1）不是日期；已改为保存 %2。</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>生日设置</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>您的名字</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的名字</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>您的生日</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>对比对象：</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>对比对象的名字</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>对方名字</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>对比对象的生日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>就用这个日期...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>名字（第一个人）</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>出生年份（第一个人）</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>出生月份（第一个人）</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>出生日（第一个人）</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>名字（第二个人）</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>出生年份（第二个人）</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>出生月份（第二个人）</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>出生日（第二个人）</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>生日设置中有尚未保存的更改。退出并放弃这些更改吗？</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 是你自己的条目，它使 Ondulis 不在登录时启动（Hidden=true）；Ondulis 不会改动它。删除该文件即可开启登录时启动。</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>无法更改登录时启动：%1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>已保存。Ondulis 留在托盘中：再次启动它即可查看今日能量。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>正在启动 Ondulis...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis 运行中...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>情绪+智力</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>体力+智力</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>体力+直觉</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>体力+情绪</translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation>智力+直觉</translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation>情绪+直觉</translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation>体+情+智</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>体+智+直</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>情+智+直</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>体+情+直</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>四个周期</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>双击显示曲线图</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>从今天起（而非生日）</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>从今天或从生日开始计算</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>显示最差的日子</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>切换好日子或坏日子</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>正在计算...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>以曲线图显示能量...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>设置您的生日...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>关闭面板...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>正在准备计算...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>正在计算情绪顶峰...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>正在计算智力顶峰...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>正在计算体力顶峰...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>正在计算直觉顶峰...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>%1的最差日</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>%1的最佳日</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>情绪和智力</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>体力和情绪</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>情绪和直觉</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>体力和智力</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>智力和直觉</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>体力和直觉</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>体力、情绪和智力</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>情绪、智力和直觉</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>体力、智力和直觉</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>体力、情绪和直觉</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>四个周期</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>情绪</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>体力</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>以曲线图显示能量...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>显示统计</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>设置您的生日...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>关闭窗口...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>%1和%2今天的生物节律：%3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>%1今天的生物节律：%2</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1，%2：%3 %</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1：%2 %</translation>
    </message>
</context>
<context>
    <name>ondulis::TrayIcons</name>
    <message>
        <source>Hello %1. Today you have %2 % of your emotional power</source>
        <translation>您好，%1。今天您的情绪能量为 %2 %</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>嘿，%1。今天您的智力能量为 %2 %</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>你好，%1。今天您的体力能量为 %2 %</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>好的，%1。今天您的直觉能量为 %2 %</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>今日能量</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>设置生日</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>无法加载图片 %1：%2。托盘图标改为显示一颗心。</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>您好，%1。
今天您的能量：
情绪 %2 %
智力 %3 %
体力 %4 %
直觉 %5 %</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1：情绪</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2：智力</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3：体力</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4：直觉</translation>
    </message>
</context>
</TS>
