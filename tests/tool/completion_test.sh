#!/usr/bin/env bash
# Runs the completion scripts that the tool writes the way their shells run
# them: commands, options, names and files, the keywords of the default
# being set and the names of the file being unset, names in any case.
# bash: the script sourced, COMP_WORDS, COMP_CWORD, COMP_LINE and
# COMP_POINT set for a command line, the completion function called and
# COMPREPLY checked. fish: `complete -C` on a command line. zsh: a syntax
# check, then a Tab typed on a pseudo-terminal for each line that one
# candidate completes. A missing shell skips (status 77) with a message.
#
# completion_test.sh bash|zsh|fish TOOL SCRIPT
set -uo pipefail
shell=$1
tool=$(realpath "$2")
script=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/site-a"
touch "$scratch/site-file"
printf 'Model_HoleTipAngle: 90\nDrafting_arrowSize_MU: 5\n' >"$scratch/main.dft"
cd "$scratch" || exit 1
failures=0

# The cases: a command line (a trailing blank starts an empty word) and every
# candidate expected for its last word.
cases=(
  "prefbase val|validate"
  "prefbase validate --f|--format"
  "prefbase validate --all --f|--format"
  "prefbase validate --format |json listing text"
  "prefbase get --units |english metric"
  "prefbase get --type FR|FREAL"
  "prefbase get --type fr|freal"
  "prefbase list Draf|Drafting"
  "prefbase get Model_HoleT|Model_HoleTipAngle"
  "prefbase get --value Model_HoleT|Model_HoleTipAngle"
  "prefbase set main.dft Model_HoleT|Model_HoleTipAngle"
  "prefbase get model_holet|Model_HoleTipAngle"
  "prefbase set main.dft Drafting_angularSuppressZeros suppressL|suppressLeadingZeros"
  "prefbase set main.dft drafting_angularsuppresszeros |displayZeros suppressAnyZeros suppressLeadingZeros suppressTrailingZeros"
  "prefbase set main.dft QK_widthDisplay |off on"
  "prefbase unset main.dft |Drafting_arrowSize_MU Model_HoleTipAngle"
  "prefbase unset main.dft model|Model_HoleTipAngle"
  "prefbase validate --defaults si|site-a"
  "prefbase pairs si|site-a site-file"
  "prefbase diff site-a si|site-a site-file"
  "prefbase search --module Dra|Drafting"
  "prefbase template --output si|site-a site-file"
  "prefbase fonts |check show"
  "prefbase settings s|set show"
  "prefbase fonts ch|check"
  "prefbase help fonts s|show"
  "prefbase completion |bash fish zsh"
)

check() { # LINE GOT WANT
  if [[ $2 != "$3" ]]; then
    echo "$shell: '$1': got [$2], want [$3]"
    failures=$((failures + 1))
  fi
}

sorted_words() { tr ' ' '\n' | sed '/^$/d' | sort | tr '\n' ' '; }

