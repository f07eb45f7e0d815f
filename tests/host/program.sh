#!/usr/bin/env bash
# Usage: program.sh ZXHOST [EMULATOR]
# Runs zxhost and the shipped library as a user does.
set -uo pipefail
zxhost=("${@:2}" "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
failed=0

# expect STATUS TEXT ARGUMENTS...: the status is a pattern, the text part of the output.
expect() {
  local output status
  output=$("${zxhost[@]}" "${@:3}" 2>&1)
  status=$?
  [[ $status == $1 && $output == *"$2"* ]] && return
  printf 'zxhost %s\nexpected status %s and "%s", got %s and:\n%s\n' "${*:3}" "$1" "$2" "$status" "$output"
  failed=1
}

printf '{\n  "strategy" "swarf"\n}' >'Fräse 刀.json'

expect 0 'Usage: zxhost' --help
expect 0 'zxkernel 1.205.0' --version
expect 2 'unknown option --fast' --fast job.json
expect 1 'error 4: Could not read job file.' missing.json
expect 1 'error 4: Could not read job file.' --skip-calculation --baseline base.txt missing.json
expect 1 'Fräse 刀.json:2:14: not valid JSON: Missing a colon' 'Fräse 刀.json'

# The build check runs while the library loads, and stops it from loading.
ulimit -c 0
ZXUTIL_BUILD_SETTINGS='0 0 0 0 40 24 8' expect '[1-9]*' 'Size of string Mismatch!' --version

exit $failed
