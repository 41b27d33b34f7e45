#pragma once

// The rules the edit and the memo put on their widget's text, and the
// translation of the widget's character indexes into GBK byte positions.

#include "TextOptions.h"

#include <QString>

#include <optional>

namespace platform::controls {

// Bytes of the text's first `index` characters, a line break counted as CR LF.
int byteOffsetOf(const QString& text, int index);
// The character index at a byte position; inside a character, the index after it.
int indexOfByteOffset(const QString& text, int offset);

struct TextRules {
    CharCase charCase = CharCase::Normal;
    // Bytes typed or pasted beyond it are refused; 0 for no limit.
    int maxLength = 0;
    // The text ends at its first line break.
    bool singleLine = false;
};

// What the widget must show instead of `now`, when the rules refuse it: cut
// at a line break, the case folded, or `before` again when the operator's
// change grew the text beyond the limit.
std::optional<QString> enforceRules(const QString& before, const QString& now, const TextRules& rules,
                                    bool byOperator);

} // namespace platform::controls
