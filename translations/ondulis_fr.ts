<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CriticalDay</name>
    <message>
        <source>emotional</source>
        <translation>émotionnel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectuel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitif</translation>
    </message>
    <message>
        <source>double</source>
        <translation>double</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>quadruple</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 crosses 50 % today</source>
        <translation>Cycle %1 : passage à 50 % aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 cross 50 % today</source>
        <translation>Cycles %1 : passage à 50 % aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Jour critique</translation>
    </message>
</context>
<context>
    <name>DateCheck</name>
    <message>
        <source>Date format is not valid...</source>
        <translation>Le format de date n&apos;est pas valide...</translation>
    </message>
    <message>
        <source>The Date is not correct : It should be Year / Month / Day<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>La date n&apos;est pas correcte : elle doit être Année / Mois / Jour<byte value="xd"/>
Exemple : 1980/12/31 pour le 31 décembre 1980</translation>
    </message>
    <message>
        <source>The Date is not correct, it is not a date number<byte value="xd"/>
Example : 1980/12/31 for 31 of december 1980</source>
        <translation>La date n&apos;est pas correcte, ce n&apos;est pas une date en chiffres<byte value="xd"/>
Exemple : 1980/12/31 pour le 31 décembre 1980</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Invalid date: year %1, month %2, day %3</source>
        <translation>Date non valide : année %1, mois %2, jour %3</translation>
    </message>
