#!/bin/sh
# Takes docs/screenshot.png: the main window on its alarms page and the tray clock, from the
# built program on a virtual display, with a few example alarms in a scratch config home.
# Usage: scripts/make-screenshot.sh [build/bin/quorvel]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/quorvel}
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null && wait "$program_pid" || true; fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 15 s for a visible window whose name matches; prints its id.
wait_for_window() {
    i=0
    while [ $i -lt 150 ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    echo "no window named $1" >&2
    return 1
}

Xvfb -displayfd 3 -screen 0 760x520x24 -nolisten tcp 3>"$work/display" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkdir -p "$work/config/Quorvel" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
printf '[Options]\nActivePage=3\n' >"$work/config/Quorvel/Quorvel.ini"
# Due times as day numbers since 1899-12-30, a few days after the day this runs.
today=$(( $(date +%s) / 86400 + 25569 ))
n=1
for alarm in "Wake up|Daily|1|7:00" "Team meeting|Weekly|2|10:00" "Dentist|Once|5|15:00" \
    "Pay the rent|Monthly|9|9:00" "Birthday: Anna|Annualy|21|8:00"; do
    message=${alarm%%|*}; rest=${alarm#*|}; type=${rest%%|*}; rest=${rest#*|}
    days=${rest%%|*}; time=${rest#*|}
    due=$(awk -v d="$((today + days))" -v t="$time" \
        'BEGIN { split(t, hm, ":"); printf "%.10f", d + (hm[1] * 60 + hm[2] + 0.001) / 1440 }')
    cat >>"$work/config/Quorvel/alarms.ini" <<ALARM
[Alarm$n]
id=$n
DateTime=$due
Type=$type
Weeks=1111111
Message=$message
MessageEn=1
Enabled=1
Icon=$((n % 4))

ALARM
    n=$((n + 1))
done

XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
clock=$(wait_for_window '^Quorvel clock$')
xdotool mousemove --window "$clock" 5 5 click 1
wait_for_window '^Quorvel$' >/dev/null
sleep 1 # let the window finish painting; a picture, not a test
import -window root "$here/docs/screenshot.png"
echo "wrote $here/docs/screenshot.png"
