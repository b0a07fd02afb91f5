#!/usr/bin/env bash
# Drives the desktop program on an X display of its own (run under xvfb-run): starts it with a
# RIN file on its command line, signs in through the form, starts a second instance with
# another RIN file, takes a screenshot of the editor showing both, saves the shown (second)
# file, shows the first one and saves it too, and quits with Ctrl+Q.
# Usage: drive_editor.sh <program> <screenshot.png> <first.rin> <second.rin> <signed-in marker file>
# Exit status: the program's own, or 10 and up when a step failed.
set -u

program=$1 screenshot=$2 first=$3 second=$4 signedIn=$5
. "$(dirname "$0")/program_steps.sh"

"$program" "$first" &
pid=$!

wait_for_window
sign_in "$signedIn"
hand_over 12 "$second"

sleep 1.5
import -window "$id" "$screenshot" || { kill "$pid"; exit 15; }

# The editor lies right of the navigation column and under the 65 px header; its file menu's
# "Save" is the third 30 px row from y 325, its list of files has 20 px rows from y 555.
# Escape closes the "File Saved" notice.
columns=$((WIDTH / 100))
navigation=180
[ "$columns" -ge 13 ] && navigation=$((columns * 15 > 240 ? 240 : columns * 15))
x=$((navigation + 120))
save=$((65 + 325 + 2 * 30 + 15))

xdotool mousemove --window "$id" "$x" "$save" click 1
sleep 1
xdotool key Escape
sleep 0.5
xdotool mousemove --window "$id" "$x" $((65 + 555 + 10)) click 1
sleep 1
xdotool mousemove --window "$id" "$x" "$save" click 1
sleep 1
xdotool key Escape
sleep 0.5

quit_program 16
