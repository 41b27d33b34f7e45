#!/bin/sh
# The layering test: the checkers must catch planted faults, and only those,
# then pass on the real tree. Usage: layering-test.sh ROOT COMPILE_COMMANDS CMAKE
set -eu
usage="usage: layering-test.sh ROOT COMPILE_COMMANDS CMAKE"
here=$(cd "$(dirname "$0")" && pwd)
root=${1:?$usage}
commands=${2:?$usage}
cmake=${3:?$usage}
planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT

fail() { echo "layering-test: $*" >&2; exit 1; }

# Writes the lines after FILE into FILE below the planted tree.
plant() {
    file=$planted/$1; shift
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$@" >"$file"
}

# Expects the checker to name every planted fault (PLACE...) and nothing else.
expect_caught() {
    output=$1; shift
    others=$output
    for place in "$@"; do
        printf '%s\n' "$output" | grep -qF "$place" || fail "the checker missed $place; it said: $output"
        others=$(printf '%s\n' "$others" | grep -vF "$place" || true)
    done
    [ -z "$others" ] || fail "the checker flagged what is allowed: $others"
}

# Includes: every form a compiler accepts, up and down the layers and tiers.
plant skin/draw/x.h '#pragma once'
plant skin/draw/x.cpp '#include "skin/data/x.h"' '#include <QImage>' '#include <X11/Xlib.h>' \
    '#include "../data/SkinValues.h"' '#include "x.h"'
plant skin/data/d.cpp '#include "skin/forms/TskSkinForm.h"' '#include "../window/ParentBackground.h"'
plant skin/forms/f.cpp '#include "../../../etc/passwd"' '#include <skin/controls/TskSkinPanel.h>'
plant api/core/y.cpp '#include "client/core/CfgObj.h"' '#include <client/core/CfgObj.h>' \
    '#include "../../client/core/CfgObj.h"' '#include "api/../client/core/CfgObj.h"' \
    '#include "../wire/ByteStream.h"'
plant updater/core/z.cpp '#include <vector>' '#include "platform/ui/WinControl_p.h"' '#include <sys/socket.h>'
plant client/core/c.cpp '#include <client/main/TFrmMain.h>' '#include "skin/forms/TskSkinForm.h"'
plant client/main/m.cpp '#include "client/core/CfgObj.h"' '#include "xcb/xcb.h"'
plant platform/text/t.cpp '#include "platform/ui/WinControl.h"' '#include "../ui/Form.h"' '#include "Gbk.h"'
plant platform/ui/Fine.cpp '#include <QWidget>' '#include "WinControl_p.h"' '#include "platform/text/Gbk.h"' \
    '#include <X11/Xlib.h>'
if output=$(sh "$here/check-includes.sh" "$planted"); then
    fail "the include checker passed a tree with faults"
fi
expect_caught "$output" skin/draw/x.cpp:2: skin/draw/x.cpp:3: skin/data/d.cpp:1: skin/data/d.cpp:2: \
    skin/forms/f.cpp:1: api/core/y.cpp:1: api/core/y.cpp:2: api/core/y.cpp:3: api/core/y.cpp:4: \
    updater/core/z.cpp:2: updater/core/z.cpp:3: client/core/c.cpp:1: client/main/m.cpp:2: \
    platform/text/t.cpp:1: platform/text/t.cpp:2:

# Compile commands: a Qt include directory above platform/.
printf '[\n{\n  "directory": "%s",\n  "command": "c++ -I%s -isystem /usr/include/x86_64-linux-gnu/qt6/QtGui -c %s/skin/draw/x.cpp",\n  "file": "%s/skin/draw/x.cpp"\n}\n]\n' \
    "$planted" "$planted" "$planted" "$planted" >"$planted/compile_commands.json"
if output=$(sh "$here/check-compile-commands.sh" "$planted" "$planted/compile_commands.json"); then
    fail "the compile command checker passed a Qt include directory on skin/draw/x.cpp"
fi
expect_caught "$output" skin/draw/x.cpp:

# Links: a configure of libraries that link up the layers and tiers fails
# and names each, and only those.
project=$planted/project
plant project/CMakeLists.txt 'cmake_minimum_required(VERSION 3.25)' 'project(Planted LANGUAGES NONE)' \
    "include($here/../../cmake/Subdirectories.cmake)" 'add_subdirectories_of(platform)' \
    'add_subdirectories_of(api)' 'add_subdirectories_of(skin)' 'add_subdirectories_of(client)'
while read -r folder links; do
    plant "project/$folder/CMakeLists.txt" "quorvo_add_library(LINK $links)"
done <<EOF
platform/gfx Qt6::Gui platform_text
platform/text platform_ui
api/wire skin_data
skin/data ZLIB::ZLIB skin_forms
skin/draw ZLIB::ZLIB
skin/forms skin_controls skin_data platform_ui
client/chat Qt6::Widgets
client/core client_main
client/main client_core skin_forms api_core
client/extra client_core
EOF
if output=$("$cmake" -S "$project" -B "$project/build" 2>&1); then
    fail "a configure with links up the layers passed"
fi
output=$(printf '%s\n' "$output" | grep -E '^  [a-z]+/[a-z]+ (links|has)' || true)
expect_caught "$output" "platform/text links platform_ui" "api/wire links skin_data" "skin/data links skin_forms" \
    "skin/draw links ZLIB::ZLIB" "client/chat links Qt6::Widgets" "client/core links client_main" "client/extra has no tier"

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