</context>
<context>
    <name>ondulis-cli</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Né(e) le %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, né(e) le %2</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Les quatre</translation>
    </message>
    <message>
        <source>%1 worst day</source>
        <translation>%1 : pire jour</translation>
    </message>
    <message>
        <source>%1 best day</source>
        <translation>%1 : meilleur jour</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its bottom (power 0 %)</source>
        <translation>%1 : le cycle %2 au plus bas (force 0 %)</translation>
    </message>
    <message>
        <source>%1: the %2 cycle at its top (power 100 %)</source>
        <translation>%1 : le cycle %2 au plus haut (force 100 %)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, à quelques jours des creux des cycles %1 (liste « %2 » des statistiques Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the bottoms of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, à quelques jours des creux du cycle %1 (liste « %2 » des statistiques Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycles (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, à quelques jours des sommets des cycles %1 (liste « %2 » des statistiques Ondulis)</translation>
    </message>
    <message>
        <source>, within a few days of the tops of the %1 cycle (list &quot;%2&quot; of the Ondulis statistics)</source>
        <translation>, à quelques jours des sommets du cycle %1 (liste « %2 » des statistiques Ondulis)</translation>
    </message>
    <message>
        <source>%1 critical day</source>
        <translation>%1 : jour critique</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycles, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1 : jour critique des cycles %2, le premier jour sur ou après un passage de la ligne des 50 %.</translation>
    </message>
    <message>
        <source>%1: critical day of the %2 cycle, the first day on or past a crossing of the 50 % line.</source>
        <translation>%1 : jour critique du cycle %2, le premier jour sur ou après un passage de la ligne des 50 %.</translation>
    </message>
    <message>
        <source>Ondulis worst days of %1</source>
        <translation>Ondulis : pires jours de %1</translation>
    </message>
    <message>
        <source>Ondulis best days of %1</source>
        <translation>Ondulis : meilleurs jours de %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 for %2</source>
        <translation>argument inattendu %1 pour %2</translation>
    </message>
    <message>
        <source>unknown option %1 for %2</source>
        <translation>option inconnue %1 pour %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs %2 too: compat takes both birthdays from the command line, or both persons from the settings file</source>
        <translation>%1 demande aussi %2 : compat prend les deux dates de naissance sur la ligne de commande, ou les deux personnes dans le fichier de réglages</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o demande un nom de fichier</translation>
    </message>
    <message>
        <source>write the date as YYYY/MM/DD, for example 1980/12/31</source>
        <translation>écrivez la date sous la forme AAAA/MM/JJ, par exemple 1980/12/31</translation>
    </message>
    <message>
        <source>%1 (that month has no such day)</source>
        <translation>%1 (ce mois n&apos;a pas ce jour)</translation>
    </message>
    <message>
        <source>give a whole number of days from 1 to %1</source>
        <translation>donnez un nombre entier de jours de 1 à %1</translation>
    </message>
    <message>
        <source>set the birthday up in Ondulis, or give --birthday YYYY/MM/DD</source>
        <translation>réglez la date de naissance dans Ondulis, ou donnez --birthday AAAA/MM/JJ</translation>
    </message>
    <message>
        <source>no settings file at %1</source>
        <translation>aucun fichier de réglages à %1</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2)</source>
        <translation>le fichier de réglages %1 ne peut être lu (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 1</source>
        <translation>le fichier de réglages %1 ne contient aucune date de naissance utilisable pour la personne 1</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2; set it up in Ondulis (&quot;Compare with :&quot;), or give --birthday and --with</source>
        <translation>le fichier de réglages %1 ne contient aucune date de naissance utilisable pour la personne 2 ; réglez-la dans Ondulis (« Comparer avec : »), ou donnez --birthday et --with</translation>
    </message>
    <message>
        <source>the settings file %1 holds no usable birthday for person 2, and comparison is on</source>
        <translation>le fichier de réglages %1 ne contient aucune date de naissance utilisable pour la personne 2, et la comparaison est active</translation>
    </message>
    <message>
        <source>--days %1 around %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 autour du %2 sort du calendrier (années 1 à 9999)</translation>
    </message>
    <message>
        <source>--days %1 from %2 leaves the calendar (years 1 to 9999)</source>
        <translation>--days %1 à partir du %2 sort du calendrier (années 1 à 9999)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>la sortie n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>overall</source>
        <translation>global</translation>
    </message>
    <message>
        <source>double</source>
        <translation>double</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>quadruple</source>
        <translation>quadruple</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>émotionnel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectuel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitif</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>%1 names no file; nothing was written</source>
        <translation>%1 ne désigne aucun fichier ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>impossible d&apos;examiner %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it is</source>
        <translation>%1 n&apos;est pas un fichier ordinaire ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>impossible d&apos;écrire à côté de %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>out of range: the year goes from 1 to 2999, the month from 1 to 12 and the day from 1 to 31</source>
        <translation>hors limites : l&apos;année va de 1 à 2999, le mois de 1 à 12 et le jour de 1 à 31</translation>
    </message>
    <message>
        <source>no event falls from %1 to %2; no calendar was written</source>
        <translation>aucun événement ne tombe du %1 au %2 ; aucun agenda n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user in a folder anyone may write to; it was not followed and nothing was written</source>
        <translation>%1 est un lien symbolique d&apos;un autre utilisateur dans un dossier où tous peuvent écrire ; il n&apos;a pas été suivi et rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Ondulis worst days</source>
        <translation>Ondulis : pires jours</translation>
    </message>
    <message>
        <source>Ondulis best days</source>
        <translation>Ondulis : meilleurs jours</translation>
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
        <translation>Usage : ondulis-cli today    [--birthday AAAA/MM/JJ] [--date AAAA/MM/JJ] [--json]
        ondulis-cli curve    [--birthday AAAA/MM/JJ] [--date AAAA/MM/JJ] [--days N] [--json]
        ondulis-cli stats    [--birthday AAAA/MM/JJ] [--worst] [--from-today]
                             [--date AAAA/MM/JJ] [--json]
        ondulis-cli waybar   [--birthday AAAA/MM/JJ] [--date AAAA/MM/JJ]
        ondulis-cli critical [--birthday AAAA/MM/JJ] [--date AAAA/MM/JJ] [--days N] [--json]
        ondulis-cli compat   [--birthday AAAA/MM/JJ --with AAAA/MM/JJ] [--json]
        ondulis-cli ics      [--birthday AAAA/MM/JJ] [--worst] [--date AAAA/MM/JJ] [--days N]
                             [--critical] [--alarm HH:MM] [-o FICHIER]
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
Les forces du biorythme telles que les montre Ondulis dans la zone de notification. Les
cycles viennent dans l&apos;ordre émotionnel (28 jours), intellectuel (33), physique (23),
intuitif (38).

Commandes :
  today     la force (0..100 %) et le niveau (0..10) de chaque cycle ce jour-là, une
            ligne par cycle ; si la comparaison est active dans Ondulis (et sans
            --birthday), la force et le niveau de la personne 2 suivent sur la ligne
  curve     les chiffres des courbes : une ligne par jour, la date puis les quatre forces
  stats     les quinze listes des statistiques, chacune sous son titre, une date
            (jj/mm/aaaa) par ligne, une ligne vide entre les listes
  waybar    une ligne JSON pour un module personnalisé de Waybar (&quot;return-type&quot;: &quot;json&quot;) :
            text, tooltip, class (le cycle le plus fort) et percentage (sa force)
  critical  les jours critiques à partir de la date sur 31 jours : le premier jour sur
            ou après chaque passage d&apos;un cycle par la ligne des 50 % (phase 0 ou la
            moitié de la période, arrondie au-dessus) ; une ligne par jour, la date
            puis ses cycles critiques, et « double », « triple » ou « quadruple »
            quand plusieurs tombent ensemble
  compat    la compatibilité de deux personnes, 0..100 % par cycle et globale : 100
            quand leurs cycles vont au même pas, 0 à une demi-période d&apos;écart ; elle
            ne dépend que des deux dates de naissance. Sans --birthday ni --with : les
            personnes 1 et 2 du fichier de réglages, comparaison active ou non
  ics       un fichier iCalendar (RFC 5545) des jours des listes des statistiques à
            partir de la date sur 365 jours : un événement sur la journée par liste et
            par jour, comme « Émotionnel : meilleur jour » ou « Les quatre : meilleur
            jour » ; à importer dans un agenda ou à suivre par abonnement ; un nouvel
            export met à jour les mêmes événements

Options :
  --birthday AAAA/MM/JJ  de qui le biorythme ; sans elle, la personne 1 est lue dans
                         le fichier de réglages d&apos;Ondulis
  --with AAAA/MM/JJ      compat : la date de naissance de l&apos;autre personne (avec
                         --birthday)
  --date AAAA/MM/JJ      le jour pris pour aujourd&apos;hui (par défaut : aujourd&apos;hui)
  --days N               curve : combien de jours, centrés sur la date (par défaut
                         31, de la date - 15 à la date + 15, comme les courbes) ;
                         critical, ics : combien de jours à partir de la date (par
                         défaut 31 et 365)
  --worst                stats, ics : les pires jours (force 0) au lieu des meilleurs
                         (100)
  --from-today           stats : à partir de la répétition des cycles en cours
                         aujourd&apos;hui au lieu de la naissance
  --critical             ics : les jours critiques aussi
  --alarm HH:MM          ics : chaque événement rappelle à cette heure de son jour
                         (une alarme d&apos;affichage, que les agendas montrent)
  -o, --output FICHIER   ics : écrire l&apos;agenda dans FICHIER au lieu de la sortie
                         standard ; FICHIER est remplacé en entier, jamais à moitié
                         écrit ; un terminal, un tube ou un périphérique
                         (/dev/stdout) reçoit le texte tel quel ; un dossier est
                         laissé tel quel, de même que le lien symbolique d&apos;un
                         autre utilisateur dans un dossier où tous peuvent écrire
                         (/tmp)
  --json                 afficher du JSON au lieu de texte
  -h, --help             afficher cette aide
  --version              afficher la version

Fichier de réglages : $ONDULIS_SETTINGS s&apos;il est défini, sinon celui qu&apos;utilise Ondulis
(ondulis.ini à côté du programme s&apos;il y en a un, sinon
$XDG_CONFIG_HOME/ondulis/ondulis.ini). Il est seulement lu, jamais écrit. La personne 2
compte comme absente quand les champs de sa date de naissance ne forment pas une date.

Code de sortie : 0 fait ; 1 la sortie n&apos;a pas pu être écrite ; 2 une ligne de commande
ou une date incorrecte ; 3 aucun fichier de réglages utilisable (donnez plutôt
--birthday) ; 4 ics : aucun événement ne tombe dans les jours, donc aucun agenda n&apos;a
été écrit.
</translation>
    </message>
    <message>
        <source>give the time of day as HH:MM, from 00:00 to 23:59</source>
        <translation>donnez l&apos;heure sous la forme HH:MM, de 00:00 à 23:59</translation>
    </message>
</context>
<context>
    <name>ondulis::AboutPanel</name>
    <message>
        <source>About Ondulis...</source>
        <translation>À propos d&apos;Ondulis...</translation>
    </message>
    <message>
        <source>Click to download update</source>
        <translation>Cliquez pour télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Good idea to help us with some money..</source>
        <translation>Bonne idée de nous aider avec un peu d&apos;argent..</translation>
    </message>
    <message>
        <source>That is the best thing to do &gt;</source>
        <translation>La meilleure chose à faire &gt;</translation>
    </message>
    <message>
        <source>THANK YOU
 I LOVE YOU</source>
        <translation>MERCI
 JE VOUS AIME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Fermer le panneau...</translation>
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
        <translation>Votre biorythme en icônes dans la zone de notification...
Force émotionnelle, intellectuelle, physique et intuitive du jour.

Ceux qui croient aux biorythmes pensent que
des cycles biologiques rythmiques, partant de la naissance
et oscillant en ondes sinusoïdales régulières toute la vie,
agissent sur nos capacités mentales, physiques
et émotionnelles, si bien que le niveau de chacune
peut être prédit d&apos;un jour à l&apos;autre.

La plupart des modèles de biorythme ont quatre cycles :
un cycle « physique » de 23 jours,
un cycle « émotionnel » de 28 jours,
un cycle « intellectuel » de 33 jours,
un cycle « intuitif » de 38 jours.

Les développeurs d&apos;Ondulis
contact@ondulis.org
Construit avec C++ et Qt</translation>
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
        <translation>-ÉMOTION-</translation>
    </message>
    <message>
        <source>-INTELLECT-</source>
        <translation>-INTELLECT-</translation>
    </message>
    <message>
        <source>-PHYSICAL-</source>
        <translation>-PHYSIQUE-</translation>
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
        <translation>Fermer la fenêtre...</translation>
    </message>
    <message>
        <source>Choose Date</source>
        <translation>Autre date</translation>
    </message>
    <message>
        <source>Choose a date...</source>
        <translation>Choisir une date...</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Auj.</translation>
    </message>
    <message>
        <source>Today reference...</source>
        <translation>Revenir à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>30 days before...</source>
        <translation>30 jours avant...</translation>
    </message>
    <message>
        <source>30 days after...</source>
        <translation>30 jours après...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Régler votre date de naissance...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Animate &gt;</source>
        <translation>Animer &gt;</translation>
    </message>
    <message>
        <source>&lt; Animate </source>
        <translation>&lt; Animer </translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Arrêter l&apos;animation</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3 and %4</source>
        <translation>Biorythme du %1 au %2 de %3 et %4</translation>
    </message>
    <message>
        <source>Biorhythm from %1 to %2 of %3</source>
        <translation>Biorythme du %1 au %2 de %3</translation>
    </message>
    <message>
        <source>%1: emotional %2 %, intellectual %3 %, physical %4 %, intuitive %5 %</source>
        <translation>%1 : émotionnel %2 %, intellectuel %3 %, physique %4 %, intuitif %5 %</translation>
    </message>
    <message>
        <source>Powers on %1.</source>
        <translation>Forces du %1.</translation>
    </message>
</context>
<context>
    <name>ondulis::CommandLine</name>
    <message>
        <source>Usage: ondulis [--show=PANEL]
       ondulis --help | --version
</source>
        <translation>Usage : ondulis [--show=PANNEAU]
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
Votre biorythme dans la zone de notification. Une seule copie tourne par fichier de
réglages ; un démarrage suivant montre la force du jour dans la copie en cours et
se termine.

Options :
  --show=PANNEAU  montrer ce panneau dans la copie en cours, ou démarrer le
                  programme et le montrer : today, chart, statistics, setup,
                  config ou about
  -h, --help      afficher cette aide
  --version       afficher la version
</translation>
    </message>
    <message>
        <source>--show needs a panel: today, chart, statistics, setup, config or about</source>
        <translation>--show demande un panneau : today, chart, statistics, setup, config ou about</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown panel %1: choose today, chart, statistics, setup, config or about</source>
        <translation>panneau inconnu %1 : choisissez today, chart, statistics, setup, config ou about</translation>
    </message>
</context>
<context>
    <name>ondulis::ConfigPanel</name>
    <message>
        <source>Ondulis Config</source>
        <translation>Options Ondulis</translation>
    </message>
    <message>
        <source>Only one icon in traybar</source>
        <translation>Une seule icône</translation>
    </message>
    <message>
        <source>Click on Icon shows :</source>
        <translation>Un clic sur l&apos;icône montre :</translation>
    </message>
    <message>
        <source>Today&apos;s Power</source>
        <translation>Force du jour</translation>
    </message>
    <message>
        <source>Graphical Power</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Démarrer avec la session</translation>
    </message>
    <message>
        <source>Remind me on critical days</source>
        <translation>Rappel les jours critiques</translation>
    </message>
</context>
<context>
    <name>ondulis::DateChooser</name>
    <message>
        <source>Choose a date for reference</source>
        <translation>Choisir une date de référence</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>OK for that Date</source>
        <translation>OK pour cette date</translation>
    </message>
    <message>
        <source>Choose that date...</source>
        <translation>Choisir cette date...</translation>
    </message>
    <message>
        <source>Dbl click to select a date...</source>
        <translation>Double-clic pour choisir une date...</translation>
    </message>
    <message>
        <source>Year of the reference date</source>
        <translation>Année de la date de référence</translation>
    </message>
    <message>
        <source>Month of the reference date</source>
        <translation>Mois de la date de référence</translation>
    </message>
    <message>
        <source>Day of the reference date</source>
        <translation>Jour de la date de référence</translation>
    </message>
</context>
<context>
    <name>ondulis::DesktopNotifier</name>
    <message>
        <source>Open today&apos;s power</source>
        <translation>Voir la force du jour</translation>
    </message>
</context>
<context>
    <name>ondulis::NoTrayWindow</name>
    <message>
        <source>To get one on GNOME, install the AppIndicator extension (gnome-shell-extension-appindicator) and switch it on.</source>
        <translation>Pour en avoir une sous GNOME, installez l&apos;extension AppIndicator (gnome-shell-extension-appindicator) et activez-la.</translation>
    </message>
    <message>
        <source>To get one on KDE Plasma, add the System Tray widget to a panel.</source>
        <translation>Pour en avoir une sous KDE Plasma, ajoutez le composant « Boîte à miniatures » à un tableau de bord.</translation>
    </message>
    <message>
        <source>To get one on Xfce, add the Status Tray plugin to a panel.</source>
        <translation>Pour en avoir une sous Xfce, ajoutez le greffon « Zone de notification d&apos;état » à un tableau de bord.</translation>
    </message>
    <message>
        <source>To get one on LXQt, add the Status Notifier plugin to a panel.</source>
        <translation>Pour en avoir une sous LXQt, ajoutez le greffon « Status Notifier » à un tableau de bord.</translation>
    </message>
    <message>
        <source>To get one, add a notification area (system tray) to your panel.</source>
        <translation>Pour en avoir une, ajoutez une zone de notification (boîte à miniatures) à votre tableau de bord.</translation>
    </message>
    <message>
        <source>No system tray was found. %1 The icons move there as soon as it appears.</source>
        <translation>Aucune zone de notification n&apos;a été trouvée. %1 Les icônes s&apos;y installent dès qu&apos;elle apparaît.</translation>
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
        <translation>Ondulis est déjà lancé.</translation>
    </message>
</context>
<context>
    <name>ondulis::SettingsStore</name>
    <message>
        <source>The settings file %1 cannot be read (%2). Ondulis starts without it; it is written again only when you confirm a setup.</source>
        <translation>Le fichier de réglages %1 ne peut être lu (%2). Ondulis démarre sans lui ; il ne sera réécrit que lorsque vous confirmerez un réglage.</translation>
    </message>
    <message>
        <source>The settings were not saved: the birthday of person %1 (%2) is not a date. Correct it in the birthday setup.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés : la date de naissance de la personne %1 (%2) n&apos;est pas une date. Corrigez-la dans le réglage des dates de naissance.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Les réglages n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>The birthday of person 2 (%1) was not a date; %2 was saved in its place.</source>
        <translation>La date de naissance de la personne 2 (%1) n&apos;était pas une date ; %2 a été enregistrée à sa place.</translation>
    </message>
</context>
<context>
    <name>ondulis::SetupPanel</name>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Naissances</translation>
    </message>
    <message>
        <source>your name</source>
        <translation>votre nom</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>your birthday</source>
        <translation>votre date de naissance</translation>
    </message>
    <message>
        <source>Compare with :</source>
        <translation>Comparer avec :</translation>
    </message>
    <message>
        <source>name to compare</source>
        <translation>nom à comparer</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Autre nom</translation>
    </message>
    <message>
        <source>birthday to compare</source>
        <translation>naissance à comparer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK for that date...</source>
        <translation>OK pour cette date...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name, person 1</source>
        <translation>Nom, personne 1</translation>
    </message>
    <message>
        <source>Year of birth, person 1</source>
        <translation>Année de naissance, personne 1</translation>
    </message>
    <message>
        <source>Month of birth, person 1</source>
        <translation>Mois de naissance, personne 1</translation>
    </message>
    <message>
        <source>Day of birth, person 1</source>
        <translation>Jour de naissance, personne 1</translation>
    </message>
    <message>
        <source>Name, person 2</source>
        <translation>Nom, personne 2</translation>
    </message>
    <message>
        <source>Year of birth, person 2</source>
        <translation>Année de naissance, personne 2</translation>
    </message>
    <message>
        <source>Month of birth, person 2</source>
        <translation>Mois de naissance, personne 2</translation>
    </message>
    <message>
        <source>Day of birth, person 2</source>
        <translation>Jour de naissance, personne 2</translation>
    </message>
    <message>
        <source>The birthday setup holds changes that are not saved. Quit and lose them?</source>
        <translation>Les dates de naissance contiennent des modifications non enregistrées. Quitter et les perdre ?</translation>
    </message>
</context>
<context>
    <name>ondulis::Shell</name>
    <message>
        <source>Start at login</source>
        <translation>Démarrer avec la session</translation>
    </message>
    <message>
        <source>%1 is your own entry that keeps Ondulis from starting at login (Hidden=true); Ondulis leaves it alone. Remove it to switch the start at login on.</source>
        <translation>%1 est votre propre entrée qui empêche Ondulis de démarrer avec la session (Hidden=true) ; Ondulis n&apos;y touche pas. Supprimez-la pour activer le démarrage avec la session.</translation>
    </message>
    <message>
        <source>Cannot switch the start at login: %1</source>
        <translation>Impossible de changer le démarrage avec la session : %1</translation>
    </message>
    <message>
        <source>Saved. Ondulis stays in the tray: start it again to see today&apos;s power.</source>
        <translation>Enregistré. Ondulis reste dans la zone de notification : relancez-le pour voir la force du jour.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
</context>
<context>
    <name>ondulis::StartupBanner</name>
    <message>
        <source>Loading Ondulis...</source>
        <translation>Ondulis démarre...</translation>
    </message>
    <message>
        <source>Ondulis runs...</source>
        <translation>Ondulis tourne...</translation>
    </message>
</context>
<context>
    <name>ondulis::StatisticsPanel</name>
    <message>
        <source>Emotion</source>
        <translation>Émotion</translation>
    </message>
    <message>
        <source>Intellect</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>Emo+Intel</source>
        <translation>Émo+Intel</translation>
    </message>
    <message>
        <source>Phy+Intel</source>
        <translation>Phy+Intel</translation>
    </message>
    <message>
        <source>Phys+Intui</source>
        <translation>Phys+Intui</translation>
    </message>
    <message>
        <source>Phys+Emo</source>
        <translation>Phys+Émo</translation>
    </message>
    <message>
        <source>Intel+Intui</source>
        <translation>Intel+Intui</translation>
    </message>
    <message>
        <source>Emo+Intui</source>
        <translation>Émo+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Int</source>
        <translation>Phy+Ém+Int</translation>
    </message>
    <message>
        <source>Phy+Int+Intui</source>
        <translation>Phy+Int+Intui</translation>
    </message>
    <message>
        <source>Em+Int+Intui</source>
        <translation>Ém+Int+Intui</translation>
    </message>
    <message>
        <source>Phy+Em+Intui</source>
        <translation>Phy+Ém+Intu</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Les quatre</translation>
    </message>
    <message>
        <source>Dbl Click to show the graphic</source>
        <translation>Double-clic pour voir les courbes</translation>
    </message>
    <message>
        <source>From today (not birthday)</source>
        <translation>Depuis aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Calcul from today or from birthday</source>
        <translation>Calcul depuis aujourd&apos;hui ou depuis la naissance</translation>
    </message>
    <message>
        <source>Show the worst days</source>
        <translation>Les pires jours</translation>
    </message>
    <message>
        <source>Switch for bad or good days</source>
        <translation>Bons ou mauvais jours</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Voir les courbes des forces...</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Régler votre date de naissance...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the panel...</source>
        <translation>Fermer le panneau...</translation>
    </message>
    <message>
        <source>Preparing Calculation...</source>
        <translation>Préparation du calcul...</translation>
    </message>
    <message>
        <source>Calculating Top Emotional...</source>
        <translation>Calcul du top émotionnel...</translation>
    </message>
    <message>
        <source>Calculating Top Intellectual...</source>
        <translation>Calcul du top intellectuel...</translation>
    </message>
    <message>
        <source>Calculating Top Physical...</source>
        <translation>Calcul du top physique...</translation>
    </message>
    <message>
        <source>Calculating Top Intuitive...</source>
        <translation>Calcul du top intuitif...</translation>
    </message>
    <message>
        <source>The worst days of %1</source>
        <translation>Les pires jours de %1</translation>
    </message>
    <message>
        <source>The best days of %1</source>
        <translation>Les meilleurs jours de %1</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>émotionnel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectuel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitif</translation>
    </message>
    <message>
        <source>emotional and intellectual</source>
        <translation>émotionnel et intellectuel</translation>
    </message>
    <message>
        <source>physical and emotional</source>
        <translation>physique et émotionnel</translation>
    </message>
    <message>
        <source>emotional and intuitive</source>
        <translation>émotionnel et intuitif</translation>
    </message>
    <message>
        <source>physical and intellectual</source>
        <translation>physique et intellectuel</translation>
    </message>
    <message>
        <source>intellectual and intuitive</source>
        <translation>intellectuel et intuitif</translation>
    </message>
    <message>
        <source>physical and intuitive</source>
        <translation>physique et intuitif</translation>
    </message>
    <message>
        <source>physical, emotional and intellectual</source>
        <translation>physique, émotionnel et intellectuel</translation>
    </message>
    <message>
        <source>emotional, intellectual and intuitive</source>
        <translation>émotionnel, intellectuel et intuitif</translation>
    </message>
    <message>
        <source>physical, intellectual and intuitive</source>
        <translation>physique, intellectuel et intuitif</translation>
    </message>
    <message>
        <source>physical, emotional and intuitive</source>
        <translation>physique, émotionnel et intuitif</translation>
    </message>
    <message>
        <source>all together</source>
        <translation>les quatre</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>pire</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
</context>
<context>
    <name>ondulis::TodayPanel</name>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Show the graphic level of powers...</source>
        <translation>Voir les courbes des forces...</translation>
    </message>
    <message>
        <source>Stat</source>
        <translation>Stat</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Setup your birthday...</source>
        <translation>Régler votre date de naissance...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the window...</source>
        <translation>Fermer la fenêtre...</translation>
    </message>
    <message>
        <source>Biorhythm of %1 and %2 for today : %3</source>
        <translation>Biorythme de %1 et %2 pour aujourd&apos;hui : %3</translation>
    </message>
    <message>
        <source>Biorhythm of %1 for today : %2</source>
        <translation>Biorythme de %1 pour aujourd&apos;hui : %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 %</source>
        <translation>%1, %2 : %3 %</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1 : %2 %</translation>
    </message>
</context>
<context>
    <name>ondulis::TrayIcons</name>
    <message>
        <source>Hello %1. Today you have %2 % of your emotional power</source>
        <translation>Bonjour %1. Aujourd&apos;hui vous avez %2 % de votre force émotionnelle</translation>
    </message>
    <message>
        <source>Hep %1. Today you have %2 % of your intellectual power</source>
        <translation>Hé %1. Aujourd&apos;hui vous avez %2 % de votre force intellectuelle</translation>
    </message>
    <message>
        <source>Ola %1. Today you have %2 % of your physical power</source>
        <translation>Salut %1. Aujourd&apos;hui vous avez %2 % de votre force physique</translation>
    </message>
    <message>
        <source>Ok %1. Today you have %2 % of your intuitive power</source>
        <translation>Alors %1 ? Aujourd&apos;hui vous avez %2 % de votre force intuitive</translation>
    </message>
    <message>
        <source>Today&apos;s power</source>
        <translation>Force du jour</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Setup birthdays</source>
        <translation>Dates de naissance</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cannot load the picture %1: %2. The tray icon shows a heart instead.</source>
        <translation>Impossible de charger l&apos;image %1 : %2. L&apos;icône affiche un cœur à la place.</translation>
    </message>
    <message>
        <source>Hello %1.
Today your powers are :
%2 % emotional
%3 % intellectual
%4 % physical
%5 % intuitive</source>
        <translation>Bonjour %1.
Vos forces aujourd&apos;hui :
%2 % émotionnelle
%3 % intellectuelle
%4 % physique
%5 % intuitive</translation>
    </message>
    <message>
        <source>Ondulis 1: emotional</source>
        <translation>Ondulis 1 : émotionnel</translation>
    </message>
    <message>
        <source>Ondulis 2: intellectual</source>
        <translation>Ondulis 2 : intellectuel</translation>
    </message>
    <message>
        <source>Ondulis 3: physical</source>
        <translation>Ondulis 3 : physique</translation>
    </message>
    <message>
        <source>Ondulis 4: intuitive</source>
        <translation>Ondulis 4 : intuitif</translation>
    </message>
</context>
</TS>
