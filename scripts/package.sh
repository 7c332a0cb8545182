#!/usr/bin/env bash
# Installs what is missing, builds the optimised tree in build-release/ (warnings are errors)
# and makes the Debian package from it in build-release/package/.
# Install it with: sudo apt install ./build-release/package/qorzul_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-release.sh package_contents
rm -f build-release/package/*.deb
cpack --config build-release/CPackConfig.cmake -B build-release/package
ls build-release/package/*.deb
