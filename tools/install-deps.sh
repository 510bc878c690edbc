#!/usr/bin/env bash
# Installs the Debian packages the build needs. As root it runs apt-get; otherwise it prints
# the exact command to run and stops.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  lld                     # the linker (CMakeLists.txt uses it when present)
  libboost-json1.81-dev   # JSON reader and writer
  libsqlite3-dev          # stored settings
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libsimdjson-dev         # the benchmarks' raw parse baseline
  libcurl4-openssl-dev    # the client's HTTPS posts
  libcpp-httplib-dev      # the stand-in server's HTTPS server (Debian builds it with OpenSSL)
  libssl-dev              # the stand-in server's test CA and certificates
  clang-14 libclang-rt-14-dev  # the fuzz targets: clang with libFuzzer and its sanitizer runtimes
  valgrind                # callgrind: the idle frame at home counted in instructions
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
