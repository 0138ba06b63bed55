#!/usr/bin/env bash
# Takes the README's pictures anew, from a run of the automated player.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_missing_packages
build release playtest

shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT
build/release/playtest --levels 46 --screenshots "$shots" >/dev/null

# keep NAME LEVEL PHASE N: the Nth picture of that phase of that level.
keep() {
    local pictures=("$shots/level-$2-"??"-$3.png")
    cp "${pictures[$4 - 1]}" "docs/pictures/$1.png"
}

mkdir -p docs/pictures
keep unscrew 005 screw-half 7
keep merge 022 merge 2
keep shoot 046 shooting-half 8
keep drop 040 plinko 2