# bash: the tool named by its path, as when run from a build tree.
bash_candidates() {
  local line=$1
  local -a COMP_WORDS COMPREPLY
  read -ra COMP_WORDS <<<"$line"
  COMP_WORDS[0]=$tool
  [[ $line == *" " ]] && COMP_WORDS+=("")
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  local COMP_LINE=$line COMP_POINT=${#line}
  _prefbase prefbase "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

# bash: COMP_WORDS given word by word, as bash splits a line: at an "=" too,
# with ~ and quotes left as typed.
bash_words_candidates() {
  local -a COMP_WORDS=("$tool" "$@") COMPREPLY
  local COMP_CWORD=$#
  local COMP_LINE="$tool $*"
  local COMP_POINT=${#COMP_LINE}
  HOME=$scratch _prefbase prefbase "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

# The words after the command, one a field, and the candidates.
bash_split_cases=(
  "unset|~/main.dft||Drafting_arrowSize_MU Model_HoleTipAngle"
  "unset|\"main.dft\"||Drafting_arrowSize_MU Model_HoleTipAngle"
  "unset|'main.dft'|mo|Model_HoleTipAngle"
  "unset|main.dft|\"Draf|Drafting_arrowSize_MU"
  "get|--format|=|j|json"
  "get|--units|=|e|english"
  "get|--type|=|fr|freal"
  "get|--format|=|=json =text"
)

run_bash() {
  # shellcheck source=/dev/null
  source "$script"
  [[ $(complete -p prefbase) == *"-F _prefbase prefbase"* ]] || check "complete -p" "$(complete -p prefbase)" "-F _prefbase"
  for entry in "${cases[@]}"; do
    line=${entry%%|*}
    check "$line" "$(bash_candidates "$line")" "$(sorted_words <<<"${entry#*|}")"
  done
  local -a fields
  for entry in "${bash_split_cases[@]}"; do
    IFS='|' read -ra fields <<<"$entry|"
    check "${fields[*]:0:${#fields[@]}-1}" "$(bash_words_candidates "${fields[@]:0:${#fields[@]}-1}")" \
      "$(sorted_words <<<"${fields[-1]}")"
  done
  # Installed: the script finds prefbase on PATH when the line names no path.
  local -a COMP_WORDS=(prefbase val) COMPREPLY=()
  local COMP_CWORD=1 COMP_LINE="prefbase val" COMP_POINT=12
  PATH=$(dirname "$tool"):$PATH _prefbase
  check "prefbase val (on PATH)" "${COMPREPLY[*]}" validate
}

run_fish() {
  command -v fish >/dev/null || { echo "fish is not installed: skipped"; exit 77; }
  fish -n "$script" || exit 1
  for entry in "${cases[@]}"; do
    line=${entry%%|*}
    got=$(PATH=$(dirname "$tool"):$PATH fish --no-config -c "source '$script'; complete -C'$line'" |
      cut -f1 | sed 's|/$||' | sort | tr '\n' ' ')
    check "$line" "$got" "$(sorted_words <<<"${entry#*|}")"
  done
}

# zsh on a pseudo-terminal, the script found in $fpath as installed, types
# each line and a Tab, then echoes what the line has become, one answer a
# line. Arguments: the tool's directory, the script's directory, the lines.
zsh_tab='
zmodload zsh/zpty || exit 77
zpty z zsh -f -i
zpty -w z "PS1=\"> \"; fpath=($2 \$fpath); autoload -Uz compinit; compinit -u -D; PATH=$1:\$PATH"
out=
typed=0
for line in "${@:3}"; do
  zpty -wn z "$line"$'"'"'\t\C-a echo LINE: \n'"'"'
  (( ++typed ))
  for i in {1..100}; do # until its answer is there, 10 seconds at most
    while zpty -rt z chunk 2>/dev/null; do out+=$chunk; done
    answers=(${(M)${(f)out//$'"'"'\r'"'"'/}:#LINE: *})
    (( ${#answers} >= typed )) && break
    sleep 0.1
  done
done
zpty -d z
print -r -- "${out//$'"'"'\r'"'"'/}" | sed -n "s/^LINE: //p"
'

run_zsh() {
  command -v zsh >/dev/null || { echo "zsh is not installed: skipped"; exit 77; }
  zsh -n "$script" || exit 1
  # Loaded as from $fpath, the file defines the function it is named after.
  zsh -f -c "autoload -Uz compinit && compinit -u -D && source '$script' && (( \$+functions[_prefbase] ))" ||
    { echo "zsh: sourcing the script defines no _prefbase"; exit 1; }
  # A Tab where one candidate fits completes the word; several are listed,
  # which a line cannot show, so those lines are left to bash and fish.
  local -a lines wanted answers
  for entry in "${cases[@]}"; do
    line=${entry%%|*}
    want=${entry#*|}
    [[ $want == *" "* ]] && continue
    lines+=("$line")
    wanted+=("${line%"${line##* }"}$want")
  done
  mapfile -t answers < <(zsh -f -c "$zsh_tab" zsh "$(dirname "$tool")" "$(dirname "$script")" "${lines[@]}")
  for i in "${!lines[@]}"; do
    got=${answers[i]-}
    check "${lines[i]}" "${got%/}" "${wanted[i]}"
  done
}

case $shell in
  bash) run_bash ;;
  fish) run_fish ;;
  zsh) run_zsh ;;
  *) echo "unknown shell $shell"; exit 2 ;;
esac
if ((failures > 0)); then
  echo "$shell: $failures completion(s) differ"
  exit 1
fi
echo "$shell: all ${#cases[@]} command lines complete as expected"
