# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for ondulis-cli: the commands, each command's options, a file after -o.
_ondulis_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} options
  # --output=FILE arrives as three words: --output, = and the file.
  if [ "$prev" = "=" ] && [ "$COMP_CWORD" -ge 2 ]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  elif [ "$cur" = "=" ]; then
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    cur=
  fi
  COMPREPLY=()
  if [ "$COMP_CWORD" -eq 1 ]; then
    mapfile -t COMPREPLY < <(compgen -W 'today curve stats waybar critical compat ics --help
      --version' -- "$cur")
    return
  fi
  case $prev in
  -o | --output)
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return
    ;;
  --birthday | --with | --date | --days) return ;; # a date or a number: nothing to offer
  esac
  case ${COMP_WORDS[1]} in
  today) options='--birthday --date --json' ;;
  curve) options='--birthday --date --days --json' ;;
  stats) options='--birthday --worst --from-today --date --json' ;;
  waybar) options='--birthday --date' ;;
  critical) options='--birthday --date --days --json' ;;
  compat) options='--birthday --with --json' ;;
  ics) options='--birthday --worst --date --days --critical --alarm -o --output' ;;
  *) return ;;
  esac
  mapfile -t COMPREPLY < <(compgen -W "$options --help" -- "$cur")
}
complete -F _ondulis_cli ondulis-cli
