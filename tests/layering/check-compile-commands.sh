#!/bin/sh
# Lists every file in a checked folder of cmake/Layers.txt but platform/
# that COMPILE_COMMANDS (CMake's compile_commands.json) compiles with a Qt
# include directory. Exit status 1 when there is one.
set -eu
root=${1:?usage: check-compile-commands.sh ROOT COMPILE_COMMANDS}
commands=${2:?usage: check-compile-commands.sh ROOT COMPILE_COMMANDS}
[ -s "$commands" ] || { echo "check-compile-commands: $commands is missing or empty" >&2; exit 2; }
layers=$(dirname "$0")/../../cmake/Layers.txt
above=$(sed 's/#.*//' "$layers" | awk '$2 == "uses" && $1 != "platform" { printf "%s%s", sep, $1; sep = "|" }')

awk -v root="$root/" -v above="^($above)/" '
/"command":/ { command = $0 }
/"file":/ {
    file = $0
    sub(/^[^:]*: *"/, "", file); sub(/".*$/, "", file)
    if (index(file, root) != 1) next
    file = substr(file, length(root) + 1)
    if (file !~ above) next
    checked++
    if (command ~ /(-I *|-isystem +)[^ ]*[\/]qt6/) {
        print file ": compiled with a Qt include directory"
        bad = 1
    }
}
END {
    if (!checked) { print "check-compile-commands: no file above platform/ in the compile commands"; exit 2 }
    exit bad
}
' "$commands"
