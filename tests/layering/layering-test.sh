#!/bin/sh
# The layering test: the checkers must catch planted faults, then pass on
# the real tree. Usage: layering-test.sh ROOT COMPILE_COMMANDS
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=${1:?usage: layering-test.sh ROOT COMPILE_COMMANDS}
commands=${2:?usage: layering-test.sh ROOT COMPILE_COMMANDS}
planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT

fail() { echo "layering-test: $*" >&2; exit 1; }

# Expects the checker to fail and to name every planted line.
expect_caught() {
    output=$1; shift
    for place in "$@"; do
        printf '%s\n' "$output" | grep -q "^$place" || fail "the checker missed $place; it said: $output"
    done
}

mkdir -p "$planted/skin" "$planted/api" "$planted/updater" "$planted/platform/ui"
printf '#include "skin/x.h"\n#include <QImage>\n' >"$planted/skin/x.cpp"
printf '#include "client/core/CfgObj.h"\n' >"$planted/api/y.cpp"
printf '#include <vector>\n#include "platform/ui/WinControl_p.h"\n#include <sys/socket.h>\n' >"$planted/updater/z.cpp"
printf '#include <QWidget>\n#include "WinControl_p.h"\n' >"$planted/platform/ui/Fine.cpp"
if output=$(sh "$here/check-includes.sh" "$planted"); then
    fail "the include checker passed a tree with faults"
fi
expect_caught "$output" "skin/x.cpp:2:" "api/y.cpp:1:" "updater/z.cpp:2:" "updater/z.cpp:3:"
printf '%s\n' "$output" | grep -q "^platform/\|skin/x.cpp:1:\|updater/z.cpp:1:" &&
    fail "the include checker flagged an allowed include: $output"

printf '[\n{\n  "directory": "%s",\n  "command": "c++ -I%s -isystem /usr/include/x86_64-linux-gnu/qt6/QtGui -c %s/skin/x.cpp",\n  "file": "%s/skin/x.cpp"\n}\n]\n' \
    "$planted" "$planted" "$planted" "$planted" >"$planted/compile_commands.json"
if output=$(sh "$here/check-compile-commands.sh" "$planted" "$planted/compile_commands.json"); then
    fail "the compile command checker passed a Qt include directory on skin/x.cpp"
fi
expect_caught "$output" "skin/x.cpp:"

sh "$here/check-includes.sh" "$root"
sh "$here/check-compile-commands.sh" "$root" "$commands"

# Public platform headers name no Qt class; internal ones (_p.h) may.
names="$planted/qt-names/platform/ui" && mkdir -p "$names"
printf 'class QWidget;\nstruct QStyleOption;\nQImage picture();\nint k = Qt::Key_A;\n#include <QString>\n' >"$names/Bad.h"
printf '// Needs the QApplication.\nconst char* kName = "QSystemTrayIconSys";\n/* QWidget\n QImage */ class QtSoundPlayer;\n#define QUORVO_X 1\n' >"$names/Clean.h"
printf 'class QWidget;\nQImage picture();\n' >"$names/Widgets_p.h"
if output=$(sh "$here/check-qt-names.sh" "$planted/qt-names"); then
    fail "the Qt name checker passed a public header with Qt names"
fi
expect_caught "$output" "platform/ui/Bad.h:1:" "platform/ui/Bad.h:2:" "platform/ui/Bad.h:3:" "platform/ui/Bad.h:4:" "platform/ui/Bad.h:5:"
printf '%s\n' "$output" | grep -q "Clean.h\|_p.h" && fail "the Qt name checker flagged comments, literals, own names or an internal header: $output"
sh "$here/check-qt-names.sh" "$root"
