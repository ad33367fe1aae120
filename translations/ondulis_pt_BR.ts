<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>duplo</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triplo</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>quádruplo</translation>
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
        <translation>Ciclo %1: cruza os 50 % hoje</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Ciclos %1: cruzam os 50 % hoje</translation>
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
        <translation>Dia crítico</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>O formato da data não é válido...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>A data não está correta: deve ser Ano / Mês / Dia<byte value="xd"/>
Exemplo: 1980/12/31 para 31 de dezembro de 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>A data não está correta, não é uma data em números<byte value="xd"/>
Exemplo: 1980/12/31 para 31 de dezembro de 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Data inválida: ano %1, mês %2, dia %3</translation>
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
        <translation>Nascido em %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, nascido em %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Os quatro</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1: pior dia</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1: melhor dia</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1: o ciclo %2 no ponto mais baixo (energia 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1: o ciclo %2 no ponto mais alto (energia 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a poucos dias dos mínimos dos ciclos %1 (lista “%2” das estatísticas do Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a poucos dias dos mínimos do ciclo %1 (lista “%2” das estatísticas do Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a poucos dias dos máximos dos ciclos %1 (lista “%2” das estatísticas do Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, a poucos dias dos máximos do ciclo %1 (lista “%2” das estatísticas do Ondulis)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1: dia crítico</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: dia crítico dos ciclos %2, o primeiro dia no ou após um cruzamento da linha de 50 %.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1: dia crítico do ciclo %2, o primeiro dia no ou após um cruzamento da linha de 50 %.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis: piores dias de %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis: melhores dias de %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>argumento inesperado %1 para %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>opção desconhecida %1 para %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 precisa também de %2: compat usa as duas datas de nascimento da linha de comando, ou as duas pessoas do arquivo de configuração</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>escreva a data como AAAA/MM/DD, por exemplo 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (esse mês não tem esse dia)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>informe um número inteiro de dias de 1 a %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>configure a data de nascimento no Ondulis, ou informe --birthday AAAA/MM/DD</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>nenhum arquivo de configuração em %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>o arquivo de configuração %1 não pode ser lido (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>o arquivo de configuração %1 não tem uma data de nascimento válida para a pessoa 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>o arquivo de configuração %1 não tem uma data de nascimento válida para a pessoa 2; configure-a no Ondulis (“Comparar com:”), ou informe --birthday e --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>o arquivo de configuração %1 não tem uma data de nascimento válida para a pessoa 2, e a comparação está ligada</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 em torno de %2 sai do calendário (anos 1 a 9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 a partir de %2 sai do calendário (anos 1 a 9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nível</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>não foi possível escrever a saída</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>geral</translation>
    </message>
    <message>
        <source>double</source>
        <translation>duplo</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triplo</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>quádruplo</translation>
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
        <translation>%1 não indica nenhum arquivo; nada foi escrito</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>não é possível examinar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 não é um arquivo comum; foi deixado como estava</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>não é possível escrever ao lado de %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>fora do intervalo: o ano vai de 1 a 2999, o mês de 1 a 12 e o dia de 1 a 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>nenhum evento cai de %1 a %2; nenhum calendário foi gravado</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 é um link simbólico de outro usuário numa pasta em que todos podem gravar; ele não foi seguido e nada foi gravado</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis: piores dias</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis: melhores dias</translation>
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
                          [--critical] [--alarm HH:MM] [-o ARQUIVO]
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
As energias do biorritmo como o Ondulis as mostra na bandeja do sistema. Os ciclos vêm
na ordem emocional (28 dias), intelectual (33), físico (23), intuitivo (38).

Comandos:
  today     a energia (0..100 %) e o nível (0..10) de cada ciclo no dia, uma linha por
            ciclo; com a comparação ligada no Ondulis (e sem --birthday), a energia e
            o nível da pessoa 2 seguem na mesma linha
  curve     os números do gráfico: uma linha por dia, a data e depois as quatro energias
  stats     as quinze listas das estatísticas, cada uma sob o seu título, uma data
            (dd/mm/aaaa) por linha, uma linha em branco entre as listas
  waybar    uma linha JSON para um módulo personalizado do Waybar (&quot;return-type&quot;: &quot;json&quot;):
            text, tooltip, class (o ciclo mais forte) e percentage (a sua energia)
  critical  os dias críticos a partir da data durante 31 dias: o primeiro dia no ou após
            cada cruzamento de um ciclo pela linha de 50 % (fase 0 ou meio período,
            arredondado para cima); uma linha por dia, a data e os seus ciclos críticos,
            e “duplo”, “triplo” ou “quádruplo” quando vários coincidem
  compat    a compatibilidade de duas pessoas, 0..100 % por ciclo e geral: 100 quando
            os ciclos andam no mesmo passo, 0 quando distam meio período; depende só
            das duas datas de nascimento. Sem --birthday e --with: as pessoas 1 e 2 do
            arquivo de configuração, com a comparação ligada ou não
  ics       um arquivo iCalendar (RFC 5545) dos dias das listas das estatísticas a
            partir da data durante 365 dias: um evento de dia inteiro por lista e dia,
            como “Emocional: melhor dia” ou “Os quatro: melhor dia”; importe-o num
            programa de agenda ou assine-o; exportar de novo atualiza os mesmos eventos

Opções:
  --birthday AAAA/MM/DD  de quem é o biorritmo; sem ela, a pessoa 1 é lida do arquivo
                         de configuração do Ondulis
  --with AAAA/MM/DD      compat: a data de nascimento da outra pessoa (com --birthday)
  --date AAAA/MM/DD      o dia tomado como hoje (padrão: hoje)
  --days N               curve: quantos dias, centrados na data (padrão 31, da data - 15
                         à data + 15, como o gráfico);
                         critical, ics: quantos dias a partir da data (padrão 31 e 365)
  --worst                stats, ics: os piores dias (energia 0) em vez dos melhores
                         (100)
  --from-today           stats: a partir da repetição dos ciclos em curso hoje em vez
                         do nascimento
  --critical             ics: os dias críticos também
  --alarm HH:MM          ics: cada evento avisa nessa hora do seu dia (um alarme
                         na tela, que os programas de calendário mostram)
  -o, --output ARQUIVO   ics: gravar o calendário em ARQUIVO em vez da saída padrão;
                         ARQUIVO é substituído inteiro, nunca gravado pela metade;
                         num terminal, pipe ou dispositivo (/dev/stdout) grava-se
                         diretamente; uma pasta é deixada como está, assim como o
                         link simbólico de outro usuário numa pasta em que todos
                         podem gravar (/tmp)
  --json                 mostrar JSON em vez de texto
  -h, --help             mostrar esta ajuda
  --version              mostrar a versão

Arquivo de configuração: $ONDULIS_SETTINGS se definido; senão, o que o Ondulis usa
(ondulis.ini ao lado do programa se houver; senão, $XDG_CONFIG_HOME/ondulis/ondulis.ini).
Ele só é lido, nunca gravado. A pessoa 2 conta como ausente quando os campos da sua data
de nascimento não formam uma data.

Status de saída: 0 feito; 1 não foi possível escrever a saída; 2 uma linha de comando
ou uma data errada; 3 nenhum arquivo de configuração utilizável (informe --birthday);
4 ics: nenhum evento cai nos dias, então nenhum calendário foi gravado.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>informe a hora como HH:MM, de 00:00 a 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>Sobre o Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Clique para baixar a atualização</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Boa ideia nos ajudar com algum dinheiro..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>É a melhor coisa a fazer &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>OBRIGADO
 AMO VOCÊ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Fechar o painel...</translation>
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
        <translation>Seu biorritmo em ícones na bandeja do sistema...
Energia emocional, intelectual, física e intuitiva do dia.

Quem acredita em biorritmos afirma que
ciclos biológicos rítmicos, que começam no nascimento
e oscilam como ondas senoidais regulares a vida toda,
afetam nossas capacidades mentais, físicas
e emocionais, de modo que o nível de cada uma
pode ser previsto de um dia para o outro.

A maioria dos modelos de biorritmo usa quatro ciclos:
um ciclo “físico” de 23 dias,
um ciclo “emocional” de 28 dias,
um ciclo “intelectual” de 33 dias,
um ciclo “intuitivo” de 38 dias.

Os desenvolvedores do Ondulis
contact@ondulis.org
Feito com C++ e Qt</translation>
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
        <translation>-EMOCIONAL-</translation>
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
        <translation>-INTUIÇÃO-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Fechar a janela...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Outra data</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Escolher uma data...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Voltar a hoje...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 dias antes...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 dias depois...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Configurar sua data de nascimento...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostrar as estatísticas</translation>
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
        <translation>parar</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Parar a animação</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Biorritmo de %1 a %2 de %3 e %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Biorritmo de %1 a %2 de %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1: emocional %2 %, intelectual %3 %, físico %4 %, intuitivo %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Energias em %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Uso: ondulis [--show=PAINEL]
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
Seu biorritmo na bandeja do sistema. Só uma cópia roda por arquivo de configurações;
um início posterior mostra a energia de hoje na cópia em execução e termina.

Opções:
  --show=PAINEL  mostrar esse painel na cópia em execução, ou iniciar o programa e
                 mostrá-lo: today, chart, statistics, setup, config ou about
  -h, --help     mostrar esta ajuda
  --version      mostrar a versão
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show precisa de um painel: today, chart, statistics, setup, config ou about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>painel desconhecido %1: escolha today, chart, statistics, setup, config ou about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Um só ícone na bandeja</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Clique no ícone mostra:</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Energia de hoje</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Avisar em dias críticos</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Escolha uma data de referência</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK para essa data</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Escolher essa data...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Clique duplo para escolher uma data...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Ano da data de referência</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Mês da data de referência</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Dia da data de referência</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Ver a energia de hoje</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Para ter uma no GNOME, instale a extensão AppIndicator (gnome-shell-extension-appindicator) e ative-a.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Para ter uma no KDE Plasma, adicione o widget “Bandeja do sistema” a um painel.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Para ter uma no Xfce, adicione o plugin “Bandeja de status” a um painel.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Para ter uma no LXQt, adicione o plugin “Status Notifier” a um painel.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Para ter uma, adicione uma área de notificação (bandeja do sistema) ao seu painel.</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Nenhuma bandeja do sistema foi encontrada. %1 Os ícones vão para lá assim que ela aparecer.</translation>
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
        <translation>O Ondulis já está em execução.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>O arquivo de configuração %1 não pode ser lido (%2). O Ondulis inicia sem ele; ele só será gravado de novo quando você confirmar uma configuração.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>A configuração não foi salva: a data de nascimento da pessoa %1 (%2) não é uma data. Corrija-a na configuração de nascimentos.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>A configuração não foi salva: %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>A data de nascimento da pessoa 2 (%1) não era uma data; %2 foi salva no lugar.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Nascimentos</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>seu nome</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>sua data de nascimento</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Comparar com:</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>nome para comparar</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Outro nome</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>nascimento para comparar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK para essa data...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Nome, pessoa 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Ano de nascimento, pessoa 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Mês de nascimento, pessoa 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Dia de nascimento, pessoa 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Nome, pessoa 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Ano de nascimento, pessoa 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Mês de nascimento, pessoa 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Dia de nascimento, pessoa 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>As datas de nascimento têm alterações não salvas. Sair e perdê-las?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 é uma entrada sua que impede o Ondulis de iniciar ao entrar (Hidden=true); o Ondulis não mexe nela. Apague-a para ativar o início ao entrar.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Não foi possível mudar o início ao entrar: %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Salvo. O Ondulis continua na bandeja do sistema: inicie-o de novo para ver a energia de hoje.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Carregando Ondulis...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis ativo...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Emoção</translation>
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
        <translation>Os quatro</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Clique duplo para ver o gráfico</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>A partir de hoje</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Calcular a partir de hoje ou do nascimento</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Os piores dias</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Alternar entre dias ruins e bons</translation>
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
        <translation>Ver o gráfico das energias...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Configurar sua data de nascimento...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Fechar o painel...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Preparando o cálculo...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Calculando o máximo emocional...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Calculando o máximo intelectual...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Calculando o máximo físico...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Calculando o máximo intuitivo...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>Os piores dias de %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>Os melhores dias de %1</translation>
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
        <translation>físico e emocional</translation>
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
        <translation>os quatro</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>pior</translation>
    </message>
    <message>
        <source>best</source>
        <translation>melhor</translation>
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
        <translation>Ver o gráfico das energias...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Mostrar as estatísticas</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Configurar sua data de nascimento...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Fechar a janela...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Biorritmo de %1 e %2 para hoje: %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Biorritmo de %1 para hoje: %2</translation>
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
        <translation>Olá %1. Hoje você tem %2 % da sua energia emocional</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Ei %1. Hoje você tem %2 % da sua energia intelectual</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Oi %1. Hoje você tem %2 % da sua energia física</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>E aí %1? Hoje você tem %2 % da sua energia intuitiva</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Energia de hoje</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Datas de nascimento</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Não é possível carregar a imagem %1: %2. O ícone mostra um coração no lugar.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Olá %1.
Suas energias hoje:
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
