#!/usr/bin/env bash
# Measures how many cores the game in a window uses on the start screen and on the pause screen.
# It plays the built game (build/release, or the program given) on a virtual display of its own, from a
# new record, and acts only by pointer. A benchmark, not a test: other work on the machine disturbs it.
#
#     tools/window_cores.sh [GAME] [SECONDS]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
game=$(readlink -f "${1:-build/release/boltline}")
seconds=${2:-5}
[ -x "$game" ] || { echo "No game at $game: build it first" >&2; exit 1; }

work=$(mktemp -d)
server=
player=
finish() {
    [ -z "$player" ] || kill "$player" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    wait
    rm -r "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 800x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_CONFIG_HOME="$work"

"$game" --data-dir "$work/data" 2>"$work/errors" &
player=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Boltline$' | head -n 1)

# click X Y: in the game's screen units, from the middle of its 540 by 960 pixels.
click() {
    xdotool mousemove --window "$window" $((270 + $1 / 2)) $((480 - $2 / 2)) click 1
}

# cores NAME: the process's CPU time, all its threads, over the wall time.
cores() {
    local ticks before after start end
    ticks=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$player/stat")
    start=$(date +%s%N)
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$player/stat")
    end=$(date +%s%N)
    awk -v name="$1" -v cpu=$((after - before)) -v ticks="$ticks" -v wall=$((end - start)) \
        'BEGIN { printf "%-13s %.2f cores\n", name, cpu / ticks / (wall / 1e9) }'
}

started() { grep -qs '"level_started"' "$work/data/analytics.jsonl"; }

# The good copy of the record is written as the level is set up behind the start screen.
until [ -e "$work/data/save.good.db" ]; do sleep 0.2; done
# Long enough for the start screen's cards to have popped in.
sleep 2
cores "start screen"

for _ in 1 2 3 4 5; do
    click 0 250
    sleep 1
    if started; then break; fi
done
started || { echo "The level did not start" >&2; exit 1; }
sleep 1
click -448 868
sleep 1
cores "pause screen"
echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg)"
kill -0 "$player" || { cat "$work/errors" >&2; exit 1; }
