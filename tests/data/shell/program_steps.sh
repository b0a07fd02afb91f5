# Steps shared by the scripts that drive the desktop program under Xvfb (sourced, not run).
# They expect $program (the binary) and $pid (the running instance) to be set, and end the
# script with the given status when a step fails.

name='^Orvane Trellisk$'

# Starts a window manager when openbox is installed, then the program with the file given,
# waits for its window and signs in (see below).
start_signed_in() {
    if command -v openbox >/dev/null 2>&1; then
        openbox >/dev/null 2>&1 &
        sleep 1
    fi

    "$program" "$1" &
    pid=$!

    wait_for_window
    sign_in "$2"
    sleep 1.5
}

# The width of the navigation column at the window's width (sets navigation): the editor lies
# right of it and under the 65 px header.
navigation_width() {
    local columns=$((WIDTH / 100))
    navigation=180
    [ "$columns" -ge 13 ] && navigation=$((columns * 15 > 240 ? 240 : columns * 15))
}

# Waits for the program's window; sets id, WIDTH and HEIGHT (status 10 when none shows).
# A search fails at once when a window it lists goes before it is looked at (as windows do
# while the program starts), so it is asked again rather than once with --sync.
wait_for_window() {
    id=
    for _ in $(seq 1 80); do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.25
    done
    [ -n "$id" ] || { kill "$pid"; exit 10; }
    eval "$(xdotool getwindowgeometry --shell "$id")"
    sleep 0.5
}

# Signs in through the form without "Keep me logged in", then waits until the marker file
# that the test creates once the program has signed in exists (status 11 when it doesn't).
# The form is centred: the e-mail field's middle lies 20 px above the window's middle, the
# password field's 35 px below it, "Keep me logged in" 123 px left of it and 100 px below.
sign_in() {
    xdotool mousemove --window "$id" $((WIDTH / 2 - 123)) $((HEIGHT / 2 + 100)) click 1
    xdotool mousemove --window "$id" $((WIDTH / 2)) $((HEIGHT / 2 - 20)) click 1
    xdotool type --delay 20 grace@example.com
    xdotool mousemove --window "$id" $((WIDTH / 2)) $((HEIGHT / 2 + 35)) click 1
    xdotool type --delay 20 secret
    xdotool key Return

    for _ in $(seq 1 200); do
        [ -e "$1" ] && break
        sleep 0.1
    done
    [ -e "$1" ] || { kill "$pid"; exit 11; }
}

# A second start with the file hands its command line over and ends without a window of its
# own, and the first instance keeps running (statuses: the first given, then the next two).
# The window count is asked again when the search fails, as in wait_for_window.
hand_over() {
    timeout 15 "$program" "$2" || { kill "$pid"; exit "$1"; }
    local count=
    for _ in $(seq 1 8); do
        count=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | wc -l) && [ "$count" != 0 ] && break
        sleep 0.25
    done
    [ "$count" = 1 ] || { kill "$pid"; exit $(($1 + 1)); }
    kill -0 "$pid" || exit $(($1 + 2))
}

# Ctrl+Q ends the program (the given status when it doesn't); returns the program's status.
# JUCE reads X events only when its connection has new data. A key that arrives while the
# program is busy with a round trip (as when a second start has just handed over) is queued
# by Xlib and waits for the next event; a real display sends one at once, a scripted Xvfb
# does not. So while waiting, the pointer moves by a pixel now and then, as a hand on the
# mouse would.
quit_program() {
    xdotool key --window "$id" ctrl+q

    for i in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
        [ $((i % 5)) = 0 ] && xdotool mousemove_relative -- $((i % 10 == 0 ? 1 : -1)) 0 2>/dev/null
    done

    kill -0 "$pid" 2>/dev/null && { kill "$pid"; exit "$1"; }
    wait "$pid"
}
