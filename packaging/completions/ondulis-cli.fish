# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for ondulis-cli: the commands, each command's options, a file after -o.
set -l commands today curve stats waybar critical compat ics
complete -c ondulis-cli -f
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a today -d 'The power and level of each cycle on the day'
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a curve -d "The chart's numbers, one line per day"
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a stats -d 'The fifteen lists of the statistics panel'
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a waybar -d 'One line of JSON for a Waybar custom module'
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a critical -d 'The critical days from the date'
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a compat -d 'The compatibility of two persons'
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -a ics -d 'An iCalendar file of the days of the statistics lists'
complete -c ondulis-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'
complete -c ondulis-cli -l help -d 'Show the help'
complete -c ondulis-cli -n "__fish_seen_subcommand_from $commands" -l birthday -x -d 'Whose biorhythm (YYYY/MM/DD)'
complete -c ondulis-cli -n "__fish_seen_subcommand_from today curve stats waybar critical ics" -l date -x -d 'The day taken as today (YYYY/MM/DD)'
complete -c ondulis-cli -n "__fish_seen_subcommand_from curve critical ics" -l days -x -d 'How many days'
complete -c ondulis-cli -n "__fish_seen_subcommand_from stats ics" -l worst -d 'The worst days instead of the best'
complete -c ondulis-cli -n "__fish_seen_subcommand_from stats" -l from-today -d 'From the cycle repetition running today'
complete -c ondulis-cli -n "__fish_seen_subcommand_from today curve stats critical compat" -l json -d 'Print JSON instead of text'
complete -c ondulis-cli -n "__fish_seen_subcommand_from compat" -l with -x -d "The other person's birthday (YYYY/MM/DD)"
complete -c ondulis-cli -n "__fish_seen_subcommand_from ics" -l critical -d 'The critical days too'
complete -c ondulis-cli -n "__fish_seen_subcommand_from ics" -l alarm -x -d 'A display alarm at that time of each event'\''s day (HH:MM)'
complete -c ondulis-cli -n "__fish_seen_subcommand_from ics" -s o -l output -r -F -d 'Write the calendar to a file'
