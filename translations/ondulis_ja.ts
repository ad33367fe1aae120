<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>double</source>
        <translation>二重</translation>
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
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>%1のリズムが今日 50 % を通過します</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>%1のリズムが今日 50 % を通過します</translation>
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
        <translation>要注意日</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>日付の形式が正しくありません...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>日付が正しくありません: 年 / 月 / 日 の順に入力してください<byte value="xd"/>
例: 1980年12月31日は 1980/12/31</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>日付が正しくありません: 日付の数字ではありません<byte value="xd"/>
例: 1980年12月31日は 1980/12/31</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>「%1」は正しい整数ではありません</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>無効な日付です: %1年 %2月 %3日</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>%1生まれ</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1（%2生まれ）</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>全サイクル</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1 最悪の日</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1 最良の日</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: %2リズムが底（パワー 0 %）</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: %2リズムが頂点（パワー 100 %）</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>、%1リズムの底から数日以内（Ondulis 統計のリスト「%2」）</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>、%1リズムの底から数日以内（Ondulis 統計のリスト「%2」）</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>、%1リズムの頂点から数日以内（Ondulis 統計のリスト「%2」）</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>、%1リズムの頂点から数日以内（Ondulis 統計のリスト「%2」）</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1 要注意日</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: %2リズムの要注意日。50 % の線を横切る日、またはその直後の最初の日です。</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: %2リズムの要注意日。50 % の線を横切る日、またはその直後の最初の日です。</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis %1の最悪の日</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis %1の最良の日</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>%2 に対する予期しない引数 %1</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>%2 に対する不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 には %2 も必要です: compat は二人の誕生日をコマンドラインから、または二人とも設定ファイルから取ります</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o にはファイル名が必要です</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>日付は YYYY/MM/DD の形で書いてください（例: 1980/12/31）</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1（その月にその日はありません）</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>日数は 1 から %1 までの整数で指定してください</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>Ondulis で誕生日を設定するか、--birthday YYYY/MM/DD を指定してください</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>設定ファイル %1 がありません</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>設定ファイル %1 を読めません（%2）</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>設定ファイル %1 に一人目の有効な誕生日がありません</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>設定ファイル %1 に二人目の有効な誕生日がありません。Ondulis で設定する（「比較する相手:」）か、--birthday と --with を指定してください</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>設定ファイル %1 に二人目の有効な誕生日がありませんが、比較がオンです</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>%2 を中心とする --days %1 はカレンダーの範囲（1～9999 年）を超えます</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>%2 からの --days %1 はカレンダーの範囲（1～9999 年）を超えます</translation>
    </message>
    <message>
        <source>level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>出力を書き込めませんでした</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>総合</translation>
    </message>
    <message>
        <source>double</source>
        <translation>二重</translation>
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
        <translation>感情</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 はファイルを指していません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 を確認できません: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 は通常のファイルではありません。そのままにしました</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>%1 と同じ場所に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>範囲外です: 年は 1 から 2999、月は 1 から 12、日は 1 から 31 です</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>%1 から %2 までに予定がありません。カレンダーは書き出していません</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 は誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンクです。リンク先には進まず、何も書き込んでいません</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis 最悪の日</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis 最良の日</translation>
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
        <translation>使い方: ondulis-cli today    [--birthday YYYY/MM/DD] [--date YYYY/MM/DD] [--json]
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
トレイ常駐プログラム Ondulis が示すとおりのバイオリズムのパワー。リズムの順序は
感情（28 日）、知性（33）、身体（23）、直感（38）です。

コマンド:
  today     その日の各リズムのパワー（0..100 %）とレベル（0..10）、1 行に 1 リズム。
            Ondulis で比較がオンなら（--birthday がないとき）、二人目のパワーと
            レベルが同じ行に続きます
  curve     グラフの数値: 1 日 1 行、日付と 4 つのパワー
  stats     統計の 15 のリスト。それぞれ見出しの下に 1 行 1 日付（dd/mm/yyyy）、
            リストの間に空行
  waybar    Waybar のカスタムモジュール用の JSON 1 行（&quot;return-type&quot;: &quot;json&quot;）:
            text、tooltip、class（最も強いリズム）、percentage（そのパワー）
  critical  日付から 31 日間の要注意日: 各リズムが 50 % の線を横切る日、またはその
            直後の最初の日（位相 0 または周期の半分を切り上げた値）。1 日 1 行で、
            日付と要注意のリズム、いくつも重なるときは「二重」「三重」「四重」
  compat    二人の相性。リズムごとと総合で 0..100 %: リズムがそろっていれば 100、
            半周期ずれていれば 0。二人の誕生日だけで決まります。--birthday と
            --with がなければ、設定ファイルの一人目と二人目（比較のオン・オフに
            かかわらず）
  ics       日付から 365 日間の統計リストの日の iCalendar ファイル（RFC 5545）:
            リストと日ごとに終日の予定 1 つ（「感情 最良の日」「全サイクル 最良の日」
            など）。カレンダーに取り込むか購読します。もう一度書き出すと同じ予定が
            更新されます

