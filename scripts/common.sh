# Shared by the scripts: the repository's root, and installing what a fresh Debian machine lacks.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

require_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}${as_root:+ (through sudo)}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Every C and C++ file of the project, NUL-separated and relative to the root.
sources() {
  (cd "$root" && find . -path ./build -prune -o \
    \( -name '*.h' -o -name '*.c' -o -name '*.cpp' \) -printf '%P\0')
}
