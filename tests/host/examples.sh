#!/usr/bin/env bash
# Usage: examples.sh ZXHOST MINIMAL_HOST [EMULATOR]
# Runs every example as a user does, from its file to a streamed toolpath, through the shipped library.
set -euo pipefail
zxhost=("${@:3}" "$1")
minimal=("${@:3}" "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$0")/../../examples/." "$folder"
cd "$folder"
rm -f ./*.rest_containment.xbsrf

fail() {
  echo "$job: $1"
  cat messages
  exit 1
}

# In the order of their names, the rest finishing comes after the job whose rest it finishes.
for job in *.json; do
  "${zxhost[@]}" --output "$job.out" "$job" 2>messages || fail "the run failed"
  grep -q ' 0 warnings' messages || fail "there were warnings"
  (($(grep -c '^cut' "$job.out") > 9)) || fail "hardly anything was cut"
  grep -qiwE 'nan|inf' "$job.out" && fail "a number is not finite"

  "${minimal[@]}" "$job" >points 2>messages || fail "the minimal host failed"
  [[ $(grep -c '^0 ' points) == $(grep -c '^cut' "$job.out") ]] || fail "the two hosts disagree"
done

job=multi-axis-finishing.json
grep -q 'restContainmentFilePath.*multi-axis-finishing.rest_containment.xbsrf' $job.out ||
  fail "the rest containment was not announced"

job=three-plus-two.json
commands=$(grep -owE '(un)?lock' $job.out | xargs)
[[ $commands == 'lock unlock lock unlock lock unlock lock unlock' ]] ||
  fail "four directions gave the commands: $commands"
