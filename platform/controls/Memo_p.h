#pragma once

// The Qt text edit under a Memo, for the memo and the rich edit.

#include "DocumentMirror_p.h"
#include "LineNumbering_p.h"
#include "Memo.h"

class QTextEdit;

namespace platform::controls {

struct MemoPrivate {
    QTextEdit* edit;
    // The caption the widget's text makes, kept by each change of its document.
    DocumentMirror mirror;
    // The memo scrolls by laid-out lines.
    LineNumbering lines;
};

} // namespace platform::controls
