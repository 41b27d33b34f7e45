#!/bin/sh
# Lists every include in the tree below ROOT that points up the layers, and
# every Qt, curl, SQLite or socket header or internal platform header (_p.h)
# included outside platform/. Exit status 1 when there is one.
set -eu
root=${1:?usage: check-includes.sh ROOT}
cd "$root"
dirs=""
for d in platform api skin client library updater tools; do
    [ -d "$d" ] && dirs="$dirs $d"
done
[ -n "$dirs" ] || { echo "check-includes: no source folders below $root" >&2; exit 2; }

status=0
find $dirs -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) | sort |
    tr '\n' '\0' | xargs -0 awk '
BEGIN {
    # Which top-level folders a folder may include from.
    allowed["platform"] = " platform "
    allowed["api"] = " platform api "
    allowed["skin"] = " platform skin "
    allowed["client"] = " platform api skin client "
    allowed["library"] = " platform api library "
    allowed["updater"] = " platform updater "
    allowed["tools"] = " platform api skin tools "
    split("platform api skin client library updater tools tests bench", t, " ")
    for (i in t) top[t[i]] = 1
    bad = 0
}
FNR == 1 { layer = FILENAME; sub(/\/.*/, "", layer) }
/^[ \t]*#[ \t]*include/ {
    if (!match($0, /[<"][^<>"]+[>"]/)) next
    header = substr($0, RSTART + 1, RLENGTH - 2)
    quoted = substr($0, RSTART, 1) == "\""
    why = ""
    first = header; sub(/\/.*/, "", first)
    if (quoted && (first in top) && index(allowed[layer], " " first " ") == 0)
        why = "points up the layers (" layer " may include:" allowed[layer] "only)"
    else if (layer != "platform") {
        if (header ~ /_p\.h$/)
            why = "internal platform header"
        else if (!quoted && (header ~ /^Q/ || header ~ /^q[a-z0-9_]*\.h$/))
            why = "Qt header outside platform/"
        else if (!quoted && header ~ /^curl\//)
            why = "curl header outside platform/"
        else if (!quoted && header ~ /^sqlite3(ext)?\.h$/)
            why = "SQLite header outside platform/"
        else if (!quoted && header ~ /^(sys\/socket\.h|sys\/un\.h|netdb\.h|netinet\/|arpa\/)/)
            why = "socket header outside platform/"
    }
    if (why != "") {
        printf "%s:%d: #include %s%s%s: %s\n", FILENAME, FNR, quoted ? "\"" : "<", header, quoted ? "\"" : ">", why
        bad = 1
    }
}
END { exit bad }
' || status=1
exit $status
