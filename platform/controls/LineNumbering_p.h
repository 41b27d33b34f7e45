#pragma once

// Gives each block of a text edit's document its laid-out line count, so
// that the document's line numbers (lineCount, firstLineNumber,
// findBlockByLineNumber) count wrapped lines: Qt's plain-text layout keeps
// them, its rich-text layout under QTextEdit does not. Only the blocks that
// changed are counted again, unless the width or the font changed.

#include <QFont>

class QTextDocument;

namespace platform::controls {

class LineNumbering {
public:
    // After the document changed `added` characters from `position` on.
    void changed(const QTextDocument& document, int position, int added);
    // Lays the document out and brings the line counts up to date.
    void update(QTextDocument& document);

private:
    bool all_ = true;
    // Block numbers to count again, when from_ <= to_.
    int from_ = 0;
    int to_ = -1;
    int blockCount_ = 0;
    qreal width_ = 0;
    QFont font_;
};

} // namespace platform::controls
