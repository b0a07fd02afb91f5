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
. "$(dirname "$0")/program_steps.sh"

"$program" &
pid=$!

wait_for_window
sign_in "$signedIn"

sleep 1
import -window "$id" "$screenshot" || { kill "$pid"; exit 12; }

# "Settings" is the sixth navigation button: rows of 60 px from y = 165, at the window's left.
if [ -n "$settingsShot" ]; then
    xdotool mousemove --window "$id" 90 $((165 + 5 * 60 + 25)) click 1
    sleep 1
    import -window "$id" "$settingsShot" || { kill "$pid"; exit 17; }
fi

hand_over 13 "$rin"
quit_program 16
