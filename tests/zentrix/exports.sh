#!/usr/bin/env bash
# Usage: exports.sh LIBRARY OBJDUMP
# The library exports its C interface and nothing else, the DLL under fixed ordinals.
set -euo pipefail
library=$1 objdump=$2

# In the order of the ordinals, from 1.
expected=$(printf 'zentrix_%s\n' acquireinstance base_acquireinstance base_getlasterror \
  base_getsymbollookupmethod base_getversion base_releaseinstance createjobfileprocessor \
  createjobfileprocessorex createzxkernel getlasterror getlibraryversion \
  zxkernel_createjobfileprocessor zxkernel_createjobfileprocessorex zxkernel_setxfkfilterfactory \
  releaseinstance)

if [[ $library == *.dll ]]; then
  headers=$("$objdump" -p "$library")
  grep -Eq '^Ordinal Base\s+1$' <<<"$headers"
  # Each line of this table reads "[index] name", where the index is the ordinal less the base.
  sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | tr -d '[]' |
    awk '$1 ~ /^[0-9]+$/ { print $1, $NF }' | sort -n | cut -d' ' -f2 | diff <(echo "$expected") -
else
  nm --dynamic --defined-only --just-symbols "$library" | sort | diff <(sort <<<"$expected") -
fi