オプション:
  --birthday YYYY/MM/DD  誰のバイオリズムか。指定がなければ Ondulis の設定ファイル
                         から一人目を読みます
  --with YYYY/MM/DD      compat: もう一人の誕生日（--birthday と一緒に）
  --date YYYY/MM/DD      今日とみなす日（既定: 今日）
  --days N               curve: 日付を中心とした日数（既定 31、グラフと同じく
                         日付 - 15 から日付 + 15）;
                         critical、ics: 日付からの日数（既定 31 と 365）
  --worst                stats、ics: 最良の日（100）の代わりに最悪の日（パワー 0）
  --from-today           stats: 誕生日からでなく、今日続いているリズムの繰り返し
                         から
  --critical             ics: 要注意日も含める
  --alarm HH:MM          ics: 各予定がその日のこの時刻に通知します
                         （カレンダーソフトが表示するアラーム）
  -o, --output FILE      ics: カレンダーを標準出力でなく FILE に書き込みます。
                         FILE は丸ごと置き換えられ、途中まで書かれることはありません。
                         端末・パイプ・デバイス（/dev/stdout）にはそのまま書き込みます。
                         フォルダー、および誰でも書き込めるフォルダー（/tmp）にある
                         他のユーザーのシンボリックリンクはそのままにします
  --json                 テキストの代わりに JSON を出力
  -h, --help             このヘルプを表示
  --version              バージョンを表示

設定ファイル: $ONDULIS_SETTINGS があればそれ、なければ Ondulis が使うもの（プログラム
の隣に ondulis.ini があればそれ、なければ $XDG_CONFIG_HOME/ondulis/ondulis.ini）。
読むだけで、書き込むことはありません。二人目の誕生日の欄が日付にならないときは、
二人目はいないものとみなします。

終了ステータス: 0 完了、1 出力を書き込めなかった、2 コマンドラインまたは日付の誤り、
3 使える設定ファイルがない（代わりに --birthday を指定してください）、
4 ics: 期間内に予定がないため、カレンダーを書き出さなかった。
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>時刻は HH:MM の形で 00:00 から 23:59 までを指定してください</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Ondulis について...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>クリックして更新をダウンロード</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>少しのご寄付で応援してください..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>それがいちばんです &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>ありがとう
 大好きです</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>パネルを閉じる...</translation>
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
        <translation>あなたのバイオリズムをトレイのアイコンに...
その日の感情・知性・身体・直感のパワー。

バイオリズムを信じる人々は、
誕生の日に始まり、一生を通じて
規則正しい正弦波として揺れ続ける生体のリズムが
私たちの知的・身体的・感情的な能力に影響し、
それぞれの水準は日ごとに予測できると考えます。

多くのバイオリズムのモデルは4つのリズムを使います:
23日周期の「身体」リズム、
28日周期の「感情」リズム、
33日周期の「知性」リズム、
38日周期の「直感」リズム。

Ondulis 開発者一同
contact@ondulis.org
C++ と Qt で作られています</translation>
    </message>
    <message>
        <source> %1 bits</source>
        <translation> %1ビット</translation>
    </message>
</context>
<context>
    <name>ondulis::ChartPanel</name>
    <message>
        <source>-EMOTIONAL-</source>
        <translation>-感情-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-知性-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-身体-</translation>
    </message>
    <message>
        <source>-INTUITIVE-</source>
        <translation>-直感-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>ウィンドウを閉じる...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>日付を選ぶ</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>日付を選ぶ...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>今日に戻る...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 日前へ...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 日後へ...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>誕生日を設定...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>アニメーション &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; アニメーション </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>アニメーションを止める</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>%3と%4のバイオリズム（%1～%2）</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>%3のバイオリズム（%1～%2）</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: 感情 %2 %、知性 %3 %、身体 %4 %、直感 %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>%1のパワー。</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>使い方: ondulis [--show=パネル]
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
トレイに常駐するバイオリズム。設定ファイルごとに動くのは 1 つだけです。後から起動すると、
動いているほうが今日のパワーを前面に出し、後の起動はすぐに終わります。

