#!/bin/sh
# Instruction counts, stable on a shared machine where wall clocks are not:
# halvex-cli assess a row (English, French, with --explain) and the whole run
# of a one-row assess, each beside its goal, the 1000-gas
# sheet, and the window's start-up against a bare Qt window. Each figure under
# valgrind's callgrind; without valgrind it says so and stops.
# Usage: instructions.sh path/to/build (a release build)
set -eu
build=$1
cli=$build/cli/halvex-cli
rows=100000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v valgrind >/dev/null 2>&1; then
  echo "instructions: valgrind is not installed; install it for these figures"
  exit 0
fi

# Instructions of a command, as callgrind counts them.
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$@" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}

"$cli" generate --count "$rows" --seed 1 |
  awk -F, 'NR > 1 { printf "%s,%s,%s,%s,%s,%s\n", $4, $5, $6, $7, $8, $9 }' >"$work/input.csv"
head -n 1 "$work/input.csv" >"$work/one.csv"

# The goals beside the figures: the whole run of a one-row assess, and each
# further row in English and French.
one_row_goal=5000000
row_goal=3000

per_row() { # label, the goal a row (or -), then the options of assess
  label=$1
  goal=$2
  shift 2
  fixed=$(count "$cli" assess "$@" "$work/one.csv")
  all=$(count "$cli" assess "$@" "$work/input.csv")
  awk -v l="$label" -v g="$goal" -v f="$fixed" -v a="$all" -v n="$rows" -v og="$one_row_goal" 'BEGIN {
    r = (a - f) / (n - 1)
    if (g == "-") {
      printf "halvex-cli assess %s: %d instructions a row\n", l, r
      printf "halvex-cli assess %s of one row: %.2f M instructions in all\n", l, f / 1e6
      exit
    }
    printf "halvex-cli assess %s: %d instructions a row (goal %d: %s)\n", l, r, g, r <= g ? "met" : "NOT MET"
    printf "halvex-cli assess %s of one row: %.2f M instructions in all (goal %.0f M: %s)\n", l, f / 1e6, og / 1e6,
      f <= og ? "met" : "NOT MET"
  }'
}
per_row "English" "$row_goal" --language English
per_row "French" "$row_goal" --language French
per_row "English --explain" - --language English --explain

sheet=$(count "$cli" sheet --count 1000 --seed 1 --out "$work/sheet.pdf")
awk -v s="$sheet" 'BEGIN { printf "halvex-cli sheet of 1000 gases: %.0f M instructions\n", s / 1e6 }'

# Each probe ends once its window's first frame is painted; Halvex's also once
# the page restored from its settings is painted.
probe() { # probe, until
  QT_QPA_PLATFORM=offscreen HALVEX_PROBE_START_NS=0 HALVEX_PROBE_UNTIL=$2 XDG_CONFIG_HOME="$work/settings" XDG_DATA_HOME="$work/settings" \
    count "$build/bench/$1"
}
mkdir -p "$work/settings"
halvex=$(probe probe_halvex frame)
page=$(probe probe_halvex page)
bare=$(probe probe_bare frame)
awk -v h="$halvex" -v p="$page" -v b="$bare" 'BEGIN {
  printf "start-up to the first frame painted: %.1f M instructions against %.1f M for a bare window, %.2fx (goal 1.15x)\n", h / 1e6, b / 1e6, h / b
  printf "start-up to the restored page painted: %.1f M instructions, %.2fx the bare window\n", p / 1e6, p / b
}'
