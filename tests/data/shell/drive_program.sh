#!/usr/bin/env bash
# Drives the desktop program on an X display of its own (run under xvfb-run) as a user would:
# signs in through the form without "Keep me logged in", waits until the test reports the sign-in, takes a screenshot of the
# main window, starts a second instance with a RIN file, and quits with Ctrl+Q.
# With a fifth argument it also shows the settings screen through its navigation button and
# takes a screenshot of it there.
# Usage: drive_program.sh <program> <screenshot.png> <file.rin> <signed-in marker file> [<settings.png>]
# Exit status: the program's own, or 10 and up when a step failed.
set -u

program=$1 screenshot=$2 rin=$3 signedIn=$4 settingsShot=${5:-}
name='^Orvane Trellisk$'

"$program" &
pid=$!

id=$(timeout 20 xdotool search --sync --onlyvisible --name "$name" | head -n 1)
[ -n "$id" ] || { kill "$pid"; exit 10; }

eval "$(xdotool getwindowgeometry --shell "$id")"
sleep 0.5

# The form is centred: the e-mail field's middle lies 20 px above the window's middle, the
# password field's 35 px below it, "Keep me logged in" 123 px left of it and 100 px below.
xdotool mousemove --window "$id" $((WIDTH / 2 - 123)) $((HEIGHT / 2 + 100)) click 1
xdotool mousemove --window "$id" $((WIDTH / 2)) $((HEIGHT / 2 - 20)) click 1
xdotool type --delay 20 grace@example.com
xdotool mousemove --window "$id" $((WIDTH / 2)) $((HEIGHT / 2 + 35)) click 1
xdotool type --delay 20 secret
xdotool key Return

for _ in $(seq 1 200); do
    [ -e "$signedIn" ] && break
    sleep 0.1
done
[ -e "$signedIn" ] || { kill "$pid"; exit 11; }

sleep 1
import -window "$id" "$screenshot" || { kill "$pid"; exit 12; }

# "Settings" is the sixth navigation button: rows of 60 px from y = 165, at the window's left.
if [ -n "$settingsShot" ]; then
    xdotool mousemove --window "$id" 90 $((165 + 5 * 60 + 25)) click 1
    sleep 1
    import -window "$id" "$settingsShot" || { kill "$pid"; exit 17; }
fi

# A second start hands its command line over and ends without a window of its own.
timeout 15 "$program" "$rin" || { kill "$pid"; exit 13; }
[ "$(xdotool search --onlyvisible --name "$name" | wc -l)" = 1 ] || { kill "$pid"; exit 14; }
kill -0 "$pid" || exit 15

xdotool key --window "$id" ctrl+q

for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done

kill -0 "$pid" 2>/dev/null && { kill "$pid"; exit 16; }
wait "$pid"
