#!/usr/bin/env bash
# Opens and closes a drop-down list in the desktop program as a user would, on an X display of
# its own (run under xvfb-run; a window manager is started when openbox is installed): starts it
# with a song on its command line, signs in, shows the participants page, opens the filter box's
# list with a click and chooses its first entry with another, the pointer then kept still. The
# window must draw again what the list covered, without another event reaching the program.
# Screenshots of the area before, with the list open and after go into the folder given.
# Usage: drive_popup_list.sh <program> <screenshot folder> <song.rin> <signed-in marker file>
# Exit status: the program's own, or 10 and up when a step failed.
set -u

program=$1 shots=$2 song=$3 signedIn=$4
. "$(dirname "$0")/program_steps.sh"

start_signed_in "$song" "$signedIn"

# The editor lies right of the navigation column and under the 65 px header; its page menu has
# 50 px rows from y 25 ("Participants" the second). The page's header holds the filter box at
# 42, 19 (200 x 37) of the page; its list opens below it.
navigation_width
page=$((navigation + 240))
xdotool mousemove --window "$id" $((navigation + 120)) $((65 + 25 + 25 + 50)) click 1
sleep 2

# Taken from the screen as it shows: the list is a window of its own over the main window.
eval "$(xdotool getwindowgeometry --shell "$id")"
area="180x120+$((X + page + 52))+$((Y + 65 + 62))"
shot() { import -window root -crop "$area" +repage "$shots/$1" || { kill "$pid"; exit "$2"; }; }
differs() { [ "$(compare -metric AE "$shots/$1" "$shots/$2" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }

xdotool mousemove --window "$id" $((page + 142)) $((65 + 37))
sleep 0.5
shot 1-before.png 12
xdotool click 1
sleep 1
shot 2-open.png 13
differs 1-before.png 2-open.png || { kill "$pid"; exit 14; }

# An entry chosen with a click, the pointer kept still over where the list was: the list is
# gone from the screen within seconds (the page below shows the participants it keeps).
xdotool mousemove --window "$id" $((page + 142)) $((65 + 62 + 15)) click 1
drawn=
for _ in $(seq 1 30); do
    sleep 0.1
    shot 3-after.png 15
    differs 2-open.png 3-after.png && { drawn=1; break; }
done
[ -n "$drawn" ] || { kill "$pid"; exit 16; }

quit_program 17
