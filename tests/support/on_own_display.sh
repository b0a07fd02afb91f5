#!/usr/bin/env bash
# Runs the command on an X display of its own. The keyboard focus belongs to a display: test
# runs sharing one take it from each other's windows, which closes a text box between two of a
# test's steps, as leaving the window does. With a display each, the runs go side by side.
set -uo pipefail

numberFile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$numberFile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$numberFile"' EXIT

# The server writes its display number once it takes connections.
for _ in $(seq 300); do
    [ -s "$numberFile" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done

number="$(head -n 1 "$numberFile")"

if [ -z "$number" ]; then
    echo "$0: the X server did not start" >&2
    exit 1
fi

DISPLAY=":$number" "$@"
