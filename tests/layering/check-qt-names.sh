#!/bin/sh
# Lists every public header of platform/ below ROOT (any header not ending in
# _p.h) whose code names Qt: a Qt class declared ahead (class QFoo; or
# struct QFoo;), a Qt header included, or a Qt type or namespace used.
# Comments and string literals do not count. Exit status 1 when there is one.
set -eu
root=${1:?usage: check-qt-names.sh ROOT}
cd "$root"
[ -d platform ] || { echo "check-qt-names: no platform/ below $root" >&2; exit 2; }

status=0
find platform -type f \( -name '*.h' -o -name '*.hpp' \) ! -name '*_p.h' | sort | tr '\n' '\0' |
    xargs -0 -r awk '
# The code of a line, without comments and with literals emptied; a block
# comment may go on over several lines.
function code(line,    out, i, c, n) {
    out = ""
    n = length(line)
    for (i = 1; i <= n; i++) {
        c = substr(line, i, 1)
        if (inComment) {
            if (c == "*" && substr(line, i + 1, 1) == "/") { inComment = 0; i++ }
        } else if (quote != "") {
            if (c == "\\") i++
            else if (c == quote) { out = out c; quote = "" }
        } else if (c == "/" && substr(line, i + 1, 1) == "/") {
            break
        } else if (c == "/" && substr(line, i + 1, 1) == "*") {
            inComment = 1; i++
        } else {
            if (c == "\"" || c == "'\''") quote = c
            out = out c
        }
    }
    quote = "" # a literal never spans lines
    return out
}
FNR == 1 { inComment = 0 }
{
    text = code($0)
    why = ""
    if (text ~ /^[ \t]*#[ \t]*include[ \t]*<(Q|q[a-z0-9_]*\.h>)/)
        why = "includes a Qt header"
    else if (text ~ /(^|[^A-Za-z0-9_])(class|struct)[ \t]+Q[A-Z][A-Za-z0-9_]*[ \t]*;/)
        why = "declares a Qt class ahead"
    else if (text ~ /(^|[^A-Za-z0-9_])Q[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*([^A-Za-z0-9_]|$)/ ||
             text ~ /(^|[^A-Za-z0-9_])(Qt[ \t]*::|Q_[A-Z])/ ||
             text ~ /(^|[^A-Za-z0-9_])q(u?int(8|16|32|64|ptr)|real|sizetype)([^A-Za-z0-9_]|$)/)
        why = "names Qt"
    if (why != "") {
        printf "%s:%d: %s\n", FILENAME, FNR, why
        bad = 1
    }
}
END { exit bad }
' || status=1
exit $status
