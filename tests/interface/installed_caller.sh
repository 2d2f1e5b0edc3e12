#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the tool's completion
# scripts and manual page there, builds the README's C caller against it
# with pkg-config, and runs it on the bundled example files: the package
# works for a caller that has nothing but the installed files.
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
# Test-only control of the stand-ins is no part of the installed interface.
for control in vessa_control.h trellin_control.h; do
  if [ -n "$(find "$prefix" -name "$control")" ]; then
    echo "$control is installed" >&2
    exit 1
  fi
done
# The tool's completion scripts and manual page, where the shells and man
# look for them.
for file in share/bash-completion/completions/prefbase share/zsh/site-functions/_prefbase \
            share/fish/vendor_completions.d/prefbase.fish share/man/man1/prefbase.1; do
  [ -s "$prefix/$file" ] || { echo "$file is not installed" >&2; exit 1; }
done
# Installed, the bash completion runs the prefbase on PATH.
# shellcheck disable=SC2016
completed=$(PATH="$prefix/bin:$PATH" bash -c 'source "$1"; COMP_WORDS=(prefbase list Draf); COMP_CWORD=2
  COMP_LINE="prefbase list Draf"; COMP_POINT=${#COMP_LINE}; _prefbase; echo "${COMPREPLY[*]}"' \
  _ "$prefix/share/bash-completion/completions/prefbase")
[ "$completed" = Drafting ] || { echo "installed bash completion: [$completed]" >&2; exit 1; }
# The manual page renders without a warning.
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/prefbase.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "prefbase.1: $warnings" >&2; exit 1; }
fi

sed -n '/^```c$/,/^```$/p' "$source/README.md" | sed '1d;$d' >"$prefix/caller.c"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046
cc -std=c11 -Wall -Werror "$prefix/caller.c" $(pkg-config --cflags --libs prefbase) \
  -Wl,-rpath,"$prefix/lib" -o "$prefix/caller"

cd "$source/examples/defaults"
variables=(QKII_DEFAULTS_FILE QKII_MODELING_DEFAULTS_FILE QKII_CAM_DEFAULTS_FILE QKII_SMD_DEFAULTS_FILE
           QKII_BODYDES_DEFAULTS_FILE QKII_DIE_DEFAULTS_FILE QKII_CAEMOTION_DEFAULTS_FILE)
files=(main.dft modeling.dft cam.dft smd.dft bodydes.dft die.dft caemotion.dft)
for i in "${!variables[@]}"; do export "${variables[$i]}=${files[$i]}"; done
output=$("$prefix/caller")
[ "$output" = "arrow size 3.175 mm" ] || { echo "unexpected output: $output" >&2; exit 1; }

# A missing file: the message on standard error and a failure status, no abort.
set +e
message=$(QKII_DEFAULTS_FILE=/nonexistent/main.dft "$prefix/caller" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -ne 0 ] || { echo "the caller succeeded without its main file" >&2; exit 1; }
case "$message" in
  *"could not open"*"/nonexistent/main.dft"*) ;;
  *) echo "unexpected message: $message" >&2; exit 1 ;;
esac

# A C program of its own, built with find_package(prefbase) against the
# installed package: it lists a module through the catalogue view, validates
# through the callback, and meets a missing file as a code.
cmake -S "$source/examples/c_consumer" -B "$prefix/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_RPATH="$prefix/lib" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
listing=$("$prefix/consumer/list_module" Drafting)
case "$listing" in
  *"Drafting_arrowSize_MU	Freal	3.175	main.dft:"*"0 warnings") ;;
  *) echo "unexpected listing: $(echo "$listing" | tail -n 3)" >&2; exit 1 ;;
esac
set +e
missing=$(QKII_CAM_DEFAULTS_FILE=/nonexistent/cam.dft "$prefix/consumer/list_module" Drafting 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 2 ] || { echo "list_module without its CAM file: status $status" >&2; exit 1; }
case "$missing" in
  "list_module: error 1020005 ("*"): "*"/nonexistent/cam.dft"*) ;;
  *) echo "unexpected error: $missing" >&2; exit 1 ;;
esac

# The outside-in caller (tests/interface/outside_in.c): built with a plain C
# compiler through pkg-config, and through find_package as C and as C++; each
# run under valgrind with its errors fatal, on a copy of the example site,
# switching to a decimal-comma locale compiled here.
printf 'LC_NUMERIC\ndecimal_point ","\nthousands_sep "."\ngrouping 3;3\nEND LC_NUMERIC\n' >"$prefix/comma.src"
mkdir -p "$prefix/locale"
localedef -c -i "$prefix/comma.src" -f ANSI_X3.4-1968 "$prefix/locale/comma" >/dev/null 2>&1 || true
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -Werror -fno-exceptions "$source/tests/interface/outside_in.c" \
  $(pkg-config --cflags --libs prefbase) -Wl,-rpath,"$prefix/lib" -o "$prefix/outside_in_pc"
cmake -S "$source/tests/interface/outside_in" -B "$prefix/outside_in" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_RPATH="$prefix/lib" >/dev/null
cmake --build "$prefix/outside_in" >/dev/null
cp -r "$source/examples/defaults" "$prefix/site"
checked_run() {
  if command -v valgrind >/dev/null; then
    valgrind -q --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite "$@"
  else
    "$@"
  fi
}
for program in outside_in_pc outside_in/outside_in_c outside_in/outside_in_cxx; do
  set +e
  output=$(LOCPATH="$prefix/locale" checked_run "$prefix/$program" "$prefix/site" comma 2>&1)
  status=$?
  set -e
  [ "$status" -eq 0 ] && [ "$(echo "$output" | tail -n 1)" = "outside-in: OK" ] ||
    { echo "$program (status $status): $output" >&2; exit 1; }
done
