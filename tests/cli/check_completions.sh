#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash, zsh and fish completions offer what ondulis-cli's own synopsis (its --help) lists:
# the commands, then each command's options, and a file after -o.
# Usage: check_completions.sh ONDULIS_CLI BASH_COMPLETION ZSH_COMPLETION FISH_COMPLETION
# Exits 77 (skipped) after the other checks when zsh or fish is not installed.
set -u
cli=$1 bash_file=$2 zsh_file=$3 fish_file=$4
status=0 skipped=0
fail() { echo "FAIL: $*"; status=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The synopsis: "Usage: ondulis-cli CMD [options]" and "ondulis-cli CMD ..." lines, with their
# continuation lines; -o stands for -o and --output.
synopsis=$(LANG=C LANGUAGE= "$cli" --help | awk '/^$/ { exit } { print }' |
  awk '/ondulis-cli / { if (line) print line; line = $0; next } { line = line " " $0 }
       END { print line }')
commands=$(sed -n 's/.*ondulis-cli \([a-z][a-z]*\) .*/\1/p' <<<"$synopsis")
[ -n "$commands" ] || fail "no command in the synopsis of $cli --help"
options_of() { # the options of command $1, one a line, sorted
  { grep -E "ondulis-cli $1( |\$)" <<<"$synopsis" | grep -oE -- '(^|[[ ])--?[a-z-]+' |
      tr -d '[ ' | sed 's/^-o$/-o\n--output/'; echo --help; } | sort -u
}
sorted() { sort -u | sed '/^$/d'; }
expect() { # what where expected actual
  [ "$2" = "$3" ] || fail "$1: expected $(tr '\n' ' ' <<<"$2"), got $(tr '\n' ' ' <<<"$3")"
}
top=$( (echo "$commands"; echo --help; echo --version) | sorted)
touch "$work/calendar.ics"

bash_complete() { # the words of the line, the last one being completed
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _ondulis_cli
    printf "%s\n" "${COMPREPLY[@]}"' _ "$bash_file" "$@" | sorted
}
expect "bash: ondulis-cli" "$top" "$( (bash_complete ondulis-cli ''; bash_complete ondulis-cli -) | sorted)"
for c in $commands; do
  expect "bash: ondulis-cli $c -" "$(options_of "$c")" "$(bash_complete ondulis-cli "$c" -)"
done
expect "bash: a file after -o" "$work/calendar.ics" "$(bash_complete ondulis-cli ics -o "$work/cal")"
expect "bash: a file after --output=" "$work/calendar.ics" \
  "$(bash_complete ondulis-cli ics --output = "$work/cal")"
expect "bash: nothing after --birthday" "" "$(bash_complete ondulis-cli today --birthday '')"

if command -v zsh >/dev/null; then
  # The completion function with zsh's completion helpers replaced by ones that print the
  # commands and option names they are given.
  zsh_complete() { # command (empty for the first word)
    zsh -fc '
      _describe() { local -a l; l=("${(@P)4}"); print -rl -- "${l[@]%%:*}" }
      _arguments() { local s; for s in "$@"; do s=${s#\(*\)}; print -r -- "${s%%[=+\[:]*}"; done }
      eval "_ondulis_cli() { $(<$1) }"
      if [ -z "$2" ]; then words=(ondulis-cli ""); CURRENT=2
      else words=(ondulis-cli "$2" ""); CURRENT=3; fi
      _ondulis_cli' _ "$zsh_file" "$1" | sorted
  }
  expect "zsh: ondulis-cli" "$top" "$(zsh_complete '')"
  for c in $commands; do
    expect "zsh: ondulis-cli $c" "$(options_of "$c")" "$(zsh_complete "$c")"
  done
  grep -q "{-o+,--output=}'\[[^]]*\]:[^:]*:_files'" "$zsh_file" || fail "zsh: no file after -o"
else
  echo "SKIP: zsh is not installed (scripts/deps.sh test installs it)"
  skipped=1
fi

if command -v fish >/dev/null; then
  fish_complete() { # the line
    fish --no-config -c 'source $argv[1]; complete --do-complete $argv[2]' "$fish_file" "$1" |
      cut -f1 | sorted
  }
  expect "fish: ondulis-cli" "$top" "$( (fish_complete 'ondulis-cli '; fish_complete 'ondulis-cli -') | sorted)"
  for c in $commands; do
    expect "fish: ondulis-cli $c -" "$(options_of "$c")" "$(fish_complete "ondulis-cli $c -")"
  done
  expect "fish: a file after -o" "$work/calendar.ics" "$(fish_complete "ondulis-cli ics -o $work/cal")"
else
  echo "SKIP: fish is not installed (scripts/deps.sh test installs it)"
  skipped=1
fi

[ $status -eq 0 ] && [ $skipped -eq 1 ] && exit 77
[ $status -eq 0 ] && echo "bash, zsh and fish complete what the synopsis lists"
exit $status
