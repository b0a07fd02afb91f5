#!/usr/bin/env bash
# Drives the desktop program on an X display of its own (run under xvfb-run): starts it with a
# RIN file on its command line, its error output going to a file, signs in through the form,
# takes a screenshot of the editor and quits with Ctrl+Q, which must end it without a question.
# With "save" as the sixth argument it saves the shown file from the editor's file menu first.
# Usage: drive_open_and_quit.sh <program> <screenshot.png> <file.rin> <signed-in marker file> <stderr file> [save]
# Exit status: the program's own, or 10 and up when a step failed.
set -u

program=$1 screenshot=$2 rin=$3 signedIn=$4 errors=$5 save=${6:-}
. "$(dirname "$0")/program_steps.sh"

"$program" "$rin" 2>"$errors" &
pid=$!

wait_for_window
sign_in "$signedIn"
sleep 1.5
import -window "$id" "$screenshot" || { kill "$pid"; exit 12; }

# The editor's file menu lies right of the navigation column and under the 65 px header;
# "Save" is its third 30 px row from y 325. Escape closes the "File Saved" notice.
if [ "$save" = save ]; then
    columns=$((WIDTH / 100))
    navigation=180
    [ "$columns" -ge 13 ] && navigation=$((columns * 15 > 240 ? 240 : columns * 15))
    xdotool mousemove --window "$id" $((navigation + 120)) $((65 + 325 + 2 * 30 + 15)) click 1
    sleep 1
    xdotool key Escape
    sleep 0.5
fi

quit_program 13