オプション:
  --show=パネル  動いているほうでそのパネルを前面に出す。動いていなければ起動して
                 表示する: today、chart、statistics、setup、config、about
  -h, --help     このヘルプを表示
  --version      バージョンを表示
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show にはパネルが必要です: today、chart、statistics、setup、config、about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>不明なパネル %1: today、chart、statistics、setup、config、about から選んでください</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Ondulis の設定</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>トレイのアイコンを1つに</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>クリック時の表示:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>今日のパワー</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>要注意日に通知する</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>基準の日付を選んでください</translation>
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
        <translation>この日付で OK</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>この日付を選ぶ...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>ダブルクリックで日付を選択...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>基準の日付（年）</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>基準の日付（月）</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>基準の日付（日）</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>今日のパワーを開く</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>GNOME では AppIndicator 拡張機能（gnome-shell-extension-appindicator）をインストールして有効にしてください。</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>KDE Plasma ではパネルに「システムトレイ」ウィジェットを追加してください。</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Xfce ではパネルに「ステータストレイ」プラグインを追加してください。</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>LXQt ではパネルに「Status Notifier」プラグインを追加してください。</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>パネルに通知領域（システムトレイ）を追加してください。</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>システムトレイが見つかりません。%1 トレイが現れると、アイコンはすぐにそこへ移ります。</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>ondulis::RunningCopy</name>
    <message>
        <source>Ondulis is already running.</source>
        <translation>Ondulis はすでに実行中です。</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>設定ファイル %1 を読めません（%2）。Ondulis はこれを使わずに起動します。設定を確定したときにだけ書き直されます。</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>設定は保存されませんでした: %1人目の誕生日（%2）が日付になっていません。誕生日の設定で直してください。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>設定は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>二人目の誕生日（%1）が日付ではなかったため、代わりに %2 を保存しました。</translation>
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
        <translation>誕生日の設定</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>あなたの誕生日</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>比較する相手:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>相手の名前</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>相手の名前</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>相手の誕生日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>この日付で OK...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>名前（一人目）</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>生まれた年（一人目）</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>生まれた月（一人目）</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>生まれた日（一人目）</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>名前（二人目）</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>生まれた年（二人目）</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>生まれた月（二人目）</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>生まれた日（二人目）</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>誕生日の設定に保存されていない変更があります。終了して変更を破棄しますか？</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 はログイン時に Ondulis を起動しないようにするあなた自身のエントリーです (Hidden=true)。Ondulis はこのファイルを変更しません。ログイン時に起動するには、このファイルを削除してください。</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>ログイン時の起動を変更できません: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>保存しました。Ondulis はトレイに残ります。今日のパワーを見るにはもう一度起動してください。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Ondulis を起動中...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis 実行中...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>感情+知性</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>身体+知性</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>身体+直感</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>身体+感情</translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation>知性+直感</translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation>感情+直感</translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation>身+感+知</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>身+知+直</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>感+知+直</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>身+感+直</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>全サイクル</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>ダブルクリックでグラフを表示</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>今日から計算</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>今日から計算するか誕生日から計算するか</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>最悪の日を表示</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>悪い日と良い日を切り替え</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>計算中...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>パワーをグラフで表示...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>誕生日を設定...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>パネルを閉じる...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>計算の準備中...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>感情の頂点を計算中...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>知性の頂点を計算中...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>身体の頂点を計算中...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>直感の頂点を計算中...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>%1の最悪の日</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>%1の最良の日</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>感情と知性</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>身体と感情</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>感情と直感</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>身体と知性</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>知性と直感</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>身体と直感</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>身体、感情と知性</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>感情、知性と直感</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>身体、知性と直感</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>身体、感情と直感</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>全サイクル</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>最悪</translation>
    </message>
    <message>
        <source>best</source>
        <translation>最良</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>感情</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>知性</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>身体</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>パワーをグラフで表示...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>誕生日を設定...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>ウィンドウを閉じる...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>%1と%2の今日のバイオリズム: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>%1の今日のバイオリズム: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1、%2: %3 %</translation>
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
        <translation>こんにちは、%1さん。今日の感情パワーは %2 % です</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>やあ、%1さん。今日の知性パワーは %2 % です</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>どうも、%1さん。今日の身体パワーは %2 % です</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>さて、%1さん。今日の直感パワーは %2 % です</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>今日のパワー</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>誕生日の設定</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このソフトについて</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>画像 %1 を読み込めません: %2。トレイのアイコンには代わりにハートを表示します。</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>こんにちは、%1さん。
今日のパワー:
感情 %2 %
知性 %3 %
身体 %4 %
直感 %5 %</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1: 感情</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2: 知性</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3: 身体</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4: 直感</translation>
    </message>
</context>
</TS>
