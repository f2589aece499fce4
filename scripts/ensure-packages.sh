#!/usr/bin/env bash
# Installs the Debian packages the build needs, and those KESTREL_PACKAGES names, when one is
# missing and we run as root.
set -euo pipefail
needed=(cmake g++ make ninja-build lld libgtest-dev libgmock-dev libbenchmark-dev ${KESTREL_PACKAGES:-})
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "missing packages (run as root to install them): ${missing[*]}" >&2
    exit 1
  fi
fi
