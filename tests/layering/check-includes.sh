#!/bin/sh
# Lists every include in the tree below ROOT that points up the layers or the
# tiers of cmake/Layers.txt, and every Qt, curl, SQLite, socket or window
# system header or internal platform header (_p.h) included outside platform/.
# Quoted includes are resolved as the compiler does: beside the including
# file first (always for ./ and ../), then from ROOT. Exit status 1 when
# there is one.
set -eu
root=${1:?usage: check-includes.sh ROOT}
layers=$(cd "$(dirname "$0")/../../cmake" && pwd)/Layers.txt
cd "$root"
dirs=""
for d in $(sed 's/#.*//' "$layers" | awk '$2 == "uses" { print $1 }'); do
    [ -d "$d" ] && dirs="$dirs $d"
done
[ -n "$dirs" ] || { echo "check-includes: no source folders below $root" >&2; exit 2; }

files=$(mktemp)
trap 'rm -f "$files"' EXIT
find $dirs -type f \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.hxx' -o -name '*.inc' -o -name '*.inl' \
    -o -name '*.ipp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' \) | sort >"$files"

status=0
tr '\n' '\0' <"$files" | xargs -0 awk -v layers="$layers" -v files="$files" '
function fail(message) { print "check-includes: " layers ": " message > "/dev/stderr"; broken = 1; exit }

BEGIN {
    while ((got = getline line < layers) > 0) {
        sub(/#.*/, "", line)
        n = split(line, w)
        if (n == 0) continue
        if (w[2] == "uses") {
            uses[w[1]] = " " w[1] " "
            for (i = 3; i <= n; i++) uses[w[1]] = uses[w[1]] w[i] " "
            top[w[1]] = 1
        } else if (w[2] == "tier") {
            tiers[w[1]]++
            for (i = 3; i <= n; i++) tier[w[1] "/" w[i]] = tiers[w[1]]
        } else if (w[2] == "unchecked")
            top[w[1]] = 1
        else if (w[2] != "links")
            fail("cannot read the line: " line)
    }
    if (got < 0) fail("cannot be read")
    while ((getline line < files) > 0) known[line] = 1
}

# The path of PATH with its . and .. steps taken; empty when it leaves ROOT.
function normal(path,    n, p, i, depth, kept, out) {
    n = split(path, p, "/")
    depth = 0
    for (i = 1; i <= n; i++) {
        if (p[i] == "." || p[i] == "") continue
        if (p[i] == "..") { if (depth-- == 0) return ""; continue }
        kept[++depth] = p[i]
    }
    if (depth == 0) return ""
    out = kept[1]
    for (i = 2; i <= depth; i++) out = out "/" kept[i]
    return out
}

# The top-level folder and its sub-folder that hold PATH ("platform/ui").
function folderOf(path,    n, p) {
    n = split(path, p, "/")
    return n > 2 ? p[1] "/" p[2] : p[1]
}

# Why including the project file PATH breaks the layers, or "".
function layerFault(path,    target, targetFolder) {
    target = path; sub(/\/.*/, "", target)
    if (index(uses[layer], " " target " ") == 0)
        return "points up the layers (" layer " may include:" uses[layer] "only)"
    targetFolder = folderOf(path)
    if (target != layer || targetFolder == folder || !(layer in tiers)) return ""
    if (!(folder in tier)) return folder " has no tier in cmake/Layers.txt"
    if (!(targetFolder in tier)) return targetFolder " has no tier in cmake/Layers.txt"
    if (tier[targetFolder] >= tier[folder])
        return "points up the tiers (" targetFolder " is not below " folder " in cmake/Layers.txt)"
    return ""
}

# Why a file outside platform/ may not include the outside header HEADER, or "".
function outsideFault(header) {
    if (header ~ /^Q/ || header ~ /^q[a-z0-9_]*\.h$/) return "Qt header outside platform/"
    if (header ~ /^curl\//) return "curl header outside platform/"
    if (header ~ /^sqlite3(ext)?\.h$/) return "SQLite header outside platform/"
    if (header ~ /^(sys\/socket\.h|sys\/un\.h|netdb\.h|netinet\/|arpa\/)/) return "socket header outside platform/"
    if (header ~ /^(X11|xcb|EGL|xkbcommon)\// || header ~ /^wayland-/ || header ~ /^GL\/glx/)
        return "window system header outside platform/"
    return ""
}

FNR == 1 {
    layer = FILENAME; sub(/\/.*/, "", layer)
    folder = folderOf(FILENAME)
    dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
}
/^[ \t]*#[ \t]*include/ {
    if (!match($0, /[<"][^<>"]+[>"]/)) next
    header = substr($0, RSTART + 1, RLENGTH - 2)
    quoted = substr($0, RSTART, 1) == "\""
    path = normal(header)
    if (quoted && (header ~ /^\.\.?\// || (normal(dir "/" header) in known)))
        path = normal(dir "/" header)
    first = path; sub(/\/.*/, "", first)
    why = ""
    if (path == "")
        why = "leaves the source tree"
    else if (first in top)
        why = layerFault(path)
    else if (layer != "platform")
        why = outsideFault(header)
    if (why == "" && layer != "platform" && path ~ /_p\.h$/)
        why = "internal platform header"
    if (why != "") {
        printf "%s:%d: #include %s%s%s: %s\n", FILENAME, FNR, quoted ? "\"" : "<", header, quoted ? "\"" : ">", why
        bad = 1
    }
}
END {
    if (broken) exit 2
    exit bad
}
' || status=1
exit $status
