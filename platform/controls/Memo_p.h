#pragma once

// The Qt text edit under a Memo, for the memo and the rich edit.

#include "Memo.h"

class QTextEdit;

namespace platform::controls {

struct MemoPrivate {
    QTextEdit* edit;
};

} // namespace platform::controls
