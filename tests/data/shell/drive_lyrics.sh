#!/usr/bin/env bash
# Walks through the editor of the desktop program as a user would, on an X display of its own
# (run under xvfb-run; a window manager is started when openbox is installed): starts it with a
# song on its command line, signs in, types two lines into the lyrics box and saves with Ctrl+S
# while the box still has the keyboard focus; hands over another file (the rich fixture) and
# saves it unchanged from the file menu, shows its participants; hands the song over again, which shows it as
# read from disk; quits with Ctrl+Q. A screenshot follows each step, in the folder given.
# Usage: drive_lyrics.sh <program> <screenshot folder> <song.rin> <rich.rin> <signed-in marker file>
# Exit status: the program's own, or 10 and up when a step failed.
set -u

program=$1 shots=$2 song=$3 rich=$4 signedIn=$5
. "$(dirname "$0")/program_steps.sh"

start_signed_in "$song" "$signedIn"

# The editor lies right of the navigation column and under the 65 px header; its page menu has
# 50 px rows from y 25 ("Participants" the second, "Lyrics" the fourth), and the page beside
# its 240 px column shows the lyrics box from y 335.
navigation_width
menu=$((navigation + 120))
row() { echo $((65 + 25 + ($1 - 1) * 50 + 25)); }
shot() { import -window "$id" "$shots/$1" || { kill "$pid"; exit "$2"; }; }

xdotool mousemove --window "$id" "$menu" "$(row 4)" click 1
sleep 1
xdotool mousemove --window "$id" $((navigation + 240 + 300)) $((65 + 400)) click 1
sleep 0.5
xdotool type --delay 20 "Sing it loud"
xdotool key Return
xdotool type --delay 20 "second line"
sleep 0.5
shot 1-lyrics-typed.png 12
xdotool key ctrl+s
sleep 1
shot 2-lyrics-saved.png 13
xdotool key Escape
sleep 0.5

# After a hand-over no box has the keyboard focus: the file menu's "Save" (its third 30 px row
# from y 325) saves the rich fixture.
hand_over 14 "$rich"
sleep 1.5
shot 3-rich-opened.png 17
xdotool mousemove --window "$id" "$menu" $((65 + 325 + 2 * 30 + 15)) click 1
sleep 1
shot 4-rich-saved.png 18
xdotool key Escape
sleep 0.5
xdotool mousemove --window "$id" "$menu" "$(row 2)" click 1
sleep 2.5
shot 5-rich-participants.png 19

hand_over 20 "$song"
sleep 1
xdotool mousemove --window "$id" "$menu" "$(row 4)" click 1
sleep 1
shot 6-lyrics-reopened.png 23

quit_program 24
