#!/usr/bin/env bash
# Usage: globals.sh LIBRARY NM PROBE [EMULATOR]
# Loading the shipped library makes its process-wide objects, which a linker could have left out.
set -euo pipefail
symbols=$("$2" --demangle --defined-only "$1")
anchor=zentrix_getlibraryversion

address() { awk -v name="$1" '$3 == name && NF == 3 { print "0x" $1; exit }' <<<"$symbols" | grep .; }

for accessor in 'Vexal::EarlyGlobals::get()' 'Vexal::LateGlobals::get()'; do
  echo "$accessor"
  from=$(address "$anchor")
  to=$(address "$accessor")
  "${@:4}" "$3" "$anchor" $((to - from))
done
