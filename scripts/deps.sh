#!/usr/bin/env bash
# Installs the Debian packages the build needs, and provides the one OCCT header that
# Debian 12's libocct-foundation-dev leaves out (NCollection_AliasedArray.hxx).
# Usage: scripts/deps.sh [extra-package ...]
set -euo pipefail

packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libtbb-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  xz-utils "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

header=/usr/include/opencascade/NCollection_AliasedArray.hxx
cache=${KAVO_OCCT_EXTRA:-/var/cache/kavogeom/occt-include}
if [ -f "$header" ] || [ -f "$cache/NCollection_AliasedArray.hxx" ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "OCCT header NCollection_AliasedArray.hxx is missing; run this script as root once." >&2
  exit 1
fi

# The header ships in Debian's source package of the same OCCT version; take that one file.
# The source entry mirrors the machine's own Debian package entries (its configured mirror), so
# no address is fixed here.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ -z "$codename" ]; then
  echo "Cannot tell the Debian release from /etc/os-release." >&2
  exit 1
fi

# Prints "URI<TAB>signed-by" for every enabled deb entry of the release's own suite, from
# one-line lists and deb822 stanzas alike.
debian_entries() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v suite="$codename" '
      /^[ \t]*deb[ \t]/ {
        i = 2; keyring = ""
        if ($i ~ /^\[/) {
          while (i <= NF) {
            opt = $i; gsub(/[\[\]]/, "", opt)
            if (opt ~ /^signed-by=/) { keyring = substr(opt, 11) }
            if ($i ~ /\]$/) { i++; break }
            i++
          }
        }
        if ($(i + 1) == suite) { print $i "\t" keyring }
      }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$codename" '
      function flush(   n, u, k) {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled !~ /^[ \t]*no/ &&
            (" " suites " ") ~ (" " suite " ")) {
          n = split(uris, u, /[ \t]+/)
          for (k = 1; k <= n; k++) { if (u[k] != "") print u[k] "\t" keyring }
        }
        types = ""; uris = ""; suites = ""; keyring = ""; enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        key = tolower($1); value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (key == "types:") types = value
        else if (key == "uris:") uris = value
        else if (key == "suites:") suites = value
        else if (key == "signed-by:") keyring = value
        else if (key == "enabled:") enabled = tolower(value)
      }
      END { flush() }' "$f"
  done
}

srclist=/etc/apt/sources.list.d/kavogeom-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  entries=$(debian_entries | sort -u)
  if [ -z "$entries" ]; then
    echo "No configured Debian package entry for $codename to take the source entry from." >&2
    exit 1
  fi
  : >"$srclist"
  while IFS=$'\t' read -r uri keyring; do
    {
      echo "Types: deb-src"
      echo "URIs: $uri"
      echo "Suites: $codename"
      echo "Components: main"
      if [ -n "$keyring" ]; then echo "Signed-By: $keyring"; fi
      echo
    } >>"$srclist"
  done <<<"$entries"
  apt-get update -qq
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source --download-only -qq opencascade >/dev/null)
tarball=$(ls "$work"/opencascade_*.orig.tar.* | head -n 1)
member=$(tar -tf "$tarball" | grep '/src/NCollection/NCollection_AliasedArray.hxx$' | head -n 1)
tar -xf "$tarball" -C "$work" "$member"
mkdir -p "$cache"
cp "$work/$member" "$cache/"
echo "Provided NCollection_AliasedArray.hxx in $cache"
