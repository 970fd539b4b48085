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
srclist=/etc/apt/sources.list.d/kavogeom-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  cat >"$srclist" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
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
